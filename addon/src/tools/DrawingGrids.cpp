/*
 * Rebuilds grid markers from a drawing. Selected elements are sorted by the layers in
 * AxisToolSettings: texts become labels, lines, polylines and arcs become grids, and lines also
 * become leaders. Each label takes its nearest leader, and each leader is matched to the grid it
 * lies on, which decides the label, which end gets a marker and how far the grid is lengthened.
 * GridsFromDrawing runs these steps in order, asks for a story and layer, switches to the floor
 * plan and places one marker per grid. Grid kind 1 is straight and kind 2 is an arc.
 */
#include "tools/DrawingGrids.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/DirectionAngles.hpp"
#include "geometry/SegmentTests.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/ReadElement.hpp"
#include "tools/GridMarker.hpp"
#include "tools/InputPanelRebuildAxis.hpp"
#include "geometry/Pi.hpp"

namespace {

// OnLine is the per-axis tolerance between a leader's midpoint and its foot on the grid. Near is
// the tolerance for points that coincide. ShortLeader is the length a later leader must exceed to
// replace the first one as a label's choice.
constexpr double OnLine = 2e-4;
constexpr double Near = 1e-5;
constexpr double ShortLeader = 0.2;

double Distance(const API_Coord& a, const API_Coord& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// An empty layer list matches no layer.
bool OnLayers(API_AttributeIndex layer, const GS::Array<Lineinfo_geted>& layers)
{
    return std::any_of(layers.begin(), layers.end(), [layer](const Lineinfo_geted& l) { return l.layerIndex == layer; });
}

line LeaderOf(const API_Coord& begin, const API_Coord& end)
{
    line leader;
    leader.begin = begin;
    leader.end = end;
    leader.angle = AngleOfPoints(begin, end, false);
    leader.length = Distance(begin, end);
    return leader;
}

Grid StraightGrid(const API_Coord& begin, const API_Coord& end)
{
    Grid grid;
    grid.kind = 1;
    grid.begin = begin;
    grid.end = end;
    grid.length = Distance(begin, end);
    // For a straight grid, angle and sweep both hold the direction from begin to end, and the
    // marker is placed at begin.
    grid.angle = grid.sweep = AngleOfPoints(begin, end, false);
    grid.placement = begin;
    return grid;
}

// The first two vertices of a polyline, from its memo.
bool FirstSegment(const API_Guid& guid, API_Coord& a, API_Coord& b)
{
    // Reads coordinates 1 and 2, so the handle must hold at least three. A failed memo or a short
    // handle returns false and leaves a and b unchanged.
    const HeldMemo memo(guid, APIMemoMask_Polygon);
    if (memo.Error() != NoError || memo->coords == nullptr ||
        BMGetHandleSize(reinterpret_cast<GSHandle>(memo->coords)) < Int32(3 * sizeof(API_Coord)))
        return false;
    a = (*memo->coords)[1];
    b = (*memo->coords)[2];
    return true;
}

std::string TextContent(const API_Guid& guid)
{
    // A failed memo or missing content gives an empty label text rather than an error.
    const HeldMemo memo(guid, APIMemoMask_TextContent);
    if (memo.Error() != NoError || memo->textContent == nullptr)
        return std::string();
    return memo->textContent->ToCStr().Get();
}

// False after the alerts when the selection cannot be read or no layer was picked.
bool CollectDrawingGrids(const AxisToolSettings& settings, std::vector<Grid>& grids, std::vector<Label>& labels,
                         std::vector<line>& leaders)
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, false);
    // An empty selection is not a failure: the loop finds nothing, and GridsFromDrawing then gives
    // its empty-grid alert.
    if (err != NoError && err != APIERR_NOSEL) {
        BeepApiError("ACAPI_Selection_GetInfo", err);
        AlertPrintf("No element was clicked");
        return false;
    }
    if (settings.numberLayers.IsEmpty() && settings.middleLayers.IsEmpty() && settings.sideLayers.IsEmpty()) {
        AlertPrintf("标签线、轴网线、文本线均未选中无法完成操作");
        return false;
    }
    // One element can feed several lists. A line on both a middle and a side layer becomes both a
    // grid and a leader, and MatchLeaderToGrid later drops that pair.
    for (const API_Neig& neig : selection) {
        API_Element element;
        // Elements that cannot be read are skipped without an alert.
        if (!ReadElement(neig.guid, element))
            continue;
        const API_AttributeIndex layer = element.header.layer;
        const API_ElemTypeID type = element.header.typeID;
        if (type == API_TextID && OnLayers(layer, settings.numberLayers)) {
            Label label;
            label.position = element.text.loc;
            label.text = TextContent(element.header.guid);
            labels.push_back(label);
        }
        if (OnLayers(layer, settings.middleLayers)) {
            API_Coord a, b;
            if (type == API_LineID) {
                grids.push_back(StraightGrid(element.line.begC, element.line.endC));
            } else if (type == API_PolyLineID && FirstSegment(element.header.guid, a, b)) {
                grids.push_back(StraightGrid(a, b));
            } else if (type == API_ArcID) {
                const API_ArcType& arc = element.arc;
                Grid grid;
                grid.kind = 2;
                // Ordering the angles keeps the sweep non-negative. For example, centre (0,0), r 5
                // and angles 0 and π/2 give begin (5,0), end (0,5) and a sweep of π/2.
                grid.startAngle = std::min(arc.begAng, arc.endAng);
                grid.endAngle = std::max(arc.begAng, arc.endAng);
                grid.centre = arc.origC;
                grid.radius = arc.r;
                grid.begin = {arc.origC.x + arc.r * std::cos(grid.startAngle), arc.origC.y + arc.r * std::sin(grid.startAngle)};
                grid.end = {arc.origC.x + arc.r * std::cos(grid.endAngle), arc.origC.y + arc.r * std::sin(grid.endAngle)};
                grid.sweep = grid.endAngle - grid.startAngle;
                grid.placement = grid.centre;
                grids.push_back(grid);
            }
        }
        if (type == API_LineID && OnLayers(layer, settings.sideLayers))
            leaders.push_back(LeaderOf(element.line.begC, element.line.endC));
    }
    return true;
}

void PlaceDrawingGrid(const Grid& grid, short layer)
{
    GridMarkerValues values;
    values.text = grid.label;
    values.reals = {{"AC_StaggerDist", 0.0},
                    {"AC_LineVisibility_i", 1.0},
                    {"AC_Staggering", 1.0},
                    {"AC_MarkerStart", grid.markerAtStart ? 1.0 : 0.0},
                    {"AC_MarkerEnd", grid.markerAtEnd ? 1.0 : 0.0}};
    // Arc markers sit at the centre, are turned by endAngle and get 2π minus the sweep. Straight
    // markers sit at placement, are turned by angle and get the length, which pairing may have
    // grown.
    if (grid.kind == 2) {
        values.reals.push_back({"AC_Angle", 2 * Pi - grid.sweep});
        values.reals.push_back({"AC_Radius", grid.radius});
        values.reals.push_back({"AC_Type_i", 2.0});
        PlaceGridMarker(grid.placement, grid.endAngle, layer, values);
    } else {
        values.reals.push_back({"AC_Length", grid.length});
        values.reals.push_back({"AC_Radius", 0.0});
        values.reals.push_back({"AC_Type_i", 1.0});
        PlaceGridMarker(grid.placement, grid.angle, layer, values);
    }
}

}  // namespace

// Returns 0 for no match, 1 when the leader lies at the grid's end and 2 when it lies at its
// begin. The leader's midpoint must have its foot on b–e within OnLine on each axis. For example,
// grid (0,0)–(10,0) and leader (8,0)–(12,0) give midpoint (10,0); the leader's begin is nearer e,
// so it is the end side, far is (12,0), distance is 2 and the result is 1.
int MatchLeaderToGrid(const Grid& grid, const line& leader, API_Coord& placement, double& angle, double& distance)
{
    const API_Coord& b = grid.begin;
    const API_Coord& e = grid.end;
    // A line on a middle and a side layer at once is the grid itself, not its leader.
    const bool same = (Distance(leader.begin, b) <= Near && Distance(leader.end, e) <= Near) ||
                      (Distance(leader.begin, e) <= Near && Distance(leader.end, b) <= Near);
    if (same)
        return 0;
    const API_Coord middle{(leader.begin.x + leader.end.x) / 2, (leader.begin.y + leader.end.y) / 2};
    const API_Coord foot = PerpendicularFoot(middle, b, e);
    if (std::fabs(foot.x - middle.x) > OnLine || std::fabs(foot.y - middle.y) > OnLine)
        return 0;
    // The leader's begin must be nearer the grid's end by more than Near to count as the end side;
    // a tie counts as the begin side.
    const bool endSide = Distance(b, leader.begin) > Distance(e, leader.begin) + Near;
    // For an arc, placement stays at the centre and the length gains nothing, whichever side
    // matches.
    if (grid.kind == 2) {
        angle = grid.sweep;
        placement = grid.centre;
        distance = 0.0;
        return endSide ? 1 : 2;
    }
    angle = AngleOfPoints(b, e, false);
    if (endSide) {
        const API_Coord far = Distance(e, leader.begin) > Distance(e, leader.end) + Near ? leader.begin : leader.end;
        distance = Distance(e, far);
        return 1;
    }
    // On the begin side the marker moves to the leader's far point, while on the end side
    // placement is left as the caller had it.
    const API_Coord far = Distance(b, leader.begin) > Distance(b, leader.end) + Near ? leader.begin : leader.end;
    placement = far;
    distance = Distance(b, far);
    return 2;
}

void PairGridLabels(std::vector<Grid>& grids, std::vector<Label>& labels, const std::vector<line>& leaders)
{
    // With no labels and no leaders, every grid is labelled "A", and straight grids get a fresh
    // angle from atan2, a length, and placement at begin.
    if (labels.empty() && leaders.empty()) {
        for (Grid& grid : grids) {
            grid.label = "A";
            if (grid.kind == 2)
                continue;  // an arc grid stays at its centre
            grid.angle = std::atan2(grid.end.y - grid.begin.y, grid.end.x - grid.begin.x);
            grid.placement = grid.begin;
            grid.length = Distance(grid.begin, grid.end);
        }
        return;
    }
    for (Label& label : labels) {
        // With no leaders, hasLeader stays false, so the label is skipped when labelling grids.
        if (leaders.empty())
            continue;
        auto distanceTo = [&label](const line& l) {
            return std::min(Distance(label.position, l.begin), Distance(label.position, l.end));
        };
        // Index 0 is the default even when it is short. A later leader replaces it only when it is
        // strictly nearer, by its closer endpoint, and longer than ShortLeader, so ties keep the
        // earlier leader.
        std::size_t chosen = 0;
        for (std::size_t i = 1; i < leaders.size(); ++i)
            if (distanceTo(leaders[i]) < distanceTo(leaders[chosen]) && leaders[i].length > ShortLeader)
                chosen = i;
        label.leader = leaders[chosen];
        label.hasLeader = true;
    }
    // Every label with a leader is tried against every grid. A grid matched more than once takes
    // the last label's text and angle, gains each distance, and counts each match in joined.
    for (Grid& grid : grids) {
        for (const Label& label : labels) {
            if (!label.hasLeader)
                continue;
            API_Coord placement{};
            double angle = 0.0, distance = 0.0;
            const int side = MatchLeaderToGrid(grid, label.leader, placement, angle, distance);
            if (side == 0)
                continue;
            grid.label = label.text;
            grid.angle = angle;
            grid.length += distance;
            ++grid.joined;
            if (side == 1) {
                grid.endLeader = label.leader;
                grid.markerAtEnd = true;
            } else {
                grid.beginLeader = label.leader;
                grid.placement = placement;
                grid.markerAtStart = true;
            }
        }
    }
}

void GridsFromDrawing(const AxisToolSettings& settings)
{
    std::vector<Grid> grids;
    std::vector<Label> labels;
    std::vector<line> leaders;
    // Collection has already alerted when it returns false.
    if (!CollectDrawingGrids(settings, grids, labels, leaders))
        return;
    if (grids.empty()) {
        AlertPrintf("未检测到中段轴网，请检查拾取图层和框选元素！");
        return;
    }
    PairGridLabels(grids, labels, leaders);
    // The panel opens with story 1 and layer 2; cancelling it returns before anything is changed.
    InputPanelRebuildAxis panel(StoryAndLayer{1, 2});
    if (!panel.Invoke())
        return;
    const StoryAndLayer chosen = panel.GetResult();
    // The chosen layer is made usable and the floor plan window is opened before placing, so the
    // markers land on the chosen story.
    MakeLayerUsable(chosen.layer, false);
    API_WindowInfo window;
    BNZeroMemory(window);
    window.typeID = APIWind_FloorPlanID;
    ACAPI_Automate(APIDo_ChangeWindowID, &window);
    // The panel's story is one more than the index GoToStory takes.
    GoToStory(short(chosen.story - 1));
    for (const Grid& grid : grids)
        PlaceDrawingGrid(grid, chosen.layer);
}
