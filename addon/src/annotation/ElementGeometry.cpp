// Elements reduced to the few plan points the dimension and label tools
// measure: walls' outlines and boxes, column corners, hotspot boxes and the
// ends of openings in their walls.
#include <algorithm>
#include <cmath>
#include <utility>

#include "annotation/Auto_Marking.hpp"
#include "geometry/Pi.hpp"
#include "shell/HeldHandle.hpp"
#include "shell/ReadElement.hpp"

namespace {

constexpr double Tolerance = 1e-5;

bool Near(double a, double b) { return std::fabs(a - b) <= Tolerance; }

// A wall's direction along X (0 or pi; also just under 2 pi, where a wall that
// runs down by a hair lands) or along Y (pi/2 or 3 pi/2).
bool AlongX(double angle) { return Near(angle, 0.0) || Near(angle, Pi) || Near(angle, 2.0 * Pi); }
bool AlongY(double angle) { return Near(angle, Pi / 2.0) || Near(angle, 3.0 * Pi / 2.0); }

// A wall's outline read from the host when it runs along an axis; none else,
// as only such walls bound a box or lie on its sides.
GS::Array<API_Coord> AxisWallOutline(const API_Element& wall, double angle)
{
    // A wall at any other angle yields an empty array, which Widen and the side test treat as
    // contributing nothing.
    return AlongX(angle) || AlongY(angle) ? Auto_Marking::GetOutlinePoints(wall.header.guid) : GS::Array<API_Coord>();
}

bool HotspotPoints(const API_Element& element, GS::Array<API_Coord>& points)
{
    GS::Array<GS::Pair<API_Neig, API_Coord3D>> hotspots;
    // Only plan X and Y of each hotspot are kept; the Z coordinate is dropped.
    if (ACAPI_Element_GetHotspots(element.header.guid, &hotspots) != NoError)
        return false;
    for (USize i = 0; i < hotspots.GetSize(); ++i)
        points.Push(API_Coord{hotspots[i].second.x, hotspots[i].second.y});
    // False on an empty result as well as on a host error, so callers may take points[0] after a
    // true return.
    return !points.IsEmpty();
}

struct Box {
    double maxX, minX, maxY, minY;
};

// Needs at least one point: the box starts from points[0]. Callers either guard for emptiness or
// go through HotspotPoints, which refuses an empty list.
Box BoxOf(const GS::Array<API_Coord>& points)
{
    Box box{points[0].x, points[0].x, points[0].y, points[0].y};
    for (USize i = 1; i < points.GetSize(); ++i) {
        box.maxX = std::max(box.maxX, points[i].x);
        box.minX = std::min(box.minX, points[i].x);
        box.maxY = std::max(box.maxY, points[i].y);
        box.minY = std::min(box.minY, points[i].y);
    }
    return box;
}

// Widens the box to take the points in; `any` says whether it holds any yet.
void Widen(Box& box, bool& any, const GS::Array<API_Coord>& points)
{
    if (points.IsEmpty())
        return;
    const Box own = BoxOf(points);
    // The first non-empty outline sets the box outright, so the zeroed starting box never pulls
    // the extents towards the origin.
    box = any ? Box{std::max(box.maxX, own.maxX), std::min(box.minX, own.minX), std::max(box.maxY, own.maxY),
                    std::min(box.minY, own.minY)}
              : own;
    any = true;
}

// The box of the outlines of the walls along Y in X and of those along X in
// Y; false unless both kinds have an outline.
template <typename AngleAt, typename OutlineAt>
bool ExtentsByDirection(USize count, AngleAt angleAt, OutlineAt outlineAt, double& maxX, double& minX, double& maxY, double& minY)
{
    bool anyX = false, anyY = false;
    Box xs{}, ys{};
    for (USize i = 0; i < count; ++i) {
        // A wall along Y bounds the box in X, and a wall along X bounds it in Y. A wall matching
        // neither is skipped, so both extents come from axis walls only.
        if (AlongY(angleAt(i)))
            Widen(xs, anyX, outlineAt(i));
        else if (AlongX(angleAt(i)))
            Widen(ys, anyY, outlineAt(i));
    }
    if (!anyX || !anyY)
        return false;
    maxX = xs.maxX, minX = xs.minX, maxY = ys.maxY, minY = ys.minY;
    return true;
}

}  // namespace

GS::Array<API_Coord> Auto_Marking::GetOutlinePoints(const API_Guid& guid)
{
    GS::Array<API_Coord> points;
    API_WallRelation relation;
    BNZeroMemory(relation);
    // The relation is zeroed first so that coords is null when the host fills nothing in.
    const GSErrCode err = ACAPI_Element_GetRelations(guid, API_WallID, &relation);
    // The handle is taken over before the error check, so it is held on the failing path as well
    // as the good one.
    const HeldHandle<API_Coord> outline(relation.coords);
    if (err != NoError)
        return points;
    const GSSize held = outline.Count();
    // Copying starts at index 1, so the first held coordinate is never taken. The loop also stops
    // at the handle's real size when it holds fewer than nCoords entries.
    for (Int32 i = 1; i < relation.nCoords && GSSize(i) < held; ++i)
        points.Push(outline[i]);
    return points;
}

void Auto_Marking::ReadWallMarks(const GS::Array<API_Element>& walls, GS::Array<WallMark>& marks)
{
    // Appends to marks without clearing them. Each mark's index is its position in walls, not in
    // marks.
    marks.EnsureCapacity(marks.GetSize() + walls.GetSize());
    for (USize k = 0; k < walls.GetSize(); ++k) {
        WallMark mark;
        mark.element = walls[k];
        mark.begC = walls[k].wall.begC;
        mark.endC = walls[k].wall.endC;
        mark.index = Int32(k);
        mark.angle = GetDirectionAngle(mark.begC, mark.endC);
        mark.outline = GetOutlinePoints(walls[k].header.guid);
        marks.Push(std::move(mark));
    }
}

// Unlike GetWallExtentsByDirection, every element's outline is read and counted whatever its
// direction.
bool Auto_Marking::GetOutlineBoundingBox(GS::Array<API_Element> elements, double& maxX, double& minX, double& maxY, double& minY)
{
    GS::Array<GS::Array<API_Coord>> outlines;
    outlines.EnsureCapacity(elements.GetSize());
    for (const API_Element& element : elements)
        outlines.Push(GetOutlinePoints(element.header.guid));
    return GetOutlinesBoundingBox(outlines, maxX, minX, maxY, minY);
}

bool Auto_Marking::GetWallExtentsByDirection(GS::Array<API_Element> walls, double& maxX, double& minX, double& maxY, double& minY)
{
    // Only the walls along an axis count: the others' outlines are not read.
    GS::Array<double> angles;
    GS::Array<GS::Array<API_Coord>> outlines;
    angles.EnsureCapacity(walls.GetSize());
    outlines.EnsureCapacity(walls.GetSize());
    for (const API_Element& wall : walls) {
        const double angle = GetDirectionAngle(wall.wall.begC, wall.wall.endC);
        angles.Push(angle);
        outlines.Push(AxisWallOutline(wall, angle));
    }
    return GetOutlineExtentsByDirection(angles, outlines, maxX, minX, maxY, minY);
}

void Auto_Marking::GetWallSideInBox(const API_Element& wall, double maxX, double minX, double maxY, double minY, Int32& side)
{
    const double angle = GetDirectionAngle(wall.wall.begC, wall.wall.endC);
    GetOutlineSideInBox(angle, AxisWallOutline(wall, angle), maxX, minX, maxY, minY, side);
}

void Auto_Marking::GetOutlineCentroid(const API_Element& element, API_Coord& centroid)
{
    GetPointsCentroid(GetOutlinePoints(element.header.guid), centroid);
}

bool Auto_Marking::GetOutlinesBoundingBox(const GS::Array<GS::Array<API_Coord>>& outlines, double& maxX, double& minX,
                                          double& maxY, double& minY)
{
    // Empty outlines are skipped, and the outputs are written only when at least one outline had
    // points; otherwise they keep the caller's values.
    bool any = false;
    Box box{};
    for (const GS::Array<API_Coord>& outline : outlines)
        Widen(box, any, outline);
    if (any)
        maxX = box.maxX, minX = box.minX, maxY = box.maxY, minY = box.minY;
    return any;
}

// Both overloads feed ExtentsByDirection through accessors, one reading angle and outline from
// each mark and the other from two parallel arrays.
bool Auto_Marking::GetOutlineExtentsByDirection(const GS::Array<WallMark>& marks, double& maxX, double& minX, double& maxY,
                                                double& minY)
{
    return ExtentsByDirection(
        marks.GetSize(), [&](USize i) { return marks[i].angle; },
        [&](USize i) -> const GS::Array<API_Coord>& { return marks[i].outline; }, maxX, minX, maxY, minY);
}

bool Auto_Marking::GetOutlineExtentsByDirection(const GS::Array<double>& angles, const GS::Array<GS::Array<API_Coord>>& outlines,
                                                double& maxX, double& minX, double& maxY, double& minY)
{
    return ExtentsByDirection(
        angles.GetSize(), [&](USize i) { return angles[i]; }, [&](USize i) -> const GS::Array<API_Coord>& { return outlines[i]; },
        maxX, minX, maxY, minY);
}

void Auto_Marking::GetOutlineSideInBox(double angle, const GS::Array<API_Coord>& points, double maxX, double minX, double maxY,
                                       double minY, Int32& side)
{
    // Side codes: 1 for the top edge (maxY), 3 for the bottom (minY), 2 for the right (maxX), 4
    // for the left (minX), 5 when the wall is on none of them.
    side = 5;
    int k = 0, j = 0;
    if (AlongX(angle)) {
        for (USize i = 0; i < points.GetSize(); ++i) {
            if (Near(points[i].y, maxY))
                ++k;
            else if (Near(points[i].y, minY))
                ++j;
        }
        // Two outline points must lie on an edge, e.g. a wall along X with two points at y = maxY
        // and two at y = minY gets 1, because the top is tested first.
        side = k >= 2 ? 1 : j >= 2 ? 3 : 5;
    } else if (AlongY(angle) && !points.IsEmpty()) {
        for (USize i = 0; i < points.GetSize(); ++i) {
            if (Near(points[i].x, maxX))
                ++k;
            else if (Near(points[i].x, minX))
                ++j;
        }
        // Along Y the left edge wins ties: two points on minX give 4 even if two also lie on maxX.
        side = j >= 2 ? 4 : k >= 2 ? 2 : 5;
    }
}

// The section's size is the column's core width and depth, which the host
// keeps as its first segment's nominal width and height.
void Auto_Marking::GetColumnCorners(const API_Element& column, GS::Array<API_Coord>& corners, API_Coord& centre)
{
    const API_ColumnType& c = column.column;
    const double theta = c.axisRotationAngle;
    // u runs along the column's rotated width axis and v across it, so each corner is the centre
    // plus signed half-width along u and signed half-depth along v.
    const API_Coord u{std::cos(theta), std::sin(theta)}, v{-std::sin(theta), std::cos(theta)};
    const double a = c.coreWidth / 2.0, b = c.coreDepth / 2.0;
    centre = c.origoPos;
    // The corners run (-a,+b), (+a,+b), (-a,-b), (+a,-b) in those axes. With theta 0, core 0.4 by
    // 0.2 at the origin they are (-0.2,0.1), (0.2,0.1), (-0.2,-0.1), (0.2,-0.1). They are appended
    // to whatever corners already holds.
    const double sa[4] = {-1, 1, -1, 1}, sb[4] = {1, 1, -1, -1};
    for (int k = 0; k < 4; ++k)
        corners.Push(API_Coord{centre.x + sa[k] * a * u.x + sb[k] * b * v.x, centre.y + sa[k] * a * u.y + sb[k] * b * v.y});
}

bool Auto_Marking::IsColumnInBox(API_Element column, double maxX, double minX, double maxY, double minY)
{
    GS::Array<API_Coord> corners;
    API_Coord centre{};
    GetColumnCorners(column, corners, centre);
    // The centre is tested too, so a column whose middle lies in the box counts even when every
    // corner lies outside.
    corners.Push(centre);
    for (USize i = 0; i < corners.GetSize(); ++i)
        if (IsPointInBox(corners[i], maxX, minX, maxY, minY))
            return true;
    return false;
}

bool Auto_Marking::GetHotspotsOnBox(const API_Element& element, GS::Array<API_Coord>& points, API_Coord& centre)
{
    GS::Array<API_Coord> hotspots;
    if (!HotspotPoints(element, hotspots))
        return false;
    const Box box = BoxOf(hotspots);
    // The centre is the middle of the hotspots' box, not their average.
    centre = {(box.minX + box.maxX) / 2.0, (box.minY + box.maxY) / 2.0};
    // A hotspot on a box corner lies on two edges and is pushed twice; points gets one entry per
    // edge the hotspot touches, in the order right, bottom, left, top.
    for (USize i = 0; i < hotspots.GetSize(); ++i) {
        const API_Coord& p = hotspots[i];
        if (Near(p.x, box.maxX))
            points.Push(p);
        if (Near(p.y, box.minY))
            points.Push(p);
        if (Near(p.x, box.minX))
            points.Push(p);
        if (Near(p.y, box.maxY))
            points.Push(p);
    }
    return true;
}

bool Auto_Marking::GetHotspotBoxCorners(const API_Element& element, GS::Array<API_Coord>& corners, API_Coord& centre)
{
    GS::Array<API_Coord> hotspots;
    if (!HotspotPoints(element, hotspots))
        return false;
    const Box box = BoxOf(hotspots);
    centre = {(box.minX + box.maxX) / 2.0, (box.minY + box.maxY) / 2.0};
    // Corners are pushed clockwise from the top right: (maxX,maxY), (maxX,minY), (minX,minY),
    // (minX,maxY).
    corners.Push(API_Coord{box.maxX, box.maxY});
    corners.Push(API_Coord{box.maxX, box.minY});
    corners.Push(API_Coord{box.minX, box.minY});
    corners.Push(API_Coord{box.minX, box.maxY});
    return true;
}

bool Auto_Marking::IsHotspotBoxInBox(API_Element element, double maxX, double minX, double maxY, double minY)
{
    GS::Array<API_Coord> corners;
    API_Coord centre{};
    // When the element has no hotspots it is reported as outside the box.
    if (!GetHotspotBoxCorners(element, corners, centre))
        return false;
    corners.Push(centre);
    for (USize i = 0; i < corners.GetSize(); ++i)
        if (IsPointInBox(corners[i], maxX, minX, maxY, minY))
            return true;
    return false;
}

bool Auto_Marking::GetOpeningEnds(API_Element opening, API_Coord& end1, API_Coord& end2)
{
    API_Element wall;
    // Only an opening whose owner reads as a wall has ends; the outputs are left untouched
    // otherwise.
    if (!ReadElement(opening.window.owner, wall) || wall.header.typeID != API_WallID)
        return false;
    GetOpeningEndsOnWall(wall, opening, end1, end2);
    return true;
}

void Auto_Marking::GetOpeningEndsOnWall(const API_Element& wall, const API_Element& opening, API_Coord& end1, API_Coord& end2)
{
    const double d = GetDirectionAngle(wall.wall.begC, wall.wall.endC);
    const double back = GetDirectionAngle(wall.wall.endC, wall.wall.begC);
    // The anchor lies objLoc along the wall from its start, and the ends lie half the opening's
    // width either way. A wall from (0,0) to (5,0) with objLoc 2 and width 1 gives the anchor
    // (2,0) and the ends (2.5,0) and (1.5,0).
    const API_Coord anchor{wall.wall.begC.x + opening.window.objLoc * std::cos(d),
                           wall.wall.begC.y + opening.window.objLoc * std::sin(d)};
    const double half = opening.window.openingBase.width / 2.0;
    end1 = {anchor.x + half * std::cos(d), anchor.y + half * std::sin(d)};
    end2 = {anchor.x + half * std::cos(back), anchor.y + half * std::sin(back)};
}
