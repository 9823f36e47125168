// The plan measures the dimension and label tools share: snapped direction
// angles, segment crossings, boxes, distances, centroids and the removal of
// points that repeat a coordinate.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "annotation/Auto_Marking.hpp"
#include "geometry/Pi.hpp"

namespace {

// Two coordinates within this distance count as the same, and a direction within it of an axis is
// taken as that axis.
constexpr double Tolerance = 1e-5;

// This is the z part of the plane cross product, positive when v turns counterclockwise from u;
// for example, Cross({1,0},{0,1}) is 1.
double Cross(const API_Coord& u, const API_Coord& v) { return u.x * v.y - u.y * v.x; }
API_Coord Minus(const API_Coord& a, const API_Coord& b) { return {a.x - b.x, a.y - b.y}; }

// The crossing of the infinite lines p1p2 and q1q2; for parallel lines (which
// have no single crossing) the nearer of q1 and q2 to p1 that lies on p1p2's
// line, else p1.
API_Coord LineCrossing(const API_Coord& p1, const API_Coord& p2, const API_Coord& q1, const API_Coord& q2)
{
    const API_Coord r = Minus(p2, p1), s = Minus(q2, q1);
    const double denominator = Cross(r, s);
    // The denominator is zero for parallel or collinear lines; the 1e-12 limit is absolute and
    // does not scale with the segments' lengths.
    if (std::fabs(denominator) < 1e-12) {
        const double d1 = std::hypot(q1.x - p1.x, q1.y - p1.y), d2 = std::hypot(q2.x - p1.x, q2.y - p1.y);
        return d1 <= d2 ? q1 : q2;
    }
    // t is p1p2's parameter at the crossing. For p1 (0,0), p2 (2,0), q1 (1,-1) and q2 (1,1): r is
    // (2,0), s is (0,2), the denominator is 4 and the numerator is 2, so t is 0.5 and the crossing
    // is (1,0).
    const double t = Cross(Minus(q1, p1), s) / denominator;
    return {p1.x + t * r.x, p1.y + t * r.y};
}

}  // namespace

double Auto_Marking::GetDirectionAngle(const API_Coord& p, const API_Coord& q)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    // A zero dx would divide by zero, so it starts at 0; the next checks give it its value.
    double angle = dx != 0.0 ? std::atan(dy / dx) : 0.0;
    if (std::fabs(dx) <= Tolerance)
        angle = p.y < q.y ? Pi / 2.0 : 3.0 * Pi / 2.0;
    // This comes after the vertical check, so coincident points get 0.
    if (std::fabs(dy) <= Tolerance)
        angle = p.x <= q.x ? 0.0 : Pi;
    // Where both coordinates differ strictly, the signs pick the quadrant and replace any snapped
    // value. From (0,0) to (-1,1), atan gives -pi/4, and adding pi gives 3pi/4.
    if (p.y < q.y) {
        if (p.x < q.x)
            angle = std::atan(dy / dx);
        else if (q.x < p.x)
            angle = std::atan(dy / dx) + Pi;
    }
    if (q.y < p.y) {
        if (q.x < p.x)
            angle = std::atan(dy / dx) + Pi;
        else if (p.x < q.x)
            angle = std::atan(dy / dx);
    }
    // Negative results come from the lower right quadrant. From (0,0) to (1,-1), atan gives -pi/4,
    // which becomes 7pi/4, so every result lies in [0, 2pi).
    while (angle < 0.0)
        angle += 2.0 * Pi;
    return angle;
}

bool Auto_Marking::SegmentBoxesOverlap(const API_Coord& p1, const API_Coord& p2, const API_Coord& q1, const API_Coord& q2)
{
    // Boxes that only touch count as overlapping.
    return std::max(p1.x, p2.x) >= std::min(q1.x, q2.x) && std::max(q1.x, q2.x) >= std::min(p1.x, p2.x) &&
           std::max(p1.y, p2.y) >= std::min(q1.y, q2.y) && std::max(q1.y, q2.y) >= std::min(p1.y, p2.y);
}

bool Auto_Marking::SegmentsStraddle(const API_Coord& p1, const API_Coord& p2, const API_Coord& q1, const API_Coord& q2)
{
    // A product at or below zero means the end points lie on opposite sides of the other segment's
    // line, or on it. Collinear segments therefore always pass, and the box test is what rejects
    // the collinear ones that lie apart.
    const bool pAcrossQ = Cross(Minus(q1, p2), Minus(q1, q2)) * Cross(Minus(q1, p1), Minus(q1, q2)) <= 0.0;
    const bool qAcrossP = Cross(Minus(p1, q2), Minus(p1, p2)) * Cross(Minus(p1, q1), Minus(p1, p2)) <= 0.0;
    return pAcrossQ && qAcrossP;
}

bool Auto_Marking::GetSegmentCrossing(const API_Coord& p1, const API_Coord& p2, const API_Coord& q1, const API_Coord& q2,
                                      API_Coord& crossing)
{
    if (!SegmentBoxesOverlap(p1, p2, q1, q2) || !SegmentsStraddle(p1, p2, q1, q2))
        return false;
    crossing = LineCrossing(p1, p2, q1, q2);
    return true;
}

bool Auto_Marking::CrossPerpendicularEdges(GS::Array<API_Coord> polygon, const API_Coord& a, const API_Coord& b,
                                           GS::Array<API_Coord>& crossings)
{
    if (!polygon.IsEmpty()) {
        // The polygon is a copy, so closing it here leaves the caller's points unchanged.
        polygon.Push(polygon[0]);
        const double c = GetDirectionAngle(a, b);
        for (USize i = 0; i + 1 < polygon.GetSize(); ++i) {
            const double e = GetDirectionAngle(polygon[i], polygon[i + 1]);
            // Edges count only when their direction differs from ab's by pi/2 or 3pi/2 within the
            // tolerance; all other edges are skipped.
            const bool perpendicular = std::fabs(e - c - Pi / 2.0) <= Tolerance || std::fabs(c - e - Pi / 2.0) <= Tolerance ||
                                       std::fabs(e - c - 3.0 * Pi / 2.0) <= Tolerance ||
                                       std::fabs(c - e - 3.0 * Pi / 2.0) <= Tolerance;
            if (!perpendicular)
                continue;
            if (SegmentBoxesOverlap(polygon[i], polygon[i + 1], a, b) && SegmentsStraddle(polygon[i], polygon[i + 1], a, b))
                crossings.Push(LineCrossing(a, b, polygon[i], polygon[i + 1]));
        }
    }
    // Crossings are appended, not cleared first, so points the caller already held also make this
    // true.
    return !crossings.IsEmpty();
}

bool Auto_Marking::SegmentCrossesPolyline(const API_Coord& p1, const API_Coord& p2, GS::Array<API_Coord> polyline)
{
    // The polyline is not closed, and one with fewer than two points crosses nothing.
    for (USize i = 0; i + 1 < polyline.GetSize(); ++i) {
        if (SegmentBoxesOverlap(p1, p2, polyline[i], polyline[i + 1]) && SegmentsStraddle(p1, p2, polyline[i], polyline[i + 1]))
            return true;
    }
    return false;
}

bool Auto_Marking::IsPointInBox(const API_Coord& p, double maxX, double minX, double maxY, double minY)
{
    return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY;
}

bool Auto_Marking::IsCloserThan(const API_Coord& p, const API_Coord& q, double limit)
{
    // A distance equal to the limit is not closer.
    return std::hypot(p.x - q.x, p.y - q.y) < limit;
}

void Auto_Marking::GetPointsCentroid(GS::Array<API_Coord> points, API_Coord& centroid)
{
    // An empty list has no centroid: the point stays as it was.
    if (points.IsEmpty())
        return;
    // This is the mean of the vertices, not the area centroid, so a repeated vertex weighs more.
    double x = 0.0, y = 0.0;
    for (USize i = 0; i < points.GetSize(); ++i) {
        x += points[i].x;
        y += points[i].y;
    }
    centroid = {x / points.GetSize(), y / points.GetSize()};
}

void Auto_Marking::KeepDistinctCoordinates(bool byY, GS::Array<API_Coord>& points, GS::Array<API_Guid>& guids)
{
    if (points.IsEmpty())
        return;
    // A guid list of the wrong length is dropped, and the guids come back empty.
    if (!guids.IsEmpty() && guids.GetSize() != points.GetSize())
        guids.Clear();
    const bool withGuids = !guids.IsEmpty();
    GS::Array<API_Coord> kept;
    GS::Array<API_Guid> keptGuids;
    // Each point is kept unless its chosen coordinate lies within the tolerance of a point already
    // kept; order is kept. For x values 1.0, 1.000001 and 2.0, the points at 1.0 and 2.0 remain.
    for (USize i = 0; i < points.GetSize(); ++i) {
        const double value = byY ? points[i].y : points[i].x;
        bool repeats = false;
        for (USize k = 0; k < kept.GetSize() && !repeats; ++k)
            repeats = std::fabs((byY ? kept[k].y : kept[k].x) - value) < Tolerance;
        if (repeats)
            continue;
        kept.Push(points[i]);
        if (withGuids)
            keptGuids.Push(guids[i]);
    }
    points = kept;
    guids = keptGuids;
}
