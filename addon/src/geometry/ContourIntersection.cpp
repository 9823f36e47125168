/*
 * Finds where an infinite line meets contour edges and where paired segments cross. Straight edges
 * go to ClassifySegmentIntersection. An arc edge is handled by finding the foot of the
 * perpendicular from its centre to the line, then stepping half a chord either way and keeping the
 * points whose angle about the centre lies on the arc. IntersectLineWithContours collects the
 * points of every edge, then orders them outward from the extreme with the smallest x (or y). The
 * segment-list routines share CrossSegmentLists, which can also count crossings per segment of the
 * first list.
 */
#include "geometry/ContourIntersection.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/ChordArcs.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/SegmentTests.hpp"
#include "geometry/detail/ParameterWindow.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double StraightSweep = 0.001;  // radians
constexpr double TangentTolerance = 0.001;
constexpr double EndAngleTolerance = 0.001;
constexpr double VerticalTolerance = 0.001;

// The crossing points of one segment of the first list with every segment of
// the second.
int CrossSegmentWithLists(const API_Coord& p1, const API_Coord& p2, const GS::Array<GS::Array<API_Coord>>& second,
                          GS::Array<API_Coord>& points)
{
    int found = 0;
    for (const GS::Array<API_Coord>& list : second) {
        if (list.GetSize() < 2)
            continue;
        for (USize j = 0; j + 1 < list.GetSize(); j += 2) {
            double t = 0.0, s = 0.0;
            API_Coord point;
            if (ClassifySegmentIntersection(p1, p2, list[j], list[j + 1], t, s, point) == 1) {
                points.Push(point);
                ++found;
            }
        }
    }
    return found;
}

bool CrossSegmentLists(const GS::Array<GS::Array<API_Coord>>& first, const GS::Array<GS::Array<API_Coord>>& second,
                       GS::Array<API_Coord>& points, GS::Array<int>* counts)
{
    // Points is cleared but counts is only appended to, so a caller's earlier counts stay in
    // front.
    points.Clear();
    for (const GS::Array<API_Coord>& list : first) {
        for (USize i = 0; i + 1 < list.GetSize(); i += 2) {
            const int found = CrossSegmentWithLists(list[i], list[i + 1], second, points);
            // One count per segment of first, zeros included, so counts lines up with the segments
            // in list order.
            if (counts != nullptr)
                counts->Push(found);
        }
    }
    return !points.IsEmpty();
}

int IntersectLineWithStraightEdge(const API_Coord& edgeStart, const API_Coord& edgeEnd, const API_Coord& lineA,
                                  const API_Coord& lineB, GS::Array<API_Coord>& points)
{
    double t = 0.0, s = 0.0;
    API_Coord point;
    const int kind = ClassifySegmentIntersection(edgeStart, edgeEnd, lineA, lineB, t, s, point);
    // A result of 2 counts only when t, which goes with the edge (the first pair passed), lies
    // inside the window; s, on the infinite line, is not checked.
    if (kind == 1 || (kind == 2 && IsInParameterWindow(t))) {
        points.Push(point);
        return 1;
    }
    return 0;
}

// Whether a point at the given angle about the centre lies on the arc.
struct ArcAngles {
    // lo and hi are the two end angles in order. holdsBetween says whether the arc covers the open
    // range between them or the rest of the circle. The test is strict, so the end angles are
    // rejected when holdsBetween is true and accepted when it is false.
    double lo, hi;
    bool holdsBetween;

    bool Holds(double angle) const
    {
        const bool between = lo < angle && angle < hi;
        return between == holdsBetween;
    }
};

ArcAngles AnglesOfArc(const API_Coord& centre, const API_Coord& edgeStart, const API_Coord& edgeEnd, double sweep)
{
    const double startAngle = DirectionAngle2Pi(centre, edgeStart);
    const double endAngle = DirectionAngle2Pi(centre, edgeEnd);
    ArcAngles angles{std::min(startAngle, endAngle), std::max(startAngle, endAngle), false};
    const bool startIsLower = std::fabs(startAngle - angles.lo) < EndAngleTolerance;
    // Example: a start at 0.5 and an end at 2.0 radians. Counter-clockwise the arc runs through
    // 1.0, so the range between holds it; clockwise it runs the long way through 0, so only angles
    // outside that range count.
    angles.holdsBetween = (sweep >= 0.0 && startIsLower) || (sweep < 0.0 && !startIsLower);
    return angles;
}

int IntersectLineWithArcEdge(const API_Coord& edgeStart, const API_Coord& edgeEnd, const API_Coord& lineA, const API_Coord& lineB,
                             double sweep, GS::Array<API_Coord>& points)
{
    API_Coord centre;
    if (!ArcCenterFromChord(edgeStart, edgeEnd, sweep, centre))
        return 0;
    const double r = DistanceBetweenPoints(centre, edgeEnd);

    const API_Coord ab = VectorBetween(lineA, lineB);
    // When lineA and lineB are within the degenerate distance, u is zero and both candidates fall
    // on the foot.
    const API_Coord u =
        DistanceBetweenPoints(lineA, lineB) <= GeometryTolerance::Degenerate ? API_Coord{0.0, 0.0} : UnitDirection(lineA, lineB);
    // q1 and q2 end a diameter perpendicular to the line, so where the line crosses it is the
    // line's closest point to the centre.
    const double theta = VectorAngle2Pi(ab) + Pi / 2.0;
    const API_Coord q1{centre.x + r * std::cos(theta), centre.y + r * std::sin(theta)};
    const API_Coord q2{centre.x - r * std::cos(theta), centre.y - r * std::sin(theta)};

    double t = 0.0, s = 0.0;
    API_Coord foot;
    const int kind = ClassifySegmentIntersection(q1, q2, lineA, lineB, t, s, foot);
    if (kind != 1 && kind != 2)
        return 0;
    // Accepts the foot when both parameters are in the window, or when t alone lies strictly
    // inside the diameter, since the line itself is infinite.
    const bool meetsDiameter = (IsInParameterWindow(t) && IsInParameterWindow(s)) || (t > 0.0 && t < 1.0);
    if (!meetsDiameter)
        return 0;

    const double d = DistanceBetweenPoints(foot, centre);
    // A line within 0.001 of touching the circle counts as tangent and yields nothing. So does one
    // passing outside the circle or a NaN distance.
    if (std::fabs(d - r) < TangentTolerance || !(d < r))
        return 0;
    // Half the chord the line cuts: r 5 and d 3 give k 4, so the candidates lie 4 either side of
    // the foot along the line.
    const double k = std::sqrt(r * r - d * d);
    const ArcAngles angles = AnglesOfArc(centre, edgeStart, edgeEnd, sweep);
    int found = 0;
    for (const API_Coord candidate :
         {API_Coord{foot.x + k * u.x, foot.y + k * u.y}, API_Coord{foot.x - k * u.x, foot.y - k * u.y}}) {
        // A candidate is kept only if its angle about the centre lies on the arc, so an arc edge
        // yields 0, 1 or 2 points.
        if (!angles.Holds(DirectionAngle2Pi(centre, candidate)))
            continue;
        points.Push(candidate);
        ++found;
    }
    return found;
}

// The reference point and the far point of the found points along the line.
void LineExtremes(const GS::Array<API_Coord>& points, bool vertical, USize& reference, USize& far)
{
    // Ties keep the earlier index, since both comparisons are strict.
    reference = far = 0;
    for (USize i = 1; i < points.GetSize(); ++i) {
        const double value = vertical ? points[i].y : points[i].x;
        if (value < (vertical ? points[reference].y : points[reference].x))
            reference = i;
        if (value > (vertical ? points[far].y : points[far].x))
            far = i;
    }
}

// Orders the points by their distance from the reference point: each pass
// picks the first of the nearest points not yet picked (index 0 again when it
// finds none).
GS::Array<API_Coord> OrderAlongLine(const GS::Array<API_Coord>& points, const API_Coord& lineA, const API_Coord& lineB)
{
    const double angle = DirectionAngle2Pi(lineA, lineB);
    // Within 0.001 radians of vertical, x barely changes along the line, so y picks the extremes.
    const bool vertical =
        std::fabs(angle - Pi / 2.0) < VerticalTolerance || std::fabs(angle - 3.0 * Pi / 2.0) < VerticalTolerance;
    USize reference = 0, far = 0;
    LineExtremes(points, vertical, reference, far);
    const API_Coord r = points[reference];
    const double span = DistanceBetweenPoints(points[far], r);

    std::vector<bool> picked(points.GetSize(), false);
    GS::Array<API_Coord> ordered;
    for (USize pass = 0; pass < points.GetSize(); ++pass) {
        // Starts just above span, the distance to the far extreme, so points along the line
        // qualify; the strict < keeps the first of equally near points.
        double bound = span + 0.001;
        USize best = 0;
        for (USize i = 0; i < points.GetSize(); ++i) {
            if (picked[i])
                continue;
            const double distance = DistanceBetweenPoints(points[i], r);
            if (distance < bound) {
                bound = distance;
                best = i;
            }
        }
        picked[best] = true;
        ordered.Push(points[best]);
    }
    return ordered;
}

}  // namespace

bool IntersectSegmentLists(GS::Array<GS::Array<API_Coord>> first, GS::Array<GS::Array<API_Coord>> second,
                           GS::Array<API_Coord>& points)
{
    return CrossSegmentLists(first, second, points, nullptr);
}

bool IntersectSegmentListsCounted(GS::Array<GS::Array<API_Coord>> first, GS::Array<GS::Array<API_Coord>> second,
                                  GS::Array<API_Coord>& points, GS::Array<int>& counts)
{
    return CrossSegmentLists(first, second, points, &counts);
}

int IntersectLineWithEdge(API_Coord edgeStart, API_Coord edgeEnd, API_Coord lineA, API_Coord lineB, double sweep,
                          GS::Array<API_Coord>& points)
{
    // Below StraightSweep in magnitude the edge is treated as its chord.
    if (std::fabs(sweep) < StraightSweep)
        return IntersectLineWithStraightEdge(edgeStart, edgeEnd, lineA, lineB, points);
    return IntersectLineWithArcEdge(edgeStart, edgeEnd, lineA, lineB, sweep, points);
}

int IntersectLineWithContours(API_Coord lineA, API_Coord lineB, const FlatContourList& contours, GS::Array<API_Coord>& points)
{
    points.Clear();
    for (const FlatContour& contour : contours) {
        const USize n = FlatVertexCount(contour);
        if (n == 0)
            continue;
        // Edge j takes its arc value from slot 3 of its first vertex, and the closing edge uses
        // the last vertex's. A one-vertex contour gets only the closing edge, from that vertex to
        // itself.
        for (USize j = 0; j + 1 < n; ++j)
            IntersectLineWithEdge(FlatVertexAt(contour, j), FlatVertexAt(contour, j + 1), lineA, lineB,
                                  ArcValueToRadians(contour[4 * j + 3]), points);
        IntersectLineWithEdge(FlatVertexAt(contour, n - 1), FlatVertexAt(contour, 0), lineA, lineB,
                              ArcValueToRadians(contour[4 * (n - 1) + 3]), points);
    }
    if (points.IsEmpty())
        return 0;
    // Replaces points with its ordered copy, so the returned count matches it.
    points = OrderAlongLine(points, lineA, lineB);
    return int(points.GetSize());
}

int IntersectLineWithPointLists(API_Coord lineA, API_Coord lineB, GS::Array<GS::Array<API_Coord>> polygons,
                                GS::Array<API_Coord>& points)
{
    FlatContourList contours;
    for (const GS::Array<API_Coord>& polygon : polygons) {
        if (polygon.GetSize() < 2)
            continue;
        FlatContour contour;
        for (const API_Coord& p : polygon) {
            // Each point becomes four values: x, y and zeros in the two further slots.
            for (double value : {p.x, p.y, 0.0, 0.0})
                contour.Push(value);
        }
        contours.Push(contour);
    }
    return IntersectLineWithContours(lineA, lineB, contours, points);
}
