/*
 * Turns a zone, slab, fill or polyline polygon into the ceiling's contour. ReadKMBSourcePolygon
 * copies the memo's coordinates, sub-polygon ends and arcs, trimmed to what the memo holds.
 * ComputeKMBContour takes the outer boundary and holes from that copy, orients them
 * counter-clockwise, widens the extent where arcs bulge, computes the area and shifts every point
 * to the first outer vertex. The clockwise tests share the same signed-area sum.
 */
#include "ceiling_mineral/KMBContour.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/ChordArcs.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double SamePoint = 1e-6;

// A trapezoid sum that is positive for counter-clockwise points: the unit square
// (0,0),(1,0),(1,1),(0,1) gives 1, with only the top edge contributing.
double SignedArea(const API_Coord* points, Int32 n)
{
    double s = 0.0;
    for (Int32 i = 0; i < n; ++i) {
        const API_Coord& a = points[i];
        const API_Coord& b = points[(i + 1) % n];
        s -= (a.y + b.y) / 2.0 * (b.x - a.x);
    }
    return s;
}

// Fan area from the first point, triangles counted with their turn.
double FanArea(const API_Coord* points, Int32 n)
{
    double area = 0.0;
    for (Int32 i = 1; i + 1 < n; ++i) {
        const API_Coord& a = points[0];
        const API_Coord& b = points[i];
        const API_Coord& c = points[i + 1];
        area += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    return area;
}

// Negative directions are shifted by 2π, so dividing by π/2 gives quadrants 0 to 3.
double Direction0To2Pi(const API_Coord& from, const API_Coord& to)
{
    double a = DirectionAtan2(from, to);
    if (a < 0.0)
        a += 2.0 * Pi;
    return a;
}

double SignedRadius(const API_Coord& p, const API_Coord& q, double angle)
{
    const double r = ArcRadiusFromChord(p, q, angle);
    // The radius carries the sign of the sweep.
    return angle < 0.0 ? -r : r;
}

}  // namespace

KMBSourcePolygon ReadKMBSourcePolygon(const API_Element& element, const API_ElementMemo& memo)
{
    KMBSourcePolygon source;
    API_Polygon poly;
    switch (element.header.typeID) {
        case API_SlabID: poly = element.slab.poly; break;
        case API_ZoneID: poly = element.zone.poly; break;
        case API_HatchID: poly = element.hatch.poly; break;
        default: poly = element.polyLine.poly; break;
    }
    source.isPolyline = element.header.typeID == API_PolyLineID;
    // Memo lists are 1-based with entry 0 unused, hence one less. The count is capped, so a record
    // claiming more points than the memo holds reads no further.
    const Int32 heldCoords = Int32(BMTypedCount(memo.coords)) - 1;
    const Int32 nCoords = std::min(poly.nCoords, heldCoords);
    if (nCoords < 1)
        return source;
    // Entries 0 to nCoords are copied, keeping the unused slot so that indices match the host's.
    source.coords.assign(*memo.coords, *memo.coords + nCoords + 1);
    const Int32 heldEnds = Int32(BMTypedCount(memo.pends)) - 1;
    source.nSubPolys = std::max(0, std::min(poly.nSubPolys, heldEnds));
    source.pends.push_back(0);
    for (Int32 s = 1; s <= source.nSubPolys; ++s) {
        const Int32 end = (*memo.pends)[s];
        // Ends must rise strictly and stay within the coordinates. The first that does not cuts
        // the sub-polygon count there, so ends 5, 9, 7 keep two.
        if (end <= source.pends.back() || end > nCoords) {  // ends that do not describe the coordinates
            source.nSubPolys = s - 1;
            break;
        }
        source.pends.push_back(end);
    }
    const Int32 heldArcs = Int32(BMTypedCount(memo.parcs));
    for (Int32 a = 0; a < std::min(poly.nArcs, heldArcs); ++a)
        source.arcs.push_back((*memo.parcs)[a]);
    return source;
}

namespace {

// The last vertex of the outer boundary, as the memo numbers it.
Int32 OuterEnd(const KMBSourcePolygon& source)
{
    const Int32 n = Int32(source.coords.size()) - 1;
    // With a single sub-polygon, the outer boundary is every coordinate.
    return source.nSubPolys <= 1 ? n : source.pends[1];
}

}  // namespace

bool HasArcOnHole(const KMBSourcePolygon& source)
{
    if (source.nSubPolys < 2)
        return false;
    for (const API_PolyArc& arc : source.arcs)
        if (arc.begIndex > source.pends[1])
            return true;
    return false;
}

bool IsPointListClockwise(Int32 n, const GS::Array<API_Coord>& points)
{
    // A count above the list's size is capped; fewer than one point counts as not clockwise.
    n = std::min(n, Int32(points.GetSize()));
    if (n < 1)
        return false;
    return SignedArea(&points[0], n) < 0.0;
}

bool IsCoordListClockwise(Int32 n, const std::vector<double>& xy)
{
    GS::Array<API_Coord> points;
    for (Int32 i = 0; i < n && 2 * std::size_t(i) + 1 < xy.size(); ++i)
        points.Push(API_Coord{xy[2 * i], xy[2 * i + 1]});
    return IsPointListClockwise(Int32(points.GetSize()), points);
}

void ArcSweepExtremes(const API_Coord& start, const API_Coord& end, const API_Coord& centre, bool& east, bool& north, bool& west,
                      bool& south)
{
    const double a = Direction0To2Pi(centre, start);
    const double c = Direction0To2Pi(centre, end);
    // The min keeps a direction that rounds to 2π in quadrant 3.
    const int qa = std::min(3, int(a / (Pi / 2.0)));
    const int qc = std::min(3, int(c / (Pi / 2.0)));
    if (qa == qc) {
        // When both ends lie in one quadrant, the counter-clockwise turn passes all four axes only
        // when it wraps almost fully round, that is when the start lies beyond the end.
        east = north = west = south = a > c;
        return;
    }
    // d on the counter-clockwise turn from a (excluded) to c (included).
    auto within = [&](double d) {
        // Both offsets are counter-clockwise angles from the start, brought into [0, 2π).
        const double span = std::fmod(c - a + 4.0 * Pi, 2.0 * Pi);
        const double at = std::fmod(d - a + 4.0 * Pi, 2.0 * Pi);
        return at > 0.0 && at <= span;
    };
    east = within(0.0);
    north = within(Pi / 2.0);
    west = within(Pi);
    south = within(3.0 * Pi / 2.0);
}

KMBContour ComputeKMBContour(const KMBSourcePolygon& source)
{
    KMBContour contour;
    const Int32 n = Int32(source.coords.size()) - 1;
    if (n < 1)
        return contour;
    contour.subPolygons = source.nSubPolys;

    // Outer boundary without the closing repeat; an open polyline keeps its last vertex.
    Int32 last = OuterEnd(source);
    const auto same = [](const API_Coord& a, const API_Coord& b) {
        return std::fabs(a.x - b.x) <= SamePoint && std::fabs(a.y - b.y) <= SamePoint;
    };
    // Closed shapes lose the closing repeat. A single open polyline keeps its last point unless it
    // returns to its first. A one-point boundary is kept as is.
    if (last > 1 && (!source.isPolyline || source.nSubPolys > 1 || same(source.coords[last], source.coords[1])))
        --last;
    const Int32 k = last;
    // Memo entries 1 to k, so outer[i] is memo vertex i + 1; k is at least 1 here, because n is at
    // least 1 and the ends rise from 0.
    std::vector<API_Coord> outer(source.coords.begin() + 1, source.coords.begin() + 1 + k);
    std::vector<std::pair<Int32, double>> arcs;
    for (const API_PolyArc& arc : source.arcs)
        if (arc.begIndex >= 1 && arc.begIndex <= k)
            arcs.emplace_back(arc.begIndex, arc.arcAngle);

    if (SignedArea(outer.data(), k) < 0.0) {
        // The first point stays put so it remains the origin. An arc from vertex i to i + 1 then
        // begins at k - i + 1 and turns the other way: with k = 4, the arc on edge 1→2 becomes the
        // arc on edge 4→1.
        std::reverse(outer.begin() + 1, outer.end());
        for (auto& arc : arcs) {
            arc.first = k - arc.first + 1;
            arc.second = -arc.second;
        }
        // This keeps the arcs in rising begin order after renumbering.
        std::reverse(arcs.begin(), arcs.end());
    }

    // Holes, each counter-clockwise with its closing repeat.
    std::vector<API_Coord> holes;
    if (source.nSubPolys >= 2) {
        contour.holeEnds.push_back(1);
        for (Int32 s = 2; s <= source.nSubPolys; ++s) {
            // Hole s spans memo entries pends[s-1]+1 to pends[s], closing repeat included.
            std::vector<API_Coord> hole(source.coords.begin() + source.pends[s - 1] + 1,
                                        source.coords.begin() + source.pends[s] + 1);
            // The orientation test leaves out the repeat; reversing the whole run still leaves the
            // repeat at both ends.
            if (hole.size() > 1 && SignedArea(hole.data(), Int32(hole.size()) - 1) < 0.0)
                std::reverse(hole.begin(), hole.end());
            holes.insert(holes.end(), hole.begin(), hole.end());
            contour.holeEnds.push_back(Int32(holes.size()));
        }
    }

    // Extent, arcs included.
    double xMin = outer[0].x, xMax = outer[0].x, yMin = outer[0].y, yMax = outer[0].y;
    for (const API_Coord& p : outer) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    for (const auto& arc : arcs) {
        const API_Coord& p = outer[arc.first - 1];
        // The modulo makes the last edge's arc end at vertex 0.
        const API_Coord& q = outer[arc.first % k];
        API_Coord centre{0.0, 0.0};
        ArcCenterFromChord(p, q, arc.second, centre);
        const double r = SignedRadius(p, q, arc.second);
        bool east = false, north = false, west = false, south = false;
        ArcSweepExtremes(p, q, centre, east, north, west, south);
        // Each axis direction the arc passes can push the extent out to the centre plus or minus
        // the radius.
        if (east)
            xMax = std::max(xMax, centre.x + r);
        if (north)
            yMax = std::max(yMax, centre.y + r);
        if (west)
            xMin = std::min(xMin, centre.x - r);
        if (south)
            yMin = std::min(yMin, centre.y - r);
    }

    // Everything relative to the first outer point.
    const API_Coord origin = outer[0];
    // This absolute point becomes the object's anchor; all points and extents below are relative
    // to it.
    contour.origin = origin;
    for (API_Coord& p : outer)
        p = API_Coord{p.x - origin.x, p.y - origin.y};
    for (API_Coord& p : holes)
        p = API_Coord{p.x - origin.x, p.y - origin.y};
    contour.xMax = xMax - origin.x;
    contour.xMin = xMin - origin.x;
    contour.yMax = yMax - origin.y;
    contour.yMin = yMin - origin.y;

    // Area: the outer fan, less the holes' fans, with the arcs' segments.
    double area = FanArea(outer.data(), k);
    for (std::size_t h = 1; h < contour.holeEnds.size(); ++h) {
        const Int32 from = h == 1 ? 0 : contour.holeEnds[h - 1];
        // holeEnds[0] is the leading 1, so hole h runs from the previous end and the repeat is
        // dropped. Fewer than three points encloses no area.
        const Int32 count = contour.holeEnds[h] - from - 1;  // without the closing repeat
        if (count >= 3)
            area -= FanArea(&holes[std::size_t(from)], count);
    }
    for (const auto& arc : arcs) {
        const API_Coord& p = outer[arc.first - 1];
        const API_Coord& q = outer[arc.first % k];
        API_Coord centre{0.0, 0.0};
        ArcCenterFromChord(p, q, arc.second, centre);
        const double segment = CircularSegmentArea(p, q, centre, ArcRadiusFromChord(p, q, arc.second), arc.second);
        // The sweep's sign decides whether the segment between the chord and the arc enlarges or
        // reduces the fan area.
        area += arc.second >= 0.0 ? segment : -segment;
    }
    contour.area = area;

    for (const API_Coord& p : outer)
        contour.outer.Push(p);
    for (const API_Coord& p : holes)
        contour.holePoints.Push(p);
    for (const auto& arc : arcs) {
        contour.arcBegins.push_back(arc.first);
        contour.arcAngles.push_back(arc.second);
    }
    return contour;
}
