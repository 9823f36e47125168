// The exterior-wall dimensions: per wall on a side of the box the walls along
// X and Y enclose, a chain of its openings, its corners, the walls joining it
// and the columns touching it; per side an overall dimension further out.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <vector>

#include "annotation/Auto_Marking.hpp"
#include "annotation/WallCrossings.hpp"
#include "shell/InputServices.hpp"
#include "shell/Reports.hpp"
#include "shell/StaticDimension.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/ReadElement.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double Tolerance = 1e-5;
// Radius around a crossing point within which the crossing wall's outline vertices join the chain,
// in the coordinates' own units.
constexpr double JunctionRadius = 0.5;

bool Near(double a, double b) { return std::fabs(a - b) <= Tolerance; }
// 2 pi is listed as well, so an angle just under a full turn counts as along X.
bool AlongX(double angle) { return Near(angle, 0.0) || Near(angle, Pi) || Near(angle, 2.0 * Pi); }
bool AlongY(double angle) { return Near(angle, Pi / 2.0) || Near(angle, 3.0 * Pi / 2.0); }
// The z part of the plane cross product; its sign tells on which side of u the vector v lies.
double Cross(const API_Coord& u, const API_Coord& v) { return u.x * v.y - u.y * v.x; }
API_Coord Minus(const API_Coord& a, const API_Coord& b) { return {a.x - b.x, a.y - b.y}; }

// The measured coordinate of a side: x on the top and bottom, y on the right and left.
bool MeasuresY(Int32 side) { return side == 2 || side == 4; }
// Sides are 1 top, 2 right, 3 bottom and 4 left, as PlacementOf places them; sides 2 and 4 measure
// y.
double Measured(Int32 side, const API_Coord& p) { return MeasuresY(side) ? p.y : p.x; }

struct SidePlacement {
    API_Coord wallRef, overallRef, direction;
};

// Example: maxY 10, d1 0.8 and d2 1.6 put side 1's wall chains at y 10.8 and its overall line at y
// 11.6, both centred on midX. Any side other than 1 to 3 is placed on the left.
SidePlacement PlacementOf(Int32 side, double maxX, double minX, double maxY, double minY, double d1, double d2)
{
    const double midX = (maxX + minX) / 2.0, midY = (maxY + minY) / 2.0;
    switch (side) {
        case 1: return {{midX, maxY + d1}, {midX, maxY + d2}, {1, 0}};
        case 2: return {{maxX + d1, midY}, {maxX + d2, midY}, {0, 1}};
        case 3: return {{midX, minY - d1}, {midX, minY - d2}, {1, 0}};
        default: return {{minX - d1, midY}, {minX - d2, midY}, {0, 1}};
    }
}

}  // namespace

// Sorts the outline vertices along the wall's axis and drops the lowest and the highest, keeping
// the inner ones. stable_sort keeps outline order among equal coordinates, which decides which
// vertex of a tied pair is dropped. Example: (0,0),(5,0),(5,0.2),(0,0.2) along X keeps (0,0.2) and
// (5,0), so nearEnd is 0 and farEnd is 5. A wall off both axes, or with fewer than three vertices,
// adds nothing and leaves both ends untouched.
void Auto_Marking::GetWallInnerOutlinePoints(const WallMark& wall, GS::Array<API_Coord>& points, GS::Array<API_Guid>& guids,
                                             double& farEnd, double& nearEnd)
{
    const bool byX = AlongX(wall.angle), byY = AlongY(wall.angle);
    if ((!byX && !byY) || wall.outline.GetSize() < 3)
        return;
    std::vector<API_Coord> sorted;
    for (USize i = 0; i < wall.outline.GetSize(); ++i)
        sorted.push_back(wall.outline[i]);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [byY](const API_Coord& a, const API_Coord& b) { return byY ? a.y < b.y : a.x < b.x; });
    sorted.erase(sorted.begin());
    sorted.pop_back();
    for (const API_Coord& p : sorted) {
        points.Push(p);
        // guids stays index-aligned with points, one wall guid for each pushed point.
        guids.Push(wall.element.header.guid);
    }
    farEnd = byY ? sorted.back().y : sorted.back().x;
    nearEnd = byY ? sorted.front().y : sorted.front().x;
}

bool Auto_Marking::SegmentCrossesOutline(const API_Coord& a, const API_Coord& b, const GS::Array<API_Coord>& outline)
{
    const USize n = outline.GetSize();
    if (n == 0)
        return false;
    auto counts = [&](const API_Coord& c, const API_Coord& d) {
        // Parallel pairs never count, collinear overlaps included.
        if (Cross(Minus(b, a), Minus(d, c)) == 0.0)
            return false;
        const double cd = Cross(Minus(b, a), Minus(c, a)) * Cross(Minus(b, a), Minus(d, a));
        const double ab = Cross(Minus(d, c), Minus(a, c)) * Cross(Minus(d, c), Minus(b, c));
        // Products at or below zero mean each segment's ends lie on opposite sides of the other's
        // line, or on it, so a touch at an end counts.
        return cd <= 0.0 && ab <= 0.0;
    };
    for (USize i = 1; i < n; ++i)
        if (counts(outline[i - 1], outline[i]))
            return true;
    // The edge from the last vertex back to the first closes the outline.
    return counts(outline[0], outline[n - 1]);
}

bool Auto_Marking::IsPointInOutline(const API_Coord& p, GS::Array<API_Coord> outline)
{
    if (outline.IsEmpty())
        return false;
    // outline is a copy, so closing it here leaves the caller's array unchanged.
    outline.Push(outline[0]);
    int count = 0;
    for (USize i = 0; i + 1 < outline.GetSize(); ++i) {
        const API_Coord& a = outline[i];
        const API_Coord& b = outline[i + 1];
        // Horizontal edges are skipped, and the half-open y range counts a vertex shared by two
        // edges once. For the square (0,0),(2,0),(2,2),(0,2) and p (1,1), only the edge at x 2
        // lies to the right of p, so the count is 1 and p is inside.
        if (a.y == b.y)
            continue;
        if (std::min(a.y, b.y) <= p.y && p.y < std::max(a.y, b.y) && p.x < (p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x)
            ++count;
    }
    return count % 2 == 1;
}

bool Auto_Marking::FindColumnsOnWallOutline(const WallMark& wall, const GS::Array<API_Element>& columns,
                                            GS::Array<Int32>& indices)
{
    if (wall.outline.IsEmpty())
        return false;
    GS::Array<API_Coord> closed = wall.outline;
    closed.Push(wall.outline[0]);
    const USize before = indices.GetSize();
    for (USize p = 0; p < columns.GetSize(); ++p) {
        GS::Array<API_Coord> corners;
        API_Coord centre{};
        GetColumnCorners(columns[p], corners, centre);
        corners.Push(corners[0]);
        // A column is pushed once for each of its four edges that crosses the outline, so its
        // index can appear up to four times.
        for (USize s = 0; s < 4; ++s)
            if (SegmentCrossesOutline(corners[s], corners[s + 1], closed))
                indices.Push(Int32(p));
    }
    // True only when this call added indices, whatever indices held before.
    return indices.GetSize() > before;
}

void Auto_Marking::MarkExteriorWalls()
{
    GS::Array<API_Neig> neigs;
    GetSelectionNeigs(neigs, true);
    if (neigs.IsEmpty()) {
        AlertPrintf("%s", "请框选需要标注的墙!");
        return;
    }
    GS::Array<API_Element> walls, columns;
    // Room for each list at once: an element record is large.
    std::map<API_ElemTypeID, USize> counts = NeigsByType(neigs);
    walls.EnsureCapacity(counts[API_WallID]);
    columns.EnsureCapacity(counts[API_ColumnID]);
    for (USize i = 0; i < neigs.GetSize(); ++i) {
        const API_ElemTypeID type = ElemTypeFromNeig(neigs[i].neigID);
        if (type != API_WallID && type != API_ColumnID)
            continue;
        API_Element element;
        if (!ReadElement(neigs[i].guid, element))
            continue;
        // With an empty layer list every wall and column is kept; otherwise only those on a listed
        // layer are kept.
        if (!OutSideDoorLayerArr.IsEmpty() && !OutSideDoorLayerArr.Contains(element.header.layer))
            continue;
        (type == API_WallID ? walls : columns).Push(element);
    }
    if (walls.IsEmpty()) {
        AlertPrintf("%s", "没有可标注的墙，请检查选择集和图层过滤设置!");
        return;
    }
    GS::Array<WallMark> marks;
    ReadWallMarks(walls, marks);
    // crossIndices and crossPoints are read in step below, entry at with entry at.
    FindWallCrossings(marks);
    double maxX = 0.0, minX = 0.0, maxY = 0.0, minY = 0.0;
    const bool box = GetOutlineExtentsByDirection(marks, maxX, minX, maxY, minY);
    // When no box is found, this loop does not run and each mark keeps the side it was read with.
    for (USize k = 0; k < marks.GetSize() && box; ++k)
        GetOutlineSideInBox(marks[k].angle, marks[k].outline, maxX, minX, maxY, minY, marks[k].side);
    bool anySide = false;
    for (USize k = 0; k < marks.GetSize(); ++k)
        anySide = anySide || marks[k].side != 5;
    if (!anySide) {
        AlertPrintf("%s", "需要平行于X与Y轴至少各一堵墙来确定标注范围!");
        return;
    }

    // The settings are divided by 1000, so 800 gives an offset of 0.8.
    const double d1 = m_DimlengthOne / 1000.0, d2 = m_DimlengthTwo / 1000.0;
    GS::Array<API_Guid> group;
    // Indexed by side 1 to 4; element 0 stays unused.
    bool sideFlag[5] = {false, false, false, false, false};
    // points is taken by copy, so KeepDistinctCoordinates filters only this call's list. The
    // returned count is of the distinct points even when creation fails, and only a created
    // dimension joins group.
    auto makeDimension = [&](GS::Array<API_Coord> points, const API_Coord& ref, const API_Coord& direction, bool byY) -> USize {
        GS::Array<API_Guid> noGuids;
        KeepDistinctCoordinates(byY, points, noGuids);
        if (points.IsEmpty())
            return 0;
        API_Guid created = APINULLGuid;
        const USize count = points.GetSize();
        if (CreateStaticDimension(points, ref, direction, GS::Array<API_Guid>(), m_OutsideDoorDimensionLayer, &created) ==
            NoError)
            group.Push(created);
        return count;
    };

    for (USize j = 0; j < marks.GetSize(); ++j) {
        const WallMark& wall = marks[j];
        if (wall.side < 1 || wall.side > 4)
            continue;
        GS::Array<API_Coord> chain;
        // Each connected door, then each window, adds the two ends of the opening on the wall.
        for (API_ElemTypeID type : {API_DoorID, API_WindowID}) {
            GS::Array<API_Guid> openings;
            ACAPI_Element_GetConnectedElements(wall.element.header.guid, type, &openings);
            for (USize i = 0; i < openings.GetSize(); ++i) {
                API_Element opening;
                if (!ReadElement(openings[i], opening))
                    continue;
                API_Coord e1{}, e2{};
                GetOpeningEndsOnWall(wall.element, opening, e1, e2);
                chain.Push(e1);
                chain.Push(e2);
            }
        }
        // Without inner points the wall has no span: nothing lies in it.
        double farEnd = -DBL_MAX, nearEnd = DBL_MAX;
        GS::Array<API_Guid> guids;
        GetWallInnerOutlinePoints(wall, chain, guids, farEnd, nearEnd);
        // Example: on side 1, which measures x, nearEnd 0 and farEnd 5 let x 5 in and keep x 5.1
        // out.
        auto inSpan = [&](const API_Coord& p) {
            const double v = Measured(wall.side, p);
            return nearEnd <= v && v <= farEnd;
        };
        // The crossing walls in their order among the marks (a mark's index is its place).
        for (USize at = 0; at < wall.crossIndices.GetSize(); ++at) {
            const WallMark& other = marks[USize(wall.crossIndices[at])];
            // A crossing wall on the same side adds no points.
            if (other.side == wall.side)
                continue;
            for (USize i = 0; i < other.outline.GetSize(); ++i) {
                const API_Coord& p = other.outline[i];
                // crossPoints[at] is this wall's crossing with that same wall.
                if (IsCloserThan(p, wall.crossPoints[at], JunctionRadius) && inSpan(p))
                    chain.Push(p);
            }
        }
        GS::Array<Int32> columnIndices;
        FindColumnsOnWallOutline(wall, columns, columnIndices);
        // Columns are used only when the wall has crossings. A corner outside the wall is pushed
        // once for each crossing wall that does not hold it, and makeDimension later removes the
        // repeats.
        for (USize c = 0; c < columnIndices.GetSize() && !wall.crossIndices.IsEmpty(); ++c) {
            GS::Array<API_Coord> corners;
            API_Coord centre{};
            GetColumnCorners(columns[USize(columnIndices[c])], corners, centre);
            for (USize i = 0; i < corners.GetSize(); ++i) {
                if (IsPointInOutline(corners[i], wall.outline))
                    continue;
                for (USize x = 0; x < wall.crossIndices.GetSize(); ++x) {
                    const WallMark& crossing = marks[USize(wall.crossIndices[x])];
                    if (!IsPointInOutline(corners[i], crossing.outline) && inSpan(corners[i]))
                        chain.Push(corners[i]);
                }
            }
        }
        const SidePlacement place = PlacementOf(wall.side, maxX, minX, maxY, minY, d1, d2);
        // Only a chain of more than two distinct points marks its side, and only marked sides get
        // an overall line. A side whose walls give only their two ends gets none.
        if (makeDimension(chain, place.wallRef, place.direction, MeasuresY(wall.side)) > 2)
            sideFlag[wall.side] = true;
    }

    for (Int32 side : {1, 2, 3, 4}) {
        GS::Array<API_Coord> points;
        GS::Array<API_Guid> guids;
        for (USize j = 0; j < marks.GetSize(); ++j) {
            double farEnd = 0.0, nearEnd = 0.0;
            if (marks[j].side == side)
                GetWallInnerOutlinePoints(marks[j], points, guids, farEnd, nearEnd);
        }
        GS::Array<API_Guid> noGuids;
        KeepDistinctCoordinates(MeasuresY(side), points, noGuids);
        if (points.IsEmpty() || !sideFlag[side])
            continue;
        API_Coord lo = points[0], hi = points[0];
        // Strict comparisons keep the first of tied extremes.
        for (USize i = 1; i < points.GetSize(); ++i) {
            if (Measured(side, points[i]) < Measured(side, lo))
                lo = points[i];
            if (Measured(side, points[i]) > Measured(side, hi))
                hi = points[i];
        }
        const SidePlacement place = PlacementOf(side, maxX, minX, maxY, minY, d1, d2);
        // The overall line joins only the two outermost points, placed at d2 beyond the box.
        makeDimension(GS::Array<API_Coord>{lo, hi}, place.overallRef, place.direction, MeasuresY(side));
    }
    if (!group.IsEmpty())
        ACAPI_Element_Tool(group, APITool_Group, nullptr);
}
