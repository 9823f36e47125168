// Material labels in a floor plan: one label for each selected wall, or for
// each selected slab and curtain wall, in rows around the selected walls.
#include <algorithm>
#include <cmath>
#include <map>

#include "annotation/Auto_Marking.hpp"
#include "annotation/LabelRows.hpp"
#include "annotation/MaterialLabels.hpp"
#include "geometry/Pi.hpp"
#include "geometry/PolygonMeasures.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/InputServices.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/ReadElement.hpp"

namespace {

constexpr double Tolerance = 1e-5;

bool Near(double a, double b) { return std::fabs(a - b) <= Tolerance; }

// At or above the middle of the plan, within the tolerance: a point computed
// to lie on the middle goes to the upper row whatever its last bit.
bool AtOrAbove(double value, double middle) { return value >= middle - Tolerance; }

// What the tools keep of a selected element: a floor's selection holds tens
// of thousands of walls, each element record a kilobyte.
struct PlanElement {
    API_Guid guid{};
    API_ElemTypeID type = API_ZombieElemID;
    API_Coord begC{}, endC{};  // a wall's reference line
    Int32 polygonCount = 0;    // a slab's or curtain wall's polygon points, with the closing repeat
};

PlanElement KeptOf(const API_Element& element)
{
    PlanElement kept;
    kept.guid = element.header.guid;
    kept.type = element.header.typeID;
    if (kept.type == API_WallID)
        kept.begC = element.wall.begC, kept.endC = element.wall.endC;
    else if (kept.type == API_SlabID)
        kept.polygonCount = element.slab.poly.nCoords;
    else  // the host keeps a curtain wall's plan outline as its polygon, in model coordinates
        kept.polygonCount = element.curtainWall.polygon.nCoords;
    return kept;
}

struct PlanSelection {
    GS::Array<PlanElement> walls;
    GS::Array<PlanElement> slabs;
    GS::Array<PlanElement> curtainWalls;
};

// The selected elements of the types the tool takes that pass its filter, in
// selection order; false, alerted, when nothing is selected.
bool ReadPlanSelection(const GS::Array<short>& filter, bool withFloors, const char* emptyMessage, PlanSelection& selection)
{
    GS::Array<API_Neig> neigs;
    GetSelectionNeigs(neigs, true);
    if (neigs.IsEmpty()) {
        AlertPrintf("%s", emptyMessage);
        return false;
    }
    std::map<API_ElemTypeID, USize> counts = NeigsByType(neigs);
    selection.walls.EnsureCapacity(counts[API_WallID]);
    if (withFloors) {
        selection.slabs.EnsureCapacity(counts[API_SlabID]);
        selection.curtainWalls.EnsureCapacity(counts[API_CurtainWallID]);
    }
    for (const API_Neig& neig : neigs) {
        const API_ElemTypeID type = ElemTypeFromNeig(neig.neigID);
        const bool floorType = type == API_SlabID || type == API_CurtainWallID;
        if (type != API_WallID && !(withFloors && floorType))
            continue;
        API_Element element;
        if (!ReadElement(neig.guid, element) || element.header.typeID != type)
            continue;
        if (!PassesLayerFilter(filter, element.header.layer))
            continue;
        if (type == API_WallID)
            selection.walls.Push(KeptOf(element));
        else if (type == API_SlabID)
            selection.slabs.Push(KeptOf(element));
        else
            selection.curtainWalls.Push(KeptOf(element));
    }
    return true;
}

// The selected walls' outlines after their joins, each read from the host once.
struct WallOutlines {
    GS::Array<double> angles;
    GS::Array<GS::Array<API_Coord>> outlines;
};

WallOutlines ReadWallOutlines(const GS::Array<PlanElement>& walls)
{
    WallOutlines read;
    read.angles.EnsureCapacity(walls.GetSize());
    read.outlines.EnsureCapacity(walls.GetSize());
    for (const PlanElement& wall : walls) {
        read.angles.Push(Auto_Marking::GetDirectionAngle(wall.begC, wall.endC));
        read.outlines.Push(Auto_Marking::GetOutlinePoints(wall.guid));
    }
    return read;
}

// The walls' side codes against the range of the axis-parallel walls (all 5
// without such a range, alerted when none lies on an edge), and the box of
// all their outlines, where the rows are placed.
GS::Array<Int32> SideCodes(const GS::Array<PlanElement>& walls, const WallOutlines& read, PlanLabelRange& placing)
{
    GS::Array<Int32> sides;
    sides.EnsureCapacity(walls.GetSize());
    PlanLabelRange edges;
    const bool hasEdges =
        Auto_Marking::GetOutlineExtentsByDirection(read.angles, read.outlines, edges.maxX, edges.minX, edges.maxY, edges.minY);
    bool onEdge = false;
    for (USize i = 0; i < walls.GetSize(); ++i) {
        Int32 side = 5;
        if (hasEdges)
            Auto_Marking::GetOutlineSideInBox(read.angles[i], read.outlines[i], edges.maxX, edges.minX, edges.maxY, edges.minY,
                                              side);
        onEdge = onEdge || (side >= 1 && side <= 4);
        sides.Push(side);
    }
    if (!onEdge)
        AlertPrintf("%s", "需要平行于X与Y轴至少各一堵墙来精确标注范围!");
    if (!Auto_Marking::GetOutlinesBoundingBox(read.outlines, placing.maxX, placing.minX, placing.maxY, placing.minY)) {
        // Walls without an outline: the box of their reference lines.
        placing = {walls[0].begC.x, walls[0].begC.x, walls[0].begC.y, walls[0].begC.y};
        for (const PlanElement& wall : walls)
            for (const API_Coord& p : {wall.begC, wall.endC}) {
                placing.maxX = std::max(placing.maxX, p.x), placing.minX = std::min(placing.minX, p.x);
                placing.maxY = std::max(placing.maxY, p.y), placing.minY = std::min(placing.minY, p.y);
            }
    }
    return sides;
}

PlanLabelRow WallRow(const PlanElement& wall, Int32 side, const PlanLabelRange& range)
{
    switch (side) {
        case 1: return PlanLabelRow::Top;
        case 2: return PlanLabelRow::Right;
        case 3: return PlanLabelRow::Bottom;
        case 4: return PlanLabelRow::Left;
        default: break;
    }
    const API_Coord& b = wall.begC;
    const API_Coord& e = wall.endC;
    const double angle = Auto_Marking::GetDirectionAngle(b, e);
    const double middleX = (range.minX + range.maxX) / 2.0, middleY = (range.minY + range.maxY) / 2.0;
    if (Near(angle, 0.0) || Near(angle, Pi) || Near(angle, 2.0 * Pi))
        return AtOrAbove(b.y, middleY) ? PlanLabelRow::Top : PlanLabelRow::Bottom;
    if (Near(angle, Pi / 2.0) || Near(angle, 3.0 * Pi / 2.0))
        return AtOrAbove(b.x, middleX) ? PlanLabelRow::Right : PlanLabelRow::Left;
    return AtOrAbove((b.y + e.y) / 2.0, middleY) ? PlanLabelRow::Top : PlanLabelRow::Bottom;
}

// The centroid of the first `count` points of the element's memo polygon.
API_Coord PolygonAnchor(const API_Guid& guid, Int32 count)
{
    const HeldMemo memo(guid, APIMemoMask_Polygon);
    GS::Array<API_Coord> points;
    if (memo.Error() == NoError && memo->coords != nullptr) {
        const GSSize held = BMTypedCount(memo->coords);
        for (Int32 i = 1; i <= count && GSSize(i) < held; ++i)
            points.Push((*memo->coords)[i]);
    }
    return PolygonCentroid(points);
}

struct FloorTool {
    const GS::Array<short>& filter;
    short layer;
    const char* emptySelection;
};

void PlaceFloorLikeLabels(const FloorTool& tool, const LabelSettings& settings)
{
    const Int32 part = FindMaterialLabelPart();
    if (part < 0)
        return;
    PlanSelection selection;
    if (!ReadPlanSelection(tool.filter, true, tool.emptySelection, selection))
        return;
    if (selection.walls.IsEmpty()) {
        AlertPrintf("%s", "没有可用于定位的墙，请检查选择集和图层过滤设置!");
        return;
    }
    PlanLabelRange range;
    SideCodes(selection.walls, ReadWallOutlines(selection.walls), range);
    if (selection.slabs.IsEmpty() && selection.curtainWalls.IsEmpty()) {
        AlertPrintf("%s", "未选中地板或幕墙!");
        return;
    }

    const double leader = settings.m_LengthofLabelFirst / 1000.0, base = settings.m_LengthofLabel / 1000.0;
    const double middleY = (range.minY + range.maxY) / 2.0;
    GS::Array<LabelTag> top, bottom;
    auto plan = [&](const PlanElement& element) {
        const API_Coord anchor = PolygonAnchor(element.guid, element.polygonCount);
        const PlanLabelRow row = AtOrAbove(anchor.y, middleY) ? PlanLabelRow::Top : PlanLabelRow::Bottom;
        (row == PlanLabelRow::Top ? top : bottom).Push(PlanRowTag(row, range, anchor, leader, base, element.type, element.guid));
    };
    for (const PlanElement& wall : selection.curtainWalls)
        plan(wall);
    for (const PlanElement& slab : selection.slabs)
        plan(slab);
    ArrangePlanRow(PlanLabelRow::Top, top);
    ArrangePlanRow(PlanLabelRow::Bottom, bottom);
    CreateMaterialLabels(part, top, tool.layer);
    CreateMaterialLabels(part, bottom, tool.layer);
}

}  // namespace

void PlaceWallMaterialLabels(const LabelSettings& settings)
{
    const Int32 part = FindMaterialLabelPart();
    if (part < 0)
        return;
    PlanSelection selection;
    if (!ReadPlanSelection(settings.WallMat, false, "请选择需要放置标签的墙元素!", selection))
        return;
    if (selection.walls.IsEmpty()) {
        AlertPrintf("%s", "没有可标注的墙，请检查选择集和图层过滤设置!!");
        return;
    }
    PlanLabelRange range;
    const WallOutlines outlines = ReadWallOutlines(selection.walls);
    const GS::Array<Int32> sides = SideCodes(selection.walls, outlines, range);

    const double leader = settings.m_LengthofLabelFirst / 1000.0, base = settings.m_LengthofLabel / 1000.0;
    GS::Array<LabelTag> rows[4];  // top, right, bottom, left
    for (USize i = 0; i < selection.walls.GetSize(); ++i) {
        const PlanElement& wall = selection.walls[i];
        API_Coord anchor{(wall.begC.x + wall.endC.x) / 2.0, (wall.begC.y + wall.endC.y) / 2.0};
        if (!outlines.outlines[i].IsEmpty())
            Auto_Marking::GetPointsCentroid(outlines.outlines[i], anchor);
        const PlanLabelRow row = WallRow(wall, sides[i], range);
        rows[int(row)].Push(PlanRowTag(row, range, anchor, leader, base, API_WallID, wall.guid));
    }
    for (int r = 0; r < 4; ++r)
        ArrangePlanRow(PlanLabelRow(r), rows[r]);
    for (int r = 0; r < 4; ++r)
        CreateMaterialLabels(part, rows[r], settings.m_WallMatLayer);
}

void PlaceCeilingMaterialLabels(const LabelSettings& settings)
{
    PlaceFloorLikeLabels({settings.TopMat, settings.m_TopMatLayer, "请选择需要放置标签的楼板/幕墙!，及相关定位墙体"}, settings);
}

void PlaceFloorMaterialLabels(const LabelSettings& settings)
{
    PlaceFloorLikeLabels({settings.FloorMat, settings.m_FloorMatLayer, "请选择需要放置标签的楼板/幕墙元素!及相关定位墙体"},
                         settings);
}
