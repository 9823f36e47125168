/*
 * Reads one contour of a Polygon2DData into a ContourRing after checking that its handle tables
 * are large enough and its contour ends ascend, then attaches each arc record to the edge it
 * curves. The vertex, arc and contour-end tables are read from index 1, with slot 0 of contourEnds
 * holding 0, so each table must hold its count plus one. Arc circles, arc segment areas and ring
 * areas are then computed from that ring alone.
 */
#include "ContourRing.hpp"

#include <cmath>

namespace Geometry::Ring {

namespace {

template <typename T>
bool TableHolds(T** table, USize entries)
{
    // The handle's byte size must cover `entries` elements of T.
    return table != nullptr && BMGetHandleSize(reinterpret_cast<GSConstHandle>(table)) >= GSSize(entries) * GSSize(sizeof(T));
}

}  // namespace

double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }

bool IsWellFormed(const Polygon2DData& polygon)
{
    if (polygon.nVertices > 0 && !TableHolds(polygon.vertices, polygon.nVertices + 1))
        return false;
    if (polygon.nArcs > 0 && !TableHolds(polygon.arcs, polygon.nArcs + 1))
        return false;
    if (polygon.nContours == 0)
        return true;
    // Contour ends must start at 0, never decrease and not pass nVertices. For example, with 8
    // vertices, ends [0,4,8] make contour 2 vertices 5 to 8.
    if (!TableHolds(polygon.contourEnds, polygon.nContours + 1) || (*polygon.contourEnds)[0] != 0)
        return false;
    for (USize c = 1; c <= polygon.nContours; ++c) {
        const Int32 end = (*polygon.contourEnds)[c];
        if (end < (*polygon.contourEnds)[c - 1] || end > Int32(polygon.nVertices))
            return false;
    }
    return true;
}

bool ReadContour(const Polygon2DData& polygon, USize contourIdx, ContourRing& ring)
{
    if (!IsWellFormed(polygon) || contourIdx < 1 || contourIdx > polygon.nContours)
        return false;
    const Int32 first = (*polygon.contourEnds)[contourIdx - 1] + 1;
    const Int32 last = (*polygon.contourEnds)[contourIdx];
    ring = ContourRing{};
    ring.firstVertex = USize(first);
    for (Int32 k = first; k <= last; ++k) {
        const Point2<double>& p = (*polygon.vertices)[k];
        ring.vertices.push_back(Vec{p.x, p.y});
    }
    const std::size_t n = ring.vertices.size();
    ring.sweeps.assign(n, 0.0);
    ring.arcRecords.assign(n, 0);
    if (n == 0)
        return true;
    // When the last vertex repeats the first, the closing edge has no length and cannot carry an
    // arc.
    ring.repeatsFirst =
        n > 1 && ring.vertices.front().x == ring.vertices.back().x && ring.vertices.front().y == ring.vertices.back().y;
    for (USize a = 1; a <= polygon.nArcs; ++a) {
        const PolyArcRec& arc = (*polygon.arcs)[a];
        std::size_t edge = n;
        // An arc from vertex k to k+1 inside the contour curves edge k-first. An arc from the last
        // vertex back to the first curves the closing edge. Arcs of other contours and
        // non-adjacent arcs are skipped, and a later record for the same edge overwrites an
        // earlier one.
        if (arc.begIndex >= first && arc.begIndex < last && arc.endIndex == arc.begIndex + 1)
            edge = std::size_t(arc.begIndex - first);
        else if (arc.begIndex == last && arc.endIndex == first && !ring.repeatsFirst)
            edge = n - 1;
        if (edge == n || !std::isfinite(arc.arcAngle))
            continue;
        ring.sweeps[edge] = arc.arcAngle;
        ring.arcRecords[edge] = Int32(a);
    }
    return true;
}

Circle ArcCircle(Vec from, Vec to, double sweep)
{
    // The centre lies on the chord's perpendicular bisector, on the left of the
    // chord for a counter-clockwise arc of less than a half turn.
    const Vec chord = to - from;
    const Vec left{-chord.y, chord.x};
    // The offset along the left normal is (chord/2)/tan(sweep/2), scaled by the chord's length. A
    // negative sweep puts the centre on the right, and a half turn puts it at the midpoint.
    const double towardCentre = 1.0 / (2.0 * std::tan(sweep / 2.0));
    const Vec centre = 0.5 * (from + to) + towardCentre * left;
    return Circle{centre, Length(from - centre)};
}

double ArcSegmentArea(Vec from, Vec to, double sweep)
{
    const double chord = Length(to - from);
    const double halfSine = std::sin(sweep / 2.0);
    if (chord == 0.0 || halfSine == 0.0)
        return 0.0;
    // The radius is chord/(2|sin(sweep/2)|), and the segment is r²/2·(sweep − sin sweep), which
    // takes the sweep's sign. For example, chord 2 with sweep π gives radius 1 and area π/2.
    const double radius = chord / (2.0 * std::fabs(halfSine));
    return radius * radius / 2.0 * (sweep - std::sin(sweep));
}

double SignedArea(const ContourRing& ring)
{
    const std::size_t n = ring.vertices.size();
    double area = 0.0;
    // The shoelace sum includes the closing edge, and each curved edge adds its segment area.
    for (std::size_t k = 0; k < n; ++k) {
        const Vec from = ring.vertices[k];
        const Vec to = ring.vertices[(k + 1) % n];
        area += Cross(from, to) / 2.0;
        if (std::fabs(ring.sweeps[k]) > StraightSweep)
            area += ArcSegmentArea(from, to, ring.sweeps[k]);
    }
    return area;
}

}  // namespace Geometry::Ring
