// The elevation pick dimensions: in a section or elevation window, the
// selected walls, columns, openings, objects and lamps (through their section
// elements) and the lines drawn in the view give one dimension chain through
// a clicked point, along the view or up it, and on request an overall line.
#include <algorithm>

#include "annotation/Auto_Marking.hpp"
#include "annotation/ElevationPickPoints.hpp"
#include "annotation/ElevationViewFrame.hpp"
#include "annotation/LayerFilter.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ParamValues.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/StaticDimension.hpp"

namespace {

// The elements to dimension by kind, each list in selection order.
struct PickedElements {
    GS::Array<API_Element> walls, columns, windows, doors, objects, lamps, lines, polylines;

    // Returns the list for a model element type, or null for any type measured only as a line or
    // not at all.
    GS::Array<API_Element>* ModelKind(API_ElemTypeID type)
    {
        switch (type) {
            case API_WallID: return &walls;
            case API_ColumnID: return &columns;
            case API_WindowID: return &windows;
            case API_DoorID: return &doors;
            case API_ObjectID: return &objects;
            case API_LampID: return &lamps;
            default: return nullptr;
        }
    }
    // Lines and polylines are left out, so a selection holding only drawn lines is refused.
    bool HasModelElements() const
    {
        return !walls.IsEmpty() || !columns.IsEmpty() || !windows.IsEmpty() || !doors.IsEmpty() || !objects.IsEmpty() ||
               !lamps.IsEmpty();
    }
};

// Section elements stand for the model elements they show; markers carry no
// parent and are passed over like every other kind the tool does not measure.
PickedElements CollectPicked(const GS::Array<API_Neig>& neigs, const GS::Array<short>& filter)
{
    PickedElements picked;
    for (const API_Neig& neig : neigs) {
        const API_ElemTypeID type = ElemTypeFromNeig(neig.neigID);
        API_Element element;
        // Section elements are resolved to their parent, and the layer filter is tested on the
        // parent's layer.
        if (type == API_SectElemID) {
            API_Element section;
            if (!ReadElement(neig.guid, section) || section.header.typeID != API_SectElemID)
                continue;
            GS::Array<API_Element>* kind = picked.ModelKind(section.sectElem.parentType);
            if (kind == nullptr || !ReadElement(section.sectElem.parentGuid, element))
                continue;
            if (PassesLayerFilter(filter, element.header.layer))
                kind->Push(element);
        } else if (type == API_LineID || type == API_PolyLineID) {
            // Lines and polylines are measured directly, filtered on their own layer.
            if (!ReadElement(neig.guid, element) || !PassesLayerFilter(filter, element.header.layer))
                continue;
            (type == API_LineID ? picked.lines : picked.polylines).Push(element);
        }
    }
    return picked;
}

// The level of the element's story; 0 for a story the host does not list.
double StoryLevelOf(const API_Element& element)
{
    double level = 0.0;
    GetStoryLevel(element.header.floorInd, level);
    return level;
}

// An object's or lamp's height: its "zzyzx" (any letter case); 0, alerted,
// when its part has no such parameter.
double PartHeight(const API_Element& element)
{
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    short index = -1;
    {
        HeldAddPars partParams;
        // Only the lowercase name is searched.
        if (ACAPI_LibPart_GetParams(element.object.libInd, &a, &b, &count, partParams.Fill()) == NoError)
            index = GetParamIndexByName("zzyzx", partParams.Get(), count);
    }
    if (index < 0) {
        AlertPrintf("对象高度获取错误!将设为0值");
        return 0.0;
    }
    const HeldMemo memo(element.header.guid, APIMemoMask_AddPars);
    // A memo error or an index past the element's own list gives 0 without an alert.
    if (memo.Error() != NoError || index >= ParamListCount(memo->params))
        return 0.0;
    return (*memo->params)[index].value.real;
}

GS::Array<PickHotspot> HotspotsOf(const API_Element& element)
{
    GS::Array<PickHotspot> result;
    GS::Array<GS::Pair<API_Neig, API_Coord3D>> hotspots;
    if (ACAPI_Element_GetHotspots(element.header.guid, &hotspots) != NoError)
        return result;
    for (const auto& hotspot : hotspots)
        result.Push(PickHotspot{hotspot.first.neigID, {hotspot.second.x, hotspot.second.y}});
    return result;
}

// A polyline's vertices as drawn, arcs taken as their chords.
GS::Array<API_Coord> PolylineVertices(const API_Element& polyline)
{
    GS::Array<API_Coord> vertices;
    const HeldMemo memo(polyline.header.guid, APIMemoMask_Polygon);
    if (memo.Error() != NoError || memo->coords == nullptr)
        return vertices;
    const Int32 n = Int32(BMTypedCount(memo->coords));
    // Copying starts at index 1, so the first held coordinate is never taken.
    for (Int32 k = 1; k < n; ++k)
        vertices.Push((*memo->coords)[k]);
    return vertices;
}

void AddDrawnPoints(const PickedElements& picked, bool horizontal, GS::Array<API_Coord>& points)
{
    for (const API_Element& line : picked.lines)
        points.Append(PickPathPoints(GS::Array<API_Coord>{line.line.begC, line.line.endC}, horizontal));
    for (const API_Element& polyline : picked.polylines)
        points.Append(PickPathPoints(PolylineVertices(polyline), horizontal));
}

void AddWallExtents(const GS::Array<API_Element>& walls, const ElevationViewFrame& frame, GS::Array<API_Coord>& points)
{
    for (const API_Element& wall : walls) {
        double low = 0.0, high = 0.0;
        if (!WallExtentAcross(HotspotsOf(wall), frame, low, high))
            continue;
        const double level = StoryLevelOf(wall);
        // Each wall adds its two extents across the view, both at its story level rather than at
        // its base.
        points.Push(API_Coord{low, level});
        points.Push(API_Coord{high, level});
    }
}

GS::Array<API_Coord> HorizontalChainPoints(const PickedElements& picked, const ElevationViewFrame& frame,
                                           const GS::Array<short>& filter)
{
    GS::Array<API_Coord> points;
    GS::Array<API_Element> ownerWalls;
    for (const GS::Array<API_Element>* openings : {&picked.windows, &picked.doors}) {
        for (const API_Element& opening : *openings) {
            API_Coord end1{}, end2{};
            if (!Auto_Marking::GetOpeningEnds(opening, end1, end2))
                continue;
            // An opening facing the view gives its two ends, mapped to positions along the view,
            // at its sill level.
            if (IsAngleAlong(Auto_Marking::GetDirectionAngle(end1, end2), frame.FaceOnAngle())) {
                const double v = StoryLevelOf(opening) + opening.window.lower;
                points.Push(API_Coord{frame.H(end1), v});
                points.Push(API_Coord{frame.H(end2), v});
                continue;
            }
            // An opening seen end-on: its wall is measured instead.
            API_Element wall;
            // The owner wall is read again for each end-on opening and passes the filter here on
            // its own layer, so one wall can be added more than once.
            if (ReadElement(opening.window.owner, wall) && PassesLayerFilter(filter, wall.header.layer))
                ownerWalls.Push(wall);
        }
    }
    for (const API_Element& object : picked.objects) {
        GS::Array<API_Coord> corners;
        API_Coord centre{};
        // An object without hotspots gives no corners and so adds no points.
        Auto_Marking::GetHotspotBoxCorners(object, corners, centre);
        const double v = StoryLevelOf(object) + object.object.level;
        for (const API_Coord& corner : corners)
            points.Push(API_Coord{frame.H(corner), v});
    }
    for (const API_Element& column : picked.columns) {
        GS::Array<API_Coord> corners;
        API_Coord centre{};
        Auto_Marking::GetColumnCorners(column, corners, centre);
        const double v = StoryLevelOf(column) + column.column.bottomOffset;
        for (const API_Coord& corner : corners)
            points.Push(API_Coord{frame.H(corner), v});
    }
    // Selected walls and the walls of end-on openings are measured the same way.
    AddWallExtents(picked.walls, frame, points);
    AddWallExtents(ownerWalls, frame, points);
    for (const API_Element& lamp : picked.lamps) {
        GS::Array<API_Coord> onBox;
        API_Coord centre{};
        // Lamps contribute the hotspots lying on their box's edges, corner ones twice, all at the
        // lamp's level.
        Auto_Marking::GetHotspotsOnBox(lamp, onBox, centre);
        const double v = StoryLevelOf(lamp) + lamp.object.level;
        for (const API_Coord& p : onBox)
            points.Push(API_Coord{frame.H(p), v});
    }
    AddDrawnPoints(picked, true, points);
    return points;
}

// An object's or lamp's two heights where its hotspots reach the greatest
// model coordinate across the view (then signed as h): its base, and its base
// plus its height upwards (objects) or downwards (lamps, which hang).
void AddHeightsAtGreatestSide(const API_Element& element, const GS::Array<API_Coord>& hotspots, const ElevationViewFrame& frame,
                              bool upwards, GS::Array<API_Coord>& points)
{
    if (hotspots.IsEmpty())
        return;
    // The greatest value is taken before the sign is applied, so with a negative sign the point
    // lands at the smallest h.
    double greatest = frame.Across(hotspots[0]);
    for (const API_Coord& p : hotspots)
        greatest = std::max(greatest, frame.Across(p));
    // Both heights start from the story level plus the element's own level; a missing height makes
    // the two points coincide.
    const double base = StoryLevelOf(element) + element.object.level;
    const double height = PartHeight(element);
    points.Push(API_Coord{frame.sign * greatest, base});
    points.Push(API_Coord{frame.sign * greatest, upwards ? base + height : base - height});
}

GS::Array<API_Coord> VerticalChainPoints(const PickedElements& picked, const ElevationViewFrame& frame)
{
    GS::Array<API_Coord> points;
    for (const API_Element& object : picked.objects) {
        GS::Array<API_Coord> corners;
        API_Coord centre{};
        Auto_Marking::GetHotspotBoxCorners(object, corners, centre);
        AddHeightsAtGreatestSide(object, corners, frame, true, points);
    }
    for (const GS::Array<API_Element>* openings : {&picked.windows, &picked.doors}) {
        for (const API_Element& opening : *openings) {
            API_Coord end1{}, end2{};
            if (!Auto_Marking::GetOpeningEnds(opening, end1, end2))
                continue;
            // Both sill and head sit at the opening end with the greater position along the view.
            const double h = std::max(frame.H(end1), frame.H(end2));
            const double sill = StoryLevelOf(opening) + opening.window.lower;
            points.Push(API_Coord{h, sill});
            points.Push(API_Coord{h, sill + opening.window.openingBase.height});
        }
    }
    for (const API_Element& wall : picked.walls) {
        // A wall's h is the midpoint of its begin and end across the view, signed like the other
        // positions.
        const double h = frame.sign * (frame.Across(wall.wall.begC) + frame.Across(wall.wall.endC)) / 2.0;
        const double base = StoryLevelOf(wall) + wall.wall.bottomOffset;
        points.Push(API_Coord{h, base});
        points.Push(API_Coord{h, base + wall.wall.height});
    }
    for (const API_Element& lamp : picked.lamps) {
        GS::Array<API_Coord> onBox;
        API_Coord centre{};
        Auto_Marking::GetHotspotsOnBox(lamp, onBox, centre);
        AddHeightsAtGreatestSide(lamp, onBox, frame, false, points);
    }
    AddDrawnPoints(picked, false, points);
    return points;
}

}  // namespace

void Auto_Marking::PickElevationDimensions(bool horizontal)
{
    ElevationViewFrame frame;
    switch (ReadCurrentViewFrame(frame)) {
        case ViewFrameStatus::MarkerUnreadable: AlertPrintf("剖面信息获取失败!"); return;
        case ViewFrameStatus::NotAxisParallel:
            AlertPrintf("所在立面不是延X轴或者Y轴的立面/剖面，请选择X轴或Y轴平行立面/剖面!");
            return;
        case ViewFrameStatus::Ok: break;
    }

    GS::Array<API_Neig> neigs;
    GetSelectionNeigs(neigs, true);
    if (neigs.IsEmpty()) {
        AlertPrintf("请选择需要标注的元素!");
        return;
    }
    // The element layer filter is also the filter used for the walls that end-on openings stand
    // on.
    const PickedElements picked = CollectPicked(neigs, ElevLayerArr);
    if (!picked.HasModelElements()) {
        AlertPrintf("没有可以标注的元素，请检查图层过滤设置!");
        return;
    }

    API_Coord click{};
    // The click is asked for only after the selection has passed; cancelling it leaves without a
    // dimension or an alert.
    if (!ClickPoint("Enter the node of the refc", &click))
        return;

    GS::Array<API_Coord> points =
        horizontal ? HorizontalChainPoints(picked, frame, ElevLayerArr) : VerticalChainPoints(picked, frame);
    GS::Array<API_Guid> noElements;
    // The first argument is true for the vertical chain. No element guids are passed, so the
    // dimension is tied to no element.
    KeepDistinctCoordinates(!horizontal, points, noElements);
    // A chain with no point is no dimension.
    if (points.IsEmpty())
        return;

    // The horizontal chain runs along X of the view and the vertical one along Y.
    const API_Coord direction = horizontal ? API_Coord{1.0, 0.0} : API_Coord{0.0, 1.0};
    CreateStaticDimension(points, click, direction, {}, m_ElementionDimensionLayer, nullptr);

    OverallPickLine overall;
    // The overall line is drawn only when the switch is on and a line could be derived. Its
    // distance is the difference of the two elevation lengths divided by 1000, e.g. 1200 and 800
    // give 0.4.
    if (m_ElevFullDimension &&
        OverallPickDimensionLine(points, click, horizontal, (m_ElelengthTwo - m_ElelengthOne) / 1000.0, overall))
        CreateStaticDimension(GS::Array<API_Coord>{overall.first, overall.last}, overall.reference, direction, {},
                              m_ElementionDimensionLayer, nullptr);
}
