// The plan dimension tools: the selection read once and filed by type, the
// walls' analysis, and the repeated runs, one undo step "create Dim" each,
// until a run reports a code other than 0.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

#include "annotation/LayerFilter.hpp"
#include "annotation/PlanDimensionContext.hpp"
#include "annotation/WallCrossings.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/HeldPolygonInput.hpp"
#include "shell/InputServices.hpp"
#include "shell/Reports.hpp"
#include "shell/StaticDimension.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/ReadElement.hpp"

namespace {

// What a tool takes of each element type: the filter list, or none when it
// does not take the type.
struct ToolMembers {
    // Shown when nothing is selected at all.
    const char* emptySelectionAlert;
    const GS::Array<short>* walls;
    const GS::Array<short>* columns;
    const GS::Array<short>* objects;
    const GS::Array<short>* lamps;
    const GS::Array<short>* slabs;
    const GS::Array<short>* polylines;
    const GS::Array<short>* lines;
};

// A null entry means the tool skips that type. For example, lamps are taken only by the lamp
// tools, and the partition-wall tool takes walls and columns through the door-side list, polylines
// and lines through the object list, and no objects, lamps or slabs.
ToolMembers MembersOf(PlanTool tool, const Auto_Marking& s)
{
    switch (tool) {
        case PlanTool::InsideWalls:
            return {"请框选需要标注的墙!", &s.InsideSideDoorLayerArr, &s.InsideSideDoorLayerArr, nullptr, nullptr, nullptr,
                    &s.ObjectLayerArr,     &s.ObjectLayerArr};
        case PlanTool::LampCentres:
        case PlanTool::LampEdges:
            return {"请选择需要标注的灯具及相关元素!",
                    &s.LightLayerArr,
                    nullptr,
                    &s.LightLayerArr,
                    &s.LightLayerArr,
                    &s.TopLayerArr,
                    &s.LightLayerArr,
                    &s.LightLayerArr};
        case PlanTool::Furniture:
            return {"请框选需要标注的对象!", &s.ObjectLayerArr, &s.ObjectLayerArr, &s.ObjectLayerArr, nullptr,
                    &s.TopLayerArr,          &s.ObjectLayerArr, &s.ObjectLayerArr};
        // Ceiling falls through to the return after the switch, which also answers any value not
        // listed.
        case PlanTool::Ceiling: break;
    }
    return {"请选中需要标注的元素!", &s.TopLayerArr, &s.TopLayerArr, &s.TopLayerArr, nullptr,
            &s.TopLayerArr,          &s.TopLayerArr, &s.TopLayerArr};
}

// The memo's coordinates from 1, never beyond what the handle holds.
GS::Array<API_Coord> MemoCoordinates(const API_Guid& guid)
{
    GS::Array<API_Coord> coords;
    const HeldMemo memo(guid, APIMemoMask_Polygon);
    if (memo.Error() == NoError && memo->coords != nullptr) {
        // The count comes from the handle itself, not from the element, so reading never passes
        // the handle's end; index 0 is skipped.
        const GSSize held = BMTypedCount(memo->coords);
        for (GSSize i = 1; i < held; ++i)
            coords.Push((*memo->coords)[i]);
    }
    return coords;
}

// The tool's layer filter and the context's list for an element type; no
// filter for a type the tool does not take.
std::pair<const GS::Array<short>*, GS::Array<API_Element>*> FilingOf(API_ElemTypeID type, PlanDimensionContext& context,
                                                                     const ToolMembers& members)
{
    switch (type) {
        case API_WallID: return {members.walls, &context.walls};
        case API_ColumnID: return {members.columns, &context.columns};
        case API_ObjectID: return {members.objects, &context.objects};
        case API_LampID: return {members.lamps, &context.lamps};
        case API_SlabID: return {members.slabs, &context.slabs};
        case API_PolyLineID: return {members.polylines, &context.polylines};
        case API_LineID: return {members.lines, &context.lines};
        default: return {nullptr, nullptr};
    }
}

// Files the selected elements by type; false (alerted) when nothing is selected.
bool CollectSelection(PlanDimensionContext& context, const ToolMembers& members)
{
    GS::Array<API_Neig> neigs;
    GetSelectionNeigs(neigs, true, true);
    if (neigs.IsEmpty()) {
        AlertPrintf("%s", members.emptySelectionAlert);
        return false;
    }
    // Room for each list at once: an element record is large, and a floor's
    // walls copied again at each doubling cost more than reading them.
    for (const auto& count : NeigsByType(neigs)) {
        // Reserves room only for the types the tool takes, counting the selected elements before
        // layer filtering, so the capacity may exceed what is kept.
        const auto filing = FilingOf(count.first, context, members);
        if (filing.first != nullptr)
            filing.second->EnsureCapacity(filing.second->GetSize() + count.second);
    }
    // A second pass in selection order, so each list keeps the order in which its elements were
    // selected.
    for (USize i = 0; i < neigs.GetSize(); ++i) {
        const API_ElemTypeID type = ElemTypeFromNeig(neigs[i].neigID);
        const auto filing = FilingOf(type, context, members);
        if (filing.first == nullptr)
            continue;
        API_Element element;
        // An element the host cannot read is left out.
        if (!ReadElement(neigs[i].guid, element))
            continue;
        // An empty filter list for the type takes every layer.
        if (!PassesLayerFilter(*filing.first, element.header.layer))
            continue;
        filing.second->Push(element);
        // polylineCoords and slabCoords stay index-aligned with polylines and slabs, because
        // coordinates are pushed right after each kept element.
        if (type == API_PolyLineID)
            context.polylineCoords.Push(MemoCoordinates(element.header.guid));
        if (type == API_SlabID)
            context.slabCoords.Push(MemoCoordinates(element.header.guid));
    }
    return true;
}

// The walls' marks: side on the walls' extents, crossing walls, outline. False
// (alerted) when the partition-wall tool cannot go on.
bool AnalyseWalls(PlanDimensionContext& context)
{
    // Only the partition-wall tool needs walls; the other tools go on without them and with no
    // marks.
    const bool partitions = context.tool == PlanTool::InsideWalls;
    if (context.walls.IsEmpty()) {
        if (partitions)
            AlertPrintf("%s", "没有可标注的墙，请检查选择集和图层过滤设置!");
        return !partitions;
    }
    Auto_Marking::ReadWallMarks(context.walls, context.marks);
    FindWallCrossings(context.marks);
    double maxX = 0.0, minX = 0.0, maxY = 0.0, minY = 0.0;
    // With no extents, the partition-wall tool stops here; the other tools go on with their marks'
    // sides left unset.
    const bool extents = Auto_Marking::GetOutlineExtentsByDirection(context.marks, maxX, minX, maxY, minY);
    if (!extents && partitions) {
        AlertPrintf("%s", "墙体太少无法计算!");
        return false;
    }
    // Without extents there is no box: every wall is on no side.
    for (USize k = 0; k < context.marks.GetSize() && extents; ++k) {
        WallMark& mark = context.marks[k];
        // Sets each mark's side from its angle and outline against the extents' box.
        Auto_Marking::GetOutlineSideInBox(mark.angle, mark.outline, maxX, minX, maxY, minY, mark.side);
    }
    if (partitions) {
        bool anySide = false;
        for (USize k = 0; k < context.marks.GetSize(); ++k)
            anySide = anySide || context.marks[k].side != 5;
        if (!anySide) {
            AlertPrintf("%s", "需要平行于X与Y轴至少各一堵墙来确定标注范围!");
            return false;
        }
    }
    return true;
}

}  // namespace

// Lets other files read a memo's coordinates the same way the selection reader does, starting from
// coordinate 1 and bounded by the handle.
GS::Array<API_Coord> PolylineMemoCoordinates(const API_Guid& guid) { return MemoCoordinates(guid); }

namespace {

// Runs the context's tool with these settings until a run ends it.
void RunPlanTool(const Auto_Marking& settings, PlanDimensionContext& context)
{
    // The pointer is kept for the whole loop; the settings object outlives every run because the
    // caller holds it.
    context.settings = &settings;
    if (!CollectSelection(context, MembersOf(context.tool, settings)))
        return;
    if (!AnalyseWalls(context))
        return;
    const bool partitions = context.tool == PlanTool::InsideWalls;
    // Each run sets result, and the loop repeats only while it stays NoError, so a cancelled
    // click, a failed polygon input or too few points ends the tool.
    context.result = NoError;
    do {
        // Each run is its own undo step, so one undo removes one run's dimensions.
        const GSErrCode err = ACAPI_CallUndoableCommand("create Dim", [&context, partitions]() -> GSErrCode {
            return partitions ? RunInsideWallChain(context) : RunLocatingChain(context);
        });
        // A command the host refuses to run ends the tool too.
        if (err != NoError && context.result == NoError)
            break;
    } while (context.result == NoError);
}

}  // namespace

// Every tool entry builds a fresh context, so no elements or points carry over from an earlier use
// of a tool.
void Auto_Marking::MarkInsideWalls()
{
    PlanDimensionContext context;
    context.tool = PlanTool::InsideWalls;
    RunPlanTool(*this, context);
}

void Auto_Marking::MarkObjects(bool edgeMode)
{
    PlanDimensionContext context;
    context.tool = PlanTool::Furniture;
    // In edge mode, AppendElementPositions pushes box corners instead of centres.
    context.edgeMode = edgeMode;
    RunPlanTool(*this, context);
}

void Auto_Marking::MarkTopShapes(bool edgeMode)
{
    PlanDimensionContext context;
    context.tool = PlanTool::Ceiling;
    context.edgeMode = edgeMode;
    RunPlanTool(*this, context);
}

void Auto_Marking::MarkLightsByCentre()
{
    PlanDimensionContext context;
    context.tool = PlanTool::LampCentres;
    RunPlanTool(*this, context);
}

void Auto_Marking::MarkLightsByEdge()
{
    PlanDimensionContext context;
    context.tool = PlanTool::LampEdges;
    RunPlanTool(*this, context);
}

bool StartPlanRun(PlanDimensionContext& context, const char* refPrompt)
{
    // The first node is clicked on its own and then handed to the polygon input as its start.
    if (!ClickPoint("Enter the first node of the polyline", &context.firstNode)) {
        context.result = RunCancelled;
        return false;
    }
    HeldPolygonInput poly;
    std::strncpy(poly->prompt, "Enter the next node of the polyline", sizeof(poly->prompt) - 1);
    poly->method = APIPolyGetMethod_Polyline;
    poly->startCoord = API_Coord3D{context.firstNode.x, context.firstNode.y, 0.0};
    // Any error from the polygon input is left in result, which ends the tool's loop.
    context.result = ACAPI_Interface(APIIo_GetPolyID, poly.Get(), nullptr);
    if (context.result != NoError)
        return false;
    // The box: the first node and the polyline's nodes. The host repeats the
    // first node at the end of a closed polyline; that repeat is left out,
    // the last node of an open one is not.
    context.minX = context.maxX = context.firstNode.x;
    context.minY = context.maxY = context.firstNode.y;
    const GSSize held = BMTypedCount(poly->coords);
    // last is clamped to the handle's count minus one: with nCoords 5 and six coordinates held,
    // last is 5, and it drops to 4 when coordinate 5 repeats coordinate 1.
    Int32 last = std::min<Int32>(poly->nCoords, Int32(held) - 1);
    if (last > 1 && (*poly->coords)[last] == (*poly->coords)[1])
        --last;
    for (Int32 i = 1; i <= last; ++i) {
        const API_Coord& c = (*poly->coords)[i];
        context.minX = std::min(context.minX, c.x), context.maxX = std::max(context.maxX, c.x);
        context.minY = std::min(context.minY, c.y), context.maxY = std::max(context.maxY, c.y);
    }
    poly.Release();

    if (!ClickPoint(refPrompt, &context.refPoint)) {
        context.result = RunCancelled;
        return false;
    }
    // The run measures along the longer side of the box: a box 6000 wide and 3000 high gives the x
    // direction, with edge A at the bottom and edge B at the top; a tie takes x.
    if (context.maxX - context.minX >= context.maxY - context.minY) {
        context.direction = {1.0, 0.0};
        context.byY = false;
        context.edgeA[0] = {context.minX, context.minY}, context.edgeA[1] = {context.maxX, context.minY};
        context.edgeB[0] = {context.minX, context.maxY}, context.edgeB[1] = {context.maxX, context.maxY};
    } else {
        context.direction = {0.0, 1.0};
        context.byY = true;
        // For y, both edges run from maxY down to minY, with edge A on the left side and edge B on
        // the right.
        context.edgeA[0] = {context.minX, context.maxY}, context.edgeA[1] = {context.minX, context.minY};
        context.edgeB[0] = {context.maxX, context.maxY}, context.edgeB[1] = {context.maxX, context.minY};
    }
    return true;
}

void CreateChain(const PlanDimensionContext& context, const GS::Array<API_Coord>& points, const API_Coord& refPoint, short layer)
{
    CreateStaticDimension(points, refPoint, context.direction, GS::Array<API_Guid>(), layer, nullptr);
}

void CreateOverallChain(PlanDimensionContext& context, const GS::Array<API_Coord>& points, short layer)
{
    if (points.IsEmpty())
        return;
    // The two distance settings are divided by 1000 before subtracting; for example, 800 and 400
    // give an offset of 0.4.
    const double d = context.settings->m_DimlengthTwo / 1000.0 - context.settings->m_DimlengthOne / 1000.0;
    API_Coord centroid{};
    Auto_Marking::GetPointsCentroid(points, centroid);
    context.overallRefPoint = context.refPoint;
    // The overall line sits d further from the points' centroid than the run's line, on the same
    // side: for an x chain with refPoint.y 5 above a centroid at 2, it goes to 5 + d.
    if (context.byY)
        context.overallRefPoint.x = context.refPoint.x > centroid.x ? context.refPoint.x + d : context.refPoint.x - d;
    else
        context.overallRefPoint.y = context.refPoint.y > centroid.y ? context.refPoint.y + d : context.refPoint.y - d;
    // Only the two extreme points by chain coordinate are dimensioned; on ties, the first one
    // found is kept.
    API_Coord lo = points[0], hi = points[0];
    for (USize i = 1; i < points.GetSize(); ++i) {
        if (context.ChainCoordinate(points[i]) < context.ChainCoordinate(lo))
            lo = points[i];
        if (context.ChainCoordinate(points[i]) > context.ChainCoordinate(hi))
            hi = points[i];
    }
    // overallPoints is cleared before and after, so it holds points only while this chain is made.
    context.overallPoints.Clear();
    context.overallPoints.Push(lo);
    context.overallPoints.Push(hi);
    CreateChain(context, context.overallPoints, context.overallRefPoint, layer);
    context.overallPoints.Clear();
}

void AppendWallFaceCrossings(const PlanDimensionContext& context, const WallMark& mark, GS::Array<API_Coord>& points)
{
    // Edge B is tried only when edge A misses the wall outline, so a wall gives crossings from one
    // edge at most.
    if (Auto_Marking::SegmentCrossesPolyline(context.edgeA[0], context.edgeA[1], mark.outline))
        Auto_Marking::CrossPerpendicularEdges(mark.outline, context.edgeA[0], context.edgeA[1], points);
    else if (Auto_Marking::SegmentCrossesPolyline(context.edgeB[0], context.edgeB[1], mark.outline))
        Auto_Marking::CrossPerpendicularEdges(mark.outline, context.edgeB[0], context.edgeB[1], points);
}

void AppendEdgeCrossings(const PlanDimensionContext& context, const API_Coord& from, const API_Coord& to,
                         GS::Array<API_Coord>& points)
{
    // Both edges are tried; a segment that crosses both adds two points, with A's crossing first.
    API_Coord crossing{};
    if (Auto_Marking::GetSegmentCrossing(from, to, context.edgeA[0], context.edgeA[1], crossing))
        points.Push(crossing);
    if (Auto_Marking::GetSegmentCrossing(from, to, context.edgeB[0], context.edgeB[1], crossing))
        points.Push(crossing);
}

void AppendOpeningEnds(const PlanDimensionContext& context, const WallMark& mark, bool inBox, GS::Array<API_Coord>& points)
{
    for (API_ElemTypeID type : {API_DoorID, API_WindowID}) {
        GS::Array<API_Guid> openings;
        ACAPI_Element_GetConnectedElements(mark.element.header.guid, type, &openings);
        for (USize i = 0; i < openings.GetSize(); ++i) {
            API_Element opening;
            // Openings the host cannot read are skipped.
            if (!ReadElement(openings[i], opening))
                continue;
            API_Coord e1{}, e2{};
            Auto_Marking::GetOpeningEndsOnWall(mark.element, opening, e1, e2);
            // With inBox, an opening with either end outside the run's box adds neither end.
            if (inBox && !(Auto_Marking::IsPointInBox(e1, context.maxX, context.minX, context.maxY, context.minY) &&
                           Auto_Marking::IsPointInBox(e2, context.maxX, context.minX, context.maxY, context.minY)))
                continue;
            points.Push(e1);
            points.Push(e2);
        }
    }
}
