// Rings with arc edges: their area with the arcs' segments, run either way,
// and cut into chords that follow the arcs.
#include <gtest/gtest.h>

#include <cmath>

#include "GeometryTestSupport.hpp"
#include "geometry/ArcRings.hpp"

namespace {

// Shoelace sum over the ring, with the modulo supplying the closing edge from the last vertex back
// to the first, so a counter-clockwise ring comes out positive. For example, the unit square
// (0,0), (1,0), (1,1), (0,1) gives 1.
double ChordArea(const std::vector<API_Coord>& ring)
{
    double area = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        area += (ring[i].x * ring[(i + 1) % ring.size()].y - ring[(i + 1) % ring.size()].x * ring[i].y) / 2.0;
    return area;
}

TEST(ArcRings, AreaAndDirectionFollowTheArcs)
{
    // Each ring gives one sweep per vertex, for the edge that starts there. A sweep of Pi on a 2 m
    // edge is a half circle of radius 1, so it adds or takes away Pi/2.
    const struct {
        const char* boundary;
        ArcRing ring;
        double area;
    } cases[] = {
        {"a 2 m square whose east edge bulges out in a half circle",
         {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, Pi, 0, 0}},
         4 + Pi / 2},
        {"the same edge bowed in", {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, -Pi, 0, 0}}, 4 - Pi / 2},
        {"a ring closed by an arc edge", {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, 0, 0, Pi}}, 4 + Pi / 2},
        {"a circle of two half circles run clockwise", {{{0, 0}, {2, 0}}, {-Pi, -Pi}}, -Pi},
        {"a square run clockwise, no arcs", {{{0, 0}, {0, 2}, {2, 2}, {2, 0}}, {}}, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boundary);
        EXPECT_NEAR(SignedAreaWithArcs(c.ring), c.area, 1e-9);
        // A chorded ring only follows its arcs approximately, so it is held to 1e-3 instead of
        // 1e-9.
        EXPECT_NEAR(ChordArea(ChordedRing(c.ring)), c.area, 1e-3);
        const ArcRing reversed = ReversedRing(c.ring);
        EXPECT_NEAR(SignedAreaWithArcs(reversed), -c.area, 1e-9);
        EXPECT_NEAR(ChordArea(ChordedRing(reversed)), -c.area, 1e-3);
    }
}

}  // namespace
