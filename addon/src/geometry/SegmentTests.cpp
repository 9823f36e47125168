/*
 * Holds point-to-segment distances and tests, and line and segment intersections, built on dot and
 * cross products and the GeometryTolerance limits. IntersectSegments uses IntersectLines for the
 * meeting point, then uses IsPointOnSegment to keep it within both segments.
 * ClassifySegmentIntersection returns a code: 4 for a degenerate first segment, 3 for parallel
 * lines, and otherwise 1 or 2, depending on whether both parameters are in the window.
 */
#include "geometry/SegmentTests.hpp"

#include <cmath>

#include "geometry/FlatContour.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/detail/ParameterWindow.hpp"
#include "geometry/detail/VectorMath.hpp"

double DistancePointToSegment(const SegmentEnds& segment, const API_Coord& point)
{
    // d runs from end to begin, and g projects point minus end onto it. For (0,0)-(4,0) and point
    // (1,3): g=12 and h=16, so the nearest point is (1,0) and the distance is 3.
    const API_Coord d = VectorBetween(segment.end, segment.begin);
    const double g = Dot(d, VectorBetween(segment.end, point));
    if (g <= 0.0)
        return DistanceBetweenPoints(point, segment.end);
    const double h = Dot(d, d);
    if (g >= h)
        return DistanceBetweenPoints(point, segment.begin);
    const API_Coord nearest{segment.end.x + d.x * g / h, segment.end.y + d.y * g / h};
    return DistanceBetweenPoints(point, nearest);
}

API_Coord PerpendicularFoot(const API_Coord& point, const API_Coord& a, const API_Coord& b)
{
    // A segment shorter than AngleSnap in both axes returns a, which avoids dividing by zero
    // below.
    if (std::fabs(a.x - b.x) < GeometryTolerance::AngleSnap && std::fabs(a.y - b.y) < GeometryTolerance::AngleSnap)
        return a;
    const API_Coord ab = VectorBetween(b, a);  // a - b
    // For a=(0,0), b=(4,0) and point (1,3): ab=(-4,0) and t=-0.25, so the foot is (1,0).
    const double t = Dot(VectorBetween(a, point), ab) / Dot(ab, ab);
    return API_Coord{a.x + t * ab.x, a.y + t * ab.y};
}

bool IntersectLines(const lines& first, const lines& second, API_Coord& out)
{
    const API_Coord u = VectorBetween(first.begin, first.end);
    const API_Coord v = VectorBetween(second.begin, second.end);
    // f is the raw cross product of the two directions, not normalised, so the threshold applies
    // to the product of their lengths.
    const double f = u.y * v.x - v.y * u.x;
    if (std::fabs(f) <= GeometryTolerance::AngleSnap)
        return false;
    const API_Coord ac = VectorBetween(first.begin, second.begin);
    const double t = (ac.y * v.x - v.y * ac.x) / f;
    // The point lies on both infinite lines and may be beyond either segment.
    out = API_Coord{first.begin.x + t * u.x, first.begin.y + t * u.y};
    return true;
}

bool IntersectSegments(const lines& first, const lines& second, API_Coord& out)
{
    if (!IntersectLines(first, second, out))
        return false;
    // out is written even when the result is false.
    return IsPointOnSegment(out, second) && IsPointOnSegment(out, first);
}

double DistanceMidPointToLine(const lines& first, const lines& second)
{
    // Measured to the infinite line through second, not to its segment.
    return DistanceBetweenPoints(first.middle, PerpendicularFoot(first.middle, second.begin, second.end));
}

bool IsPointNearSegment(const API_Coord& point, const SegmentEnds& segment, double tolerance)
{
    const double length = DistanceBetweenPoints(segment.begin, segment.end);
    // The end checks reject points past an end. For (0,0)-(4,0) with tolerance 1, the point
    // (4.5,0) is 0.5 from the segment but 4.5 from its begin, so the result is false.
    return DistancePointToSegment(segment, point) <= tolerance && DistanceBetweenPoints(point, segment.begin) <= length &&
           DistanceBetweenPoints(point, segment.end) <= length;
}

bool IsPointOnSegment(const API_Coord& point, const SegmentEnds& segment)
{
    if (EqualWithinPointTolerance(point, segment.begin) || EqualWithinPointTolerance(point, segment.end))
        return true;
    const API_Coord u = UnitDirection(point, segment.end);
    const API_Coord w = UnitDirection(point, segment.begin);
    // Between the ends, the unit directions to the ends are opposite and their sum is near zero.
    // For (2,0) on (0,0)-(4,0), they are (1,0) and (-1,0).
    return std::fabs(u.x + w.x) <= GeometryTolerance::AngleSnap && std::fabs(u.y + w.y) <= GeometryTolerance::AngleSnap;
}

bool IsPointNotBeyondSegmentEnds(const API_Coord& point, const SegmentEnds& segment)
{
    // Unlike IsPointOnSegment, a point at an end gives false.
    if (EqualWithinPointTolerance(point, segment.begin) || EqualWithinPointTolerance(point, segment.end))
        return false;
    const API_Coord u = UnitDirection(point, segment.end);
    const API_Coord w = UnitDirection(point, segment.begin);
    // Only equal directions to both ends, meaning the point is beyond one end, give false. A point
    // off the line gives true.
    return !(std::fabs(u.x - w.x) <= GeometryTolerance::AngleSnap && std::fabs(u.y - w.y) <= GeometryTolerance::AngleSnap);
}

bool AreLinesParallel(const SegmentEnds& first, const SegmentEnds& second)
{
    const double dx1 = first.end.x - first.begin.x;
    const double dx2 = second.end.x - second.begin.x;
    constexpr double verticalTolerance = 0.001;
    constexpr double slopeTolerance = 0.01;
    // Two near-vertical segments count as parallel without computing slopes.
    if (std::fabs(dx1) <= verticalTolerance && std::fabs(dx2) <= verticalTolerance)
        return true;
    const double slope1 = (first.end.y - first.begin.y) / dx1;
    const double slope2 = (second.end.y - second.begin.y) / dx2;
    // Slopes of 1 and 1.005 count as parallel.
    return std::fabs(slope1 - slope2) <= slopeTolerance;
}

int ClassifySegmentIntersection(const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d, double& t,
                                double& s, API_Coord& point)
{
    const API_Coord u = VectorBetween(a, b);
    // t, s and point are left untouched for codes 4 and 3.
    if (std::sqrt(Dot(u, u)) <= GeometryTolerance::Degenerate)
        return 4;
    const API_Coord v = VectorBetween(c, d);
    // A zero-length second segment also lands here, because v is zero.
    if (std::fabs(v.y * u.x - u.y * v.x) <= GeometryTolerance::Degenerate)
        return 3;
    const API_Coord w = VectorBetween(c, a);  // a - c
    const double uu = Dot(u, u);
    const double vv = Dot(v, v);
    const double vu = Dot(v, u);
    const double wv = Dot(w, v);
    const double wu = Dot(w, u);
    const double m = vv * uu - vu * vu;
    // These solve a + t*u = c + s*v. m is the Gram determinant of u and v, which is positive here.
    t = (wv * vu - wu * vv) / m;
    s = (wv * uu - wu * vu) / m;
    point = API_Coord{a.x + t * u.x, a.y + t * u.y};
    // point, t and s are written for code 2 as well.
    return IsInParameterWindow(t) && IsInParameterWindow(s) ? 1 : 2;
}
