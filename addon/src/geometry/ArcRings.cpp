#include "geometry/ArcRings.hpp"

#include <cmath>

#include "geometry/ChordArcs.hpp"
#include "geometry/Pi.hpp"

namespace {

// The edge's arc angle when it is a drawable arc, else 0.
double EdgeArc(const ArcRing& ring, std::size_t edge)
{
    const double arc = edge < ring.arcs.size() ? ring.arcs[edge] : 0.0;
    return std::isfinite(arc) && std::fabs(arc) > 1e-9 && std::fabs(arc) < 2.0 * Pi ? arc : 0.0;
}

}  // namespace

std::vector<API_Coord> ChordedRing(const ArcRing& ring, double step)
{
    std::vector<API_Coord> chorded;
    const std::size_t n = ring.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const API_Coord& from = ring.points[i];
        const API_Coord& to = ring.points[(i + 1) % n];
        chorded.push_back(from);
        const double arc = EdgeArc(ring, i);
        API_Coord centre{0.0, 0.0};
        if (arc == 0.0 || n < 2 || !ArcCenterFromChord(from, to, arc, centre))
            continue;
        const double radius = std::hypot(from.x - centre.x, from.y - centre.y);
        const double start = std::atan2(from.y - centre.y, from.x - centre.x);
        const int pieces = int(std::ceil(std::fabs(arc) / (step > 1e-4 ? step : 1e-4)));
        for (int k = 1; k < pieces; ++k) {
            const double a = start + arc * k / pieces;
            chorded.push_back(API_Coord{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        }
    }
    return chorded;
}

double SignedAreaWithArcs(const ArcRing& ring)
{
    const std::size_t n = ring.points.size();
    double area = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const API_Coord& from = ring.points[i];
        const API_Coord& to = ring.points[(i + 1) % n];
        area += (from.x * to.y - to.x * from.y) / 2.0;
        // An arc bulges to the right of its chord when it runs counter-
        // clockwise: its segment adds to a ring's signed area either way.
        const double arc = EdgeArc(ring, i);
        if (arc != 0.0 && n >= 2) {
            const double radius = ArcRadiusFromChord(from, to, arc);
            area += radius * radius / 2.0 * (arc - std::sin(arc));
        }
    }
    return area;
}

ArcRing ReversedRing(const ArcRing& ring)
{
    const std::size_t n = ring.points.size();
    ArcRing reversed;
    reversed.points.assign(ring.points.rbegin(), ring.points.rend());
    // Edge i of the reversed ring is edge n - 2 - i of the ring run backwards
    // (the closing edge n - 1 stays the closing edge).
    for (std::size_t i = 0; i < n; ++i)
        reversed.arcs.push_back(-EdgeArc(ring, (2 * n - 2 - i) % n));
    return reversed;
}
