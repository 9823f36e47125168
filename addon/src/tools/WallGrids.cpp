/*
 * Builds grid markers from the selected walls. CollectWallAxes reads each selected wall, places a
 * grid at once for each oblique straight wall and each curved one, and returns the horizontal and
 * vertical walls. GridsFromWalls then letters the horizontal ones by y and numbers the vertical
 * ones by x. It finds one box around both groups and gives every record the same span across that
 * box plus the margin. Finally it places one grid for each record not marked skipped.
 */
#include "tools/WallGrids.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/ChordArcs.hpp"
#include "geometry/DirectionAngles.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/ReadElement.hpp"
#include "tools/GridMarker.hpp"
#include "tools/GridRecords.hpp"
#include "geometry/Pi.hpp"

namespace {

// A wall counts as straight when its arc angle is below this, and a direction within this of an
// axis counts as horizontal or vertical.
constexpr double AxisTolerance = 1e-5;
// Walls whose sort keys differ by at most this share one grid line.
constexpr double SameLine = 0.05;

// Sorts by the key and labels the records; records on the line of the one
// before share its label and are skipped.
template <typename Key, typename Name>
void LabelWalls(GS::Array<AxisPara>& records, Key key, Name name)
{
    // The stable sort keeps selection order among equal keys, so the first wall of a line carries
    // its label.
    std::stable_sort(records.begin(), records.end(), [&](const AxisPara& a, const AxisPara& b) { return key(a) < key(b); });
    std::size_t counter = 0;
    for (std::size_t j = 0; j < records.GetSize(); ++j) {
        records[j].label = name(counter);
        if (j + 1 < records.GetSize()) {
            // Keys 0, 0.03 and 3 give the first two one name and skip the second; only a gap
            // advances the counter. The test compares neighbours, so 0, 0.04, 0.08 all share a
            // line.
            if (std::fabs(key(records[j]) - key(records[j + 1])) <= SameLine)
                records[j + 1].skip = 1;
            else
                ++counter;
        } else if (j > 0 && std::fabs(key(records[j]) - key(records[j - 1])) <= SameLine) {
            records[j].skip = 1;
        }
    }
}

void PlaceWallGrid(const AxisPara& record)
{
    // The first record of its line has already placed this grid.
    if (record.skip == 1)
        return;
    GridMarkerValues values;
    values.text = record.label;
    values.reals = {{"AC_StaggerDist", 0.0}, {"AC_LineVisibility_i", 1.0}, {"AC_Staggering", 0.0}};
    // An arc grid is placed at the arc's centre from the begin point's angle; a straight one at
    // its origin along the wall's direction.
    if (record.kind == 2) {
        values.reals.push_back({"AC_Angle", record.arcAngle});
        values.reals.push_back({"AC_Radius", record.radius});
        values.reals.push_back({"AC_Extension", 0.5});
        values.reals.push_back({"AC_Type_i", 2.0});
        PlaceGridMarker(record.centre, record.startAngle, 0, values);
    } else {
        values.reals.push_back({"AC_Length", record.length});
        values.reals.push_back({"AC_Type_i", 1.0});
        PlaceGridMarker(record.origin, record.angle, 0, values);
    }
}

// The walls of the selection: oblique and curved ones placed at once, the
// horizontal and vertical ones returned.
void CollectWallAxes(GS::Array<AxisPara>& vertical, GS::Array<AxisPara>& horizontal)
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, false);
    // An empty selection is not reported here: the lists stay empty and the caller alerts.
    if (err != NoError && err != APIERR_NOSEL) {
        BeepApiError("ACAPI_Selection_GetInfo", err);
        AlertPrintf("No element was clicked");
        return;
    }
    for (const API_Neig& neig : selection) {
        API_Element element;
        // Non-walls and unreadable elements are passed over silently.
        if (!ReadElement(neig.guid, element) || element.header.typeID != API_WallID)
            continue;
        AxisPara record;
        record.begin = element.wall.begC;
        record.end = element.wall.endC;
        record.angle = std::atan2(record.end.y - record.begin.y, record.end.x - record.begin.x);
        if (std::fabs(element.wall.angle) < AxisTolerance) {
            record.kind = 1;
            switch (ClassifyAxisDirection(record.angle)) {
                case 1: horizontal.Push(record); break;
                case 0: vertical.Push(record); break;
                default:
                    // An oblique wall's grid runs exactly along it, from its begin point for its
                    // own length.
                    record.origin = record.begin;
                    record.length = std::hypot(record.end.x - record.begin.x, record.end.y - record.begin.y);
                    PlaceWallGrid(record);
                    break;
            }
            continue;
        }
        record.kind = 2;
        record.arcAngle = element.wall.angle;
        // A curved wall whose centre cannot be found from its chord and arc angle gets no grid.
        if (!ArcCenterFromChord(record.begin, record.end, record.arcAngle, record.centre))
            continue;
        record.startAngle = AngleOfPoints(record.centre, record.begin, false);
        record.endAngle = AngleOfPoints(record.centre, record.end, false);
        record.radius = std::hypot(record.begin.x - record.centre.x, record.begin.y - record.centre.y);
        record.label = " ";
        PlaceWallGrid(record);
    }
}

struct Box {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The box of a list: along its direction from both ends, across it from the begin points.
Box BoxOf(const GS::Array<AxisPara>& records, bool horizontal)
{
    // The bounds start inverted so the first point sets each one; an empty list keeps these
    // sentinels.
    Box box{1e300, -1e300, 1e300, -1e300};
    auto grow = [&box](const API_Coord& p, bool x, bool y) {
        if (x) {
            box.minX = std::min(box.minX, p.x);
            box.maxX = std::max(box.maxX, p.x);
        }
        if (y) {
            box.minY = std::min(box.minY, p.y);
            box.maxY = std::max(box.maxY, p.y);
        }
    };
    for (const AxisPara& r : records) {
        grow(r.begin, true, true);
        // End points widen only the coordinate along the walls, e.g. a horizontal wall's end
        // widens x but not y.
        grow(r.end, horizontal, !horizontal);
    }
    return box;
}

}  // namespace

int ClassifyAxisDirection(double angle)
{
    const double a = std::fabs(angle);
    // Directions from atan2 lie in (-π, π], so with the absolute value, 1 covers 0 and ±π and 0
    // covers ±π/2.
    if (a <= AxisTolerance || std::fabs(a - Pi) <= AxisTolerance)
        return 1;
    if (std::fabs(a - Pi / 2) <= AxisTolerance || std::fabs(a - 3 * Pi / 2) <= AxisTolerance)
        return 0;
    return -1;
}

void LetterHorizontalWalls(GS::Array<AxisPara>& records)
{
    LabelWalls(
        records, [](const AxisPara& r) { return r.begin.y; }, [](std::size_t c) { return LetterLabel(c, false); });
}

void NumberVerticalWalls(GS::Array<AxisPara>& records)
{
    LabelWalls(
        records, [](const AxisPara& r) { return r.begin.x; }, [](std::size_t c) { return std::to_string(c + 1); });
}

void LayOutGridGroup(GS::Array<AxisPara>& records, const API_Coord& high, const API_Coord& low, int direction, double margin)
{
    for (AxisPara& r : records) {
        if (direction == 1) {
            // With a box from x 0 to 6 and margin 1, the length is 8 and the origin x is -1, or 7
            // for a wall drawn right to left.
            r.length = (high.x - low.x) + 2 * margin;
            r.origin = {r.begin.x > r.end.x ? high.x + margin : low.x - margin, r.begin.y};
        } else {
            r.length = (high.y - low.y) + 2 * margin;
            r.origin = {r.begin.x, r.begin.y > r.end.y ? high.y + margin : low.y - margin};
        }
    }
}

void GridsFromWalls(const AxisToolSettings& settings)
{
    GS::Array<AxisPara> vertical, horizontal;
    CollectWallAxes(vertical, horizontal);
    if (horizontal.IsEmpty() && vertical.IsEmpty()) {
        AlertPrintf("请先选中多个墙进行生成轴网");
        return;
    }
    // A single wall gets the first label directly, without sorting.
    if (horizontal.GetSize() >= 2)
        LetterHorizontalWalls(horizontal);
    else if (horizontal.GetSize() == 1)
        horizontal[0].label = "A";
    if (vertical.GetSize() >= 2)
        NumberVerticalWalls(vertical);
    else if (vertical.GetSize() == 1)
        vertical[0].label = "1";

    const Box h = BoxOf(horizontal, true), v = BoxOf(vertical, false);
    // With one group only, its own box is used; with both, their union, which keeps an empty
    // group's sentinel box out.
    Box across = horizontal.IsEmpty() ? v : vertical.IsEmpty() ? h : Box{};
    if (!horizontal.IsEmpty() && !vertical.IsEmpty())
        across = {std::min(h.minX, v.minX), std::max(h.maxX, v.maxX), std::min(h.minY, v.minY), std::max(h.maxY, v.maxY)};
    LayOutGridGroup(horizontal, {across.maxX, across.maxY}, {across.minX, across.minY}, 1, settings.margin);
    LayOutGridGroup(vertical, {across.maxX, across.maxY}, {across.minX, across.minY}, 0, settings.margin);
    for (const AxisPara& r : horizontal)
        PlaceWallGrid(r);
    for (const AxisPara& r : vertical)
        PlaceWallGrid(r);
}
