// The polygons of slabs, zones and fills: their contours as rings, and the
// refusal of a polygon the host cannot make an element of.
#include "ElementPolygons.hpp"

#include <cmath>

#include "geometry/RingOffset.hpp"

namespace headless {
namespace {

// Areas at or below this (square metres) are no area.
constexpr double NoArea = 1e-10;

// Corners match only when both coordinates are exactly equal, with no tolerance, so two corners a
// rounding error apart count as distinct.
bool SameCorner(const Geometry::Ring::Vec& a, const Geometry::Ring::Vec& b) { return a.x == b.x && a.y == b.y; }

// Stops counting at three, because the caller only asks whether there are fewer than three. A
// result of 3 therefore means three or more, and the inner scan never checks more than three kept
// corners.
std::size_t DistinctCorners(const Geometry::Ring::ContourRing& ring)
{
    std::vector<Geometry::Ring::Vec> corners;
    for (const Geometry::Ring::Vec& v : ring.vertices) {
        bool known = false;
        for (const Geometry::Ring::Vec& c : corners)
            known = known || SameCorner(c, v);
        if (!known)
            corners.push_back(v);
        if (corners.size() >= 3)
            break;
    }
    return corners.size();
}

bool IsDegenerateContour(const Geometry::Ring::ContourRing& ring)
{
    // The cheap tests run first: whether the ring is closed and whether it has three corners. Only
    // rings that pass both go on to the area and self-crossing tests. An area within NoArea of
    // zero counts as none, in either winding direction.
    return !ring.repeatsFirst || DistinctCorners(ring) < 3 || std::fabs(Geometry::Ring::SignedArea(ring)) <= NoArea ||
           Geometry::Ring::CrossesItself(ring);
}

}  // namespace

std::vector<Geometry::Ring::ContourRing> ContourRingsOf(const StoredElement& element)
{
    std::vector<Geometry::Ring::ContourRing> rings;
    const std::vector<API_Coord>& coords = element.Extras().coords;
    const std::vector<Int32>& pends = element.Extras().pends;
    // Each pends entry is the index of a sub-contour's last coordinate, and coordinate 0 is not
    // used. So pends {0, 5, 10} gives rings over coordinates 1..5 and 6..10.
    for (std::size_t s = 1; s < pends.size(); ++s) {
        const Int32 first = pends[s - 1] + 1;
        const Int32 last = pends[s];
        // A range that starts before 1, ends past the coordinates or is empty is skipped. This can
        // leave fewer rings than pends.size() - 1.
        if (first < 1 || last >= Int32(coords.size()) || last < first)
            continue;
        Geometry::Ring::ContourRing ring;
        ring.firstVertex = USize(first);
        for (Int32 i = first; i <= last; ++i) {
            ring.vertices.push_back(Geometry::Ring::Vec{coords[std::size_t(i)].x, coords[std::size_t(i)].y});
            double sweep = 0.0;
            // Every arc is scanned for each vertex, and if several arcs begin at the same index
            // the last one wins. A vertex with no arc keeps sweep 0, which makes its edge
            // straight.
            for (const API_PolyArc& arc : element.Extras().parcs) {
                if (arc.begIndex == i)
                    sweep = arc.arcAngle;
            }
            ring.sweeps.push_back(sweep);
            ring.arcRecords.push_back(0);
        }
        // A ring counts as closed only when its last coordinate equals its first.
        // IsDegenerateContour refuses any ring that is not closed.
        ring.repeatsFirst = coords[std::size_t(first)] == coords[std::size_t(last)];
        rings.push_back(std::move(ring));
    }
    return rings;
}

bool IsDegeneratePolygon(const StoredElement& element)
{
    const Int32 type = element.element.header.typeID;
    if (type != API_SlabID && type != API_ZoneID && type != API_HatchID)
        return false;
    const std::vector<Geometry::Ring::ContourRing> rings = ContourRingsOf(element);
    // A skipped range makes the ring count differ from pends.size() - 1, so a polygon with any
    // unplaceable sub-contour is refused. An end table with fewer than two entries yields no rings
    // and is also refused.
    if (rings.empty() || rings.size() + 1 != element.Extras().pends.size())
        return true;
    for (const Geometry::Ring::ContourRing& ring : rings)
        if (IsDegenerateContour(ring))
            return true;
    return false;
}

}  // namespace headless
