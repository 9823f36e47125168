// The ceiling object's contour from a source polygon: orientation, arcs,
// holes, extent and area, as tables of sources.
#include <gtest/gtest.h>

#include <cmath>

#include "ceiling_mineral/KMBContour.hpp"
#include "geometry/Pi.hpp"

namespace {

// A polygon as the host's memo gives it: each sub-polygon repeats its first vertex.
KMBSourcePolygon Source(const std::vector<std::vector<API_Coord>>& rings, const std::vector<API_PolyArc>& arcs = {},
                        bool polyline = false, bool closeRings = true)
{
    // Element 0 of coords and pends is a placeholder, so rings are addressed from 1. pends[k] is
    // the index of ring k's last coord. For example, one closed four-point ring gives coords 0..5
    // and pends {0, 5}.
    KMBSourcePolygon source;
    source.coords.push_back(API_Coord{0, 0});
    source.pends.push_back(0);
    for (const auto& ring : rings) {
        for (const API_Coord& p : ring)
            source.coords.push_back(p);
        if (closeRings)
            source.coords.push_back(ring[0]);
        source.pends.push_back(Int32(source.coords.size()) - 1);
    }
    source.nSubPolys = Int32(rings.size());
    source.arcs = arcs;
    source.isPolyline = polyline;
    return source;
}

std::vector<double> Flat(const GS::Array<API_Coord>& points)
{
    std::vector<double> xy;
    for (const API_Coord& p : points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    return xy;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, const std::string& what)
{
    // ASSERT returns on a size mismatch, so the loop never indexes past either vector.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " #" << i;
}

struct ContourCase {
    const char* name;
    KMBSourcePolygon source;
    // points are the outline relative to origin, as interleaved x, y values.
    std::vector<double> points;
    API_Coord origin;
    double xMin, xMax, yMin, yMax, area;
};

TEST(KMBContour, OutlinesRunCounterClockwiseFromTheirFirstVertex)
{
    // The L shape keeps its order because its whole signed area is +7, counter-clockwise, while
    // the first fan triangle, (4,1) (1,1) (1,4), turns clockwise. Both polylines enclose the 3-4-5
    // triangle's area, 6.
    const ContourCase cases[] = {
        {"clockwise rectangle is turned, first vertex kept",
         Source({{{0, 0}, {0, 4}, {6, 4}, {6, 0}}}),
         {0, 0, 6, 0, 6, 4, 0, 4},
         {0, 0},
         0,
         6,
         0,
         4,
         24},
        {"moved rectangle: same values, anchored at its first vertex",
         Source({{{10, 5}, {10, 9}, {16, 9}, {16, 5}}}),
         {0, 0, 6, 0, 6, 4, 0, 4},
         {10, 5},
         0,
         6,
         0,
         4,
         24},
        {"counter-clockwise source keeps its order",
         Source({{{2, 1}, {5, 1}, {5, 3}, {2, 3}}}),
         {0, 0, 3, 0, 3, 2, 0, 2},
         {2, 1},
         0,
         3,
         0,
         2,
         6},
        {"L shape from a vertex whose fan leaves the outline",
         Source({{{4, 1}, {1, 1}, {1, 4}, {0, 4}, {0, 0}, {4, 0}}}),
         {0, 0, -3, 0, -3, 3, -4, 3, -4, -1, 0, -1},
         {4, 1},
         -4,
         0,
         -1,
         3,
         7},
        {"open polyline keeps its last vertex",
         Source({{{0, 0}, {4, 0}, {4, 3}}}, {}, true, false),
         {0, 0, 4, 0, 4, 3},
         {0, 0},
         0,
         4,
         0,
         3,
         6},
        {"closed polyline drops only the closing repeat",
         Source({{{0, 0}, {4, 0}, {4, 3}}}, {}, true, true),
         {0, 0, 4, 0, 4, 3},
         {0, 0},
         0,
         4,
         0,
         3,
         6},
    };
    for (const ContourCase& c : cases) {
        const KMBContour contour = ComputeKMBContour(c.source);
        ExpectNear(Flat(contour.outer), c.points, c.name);
        EXPECT_NEAR(contour.origin.x, c.origin.x, 1e-12) << c.name;
        EXPECT_NEAR(contour.origin.y, c.origin.y, 1e-12) << c.name;
        ExpectNear({contour.xMin, contour.xMax, contour.yMin, contour.yMax, contour.area},
                   {c.xMin, c.xMax, c.yMin, c.yMax, c.area}, c.name);
        // A source with only one ring yields no hole ends.
        EXPECT_TRUE(contour.holeEnds.empty()) << c.name;
    }
}

TEST(KMBContour, ArcsFollowTheOrientationAndWidenTheExtent)
{
    // Clockwise pentagon with an arc from vertex 2: it begins at 4 after turning, the other way round.
    const KMBContour turned = ComputeKMBContour(Source({{{0, 0}, {0, 4}, {3, 5}, {6, 4}, {6, 0}}}, {API_PolyArc{2, 3, 0.3}}));
    // Turned to (0,0) (6,0) (6,4) (3,5) (0,4), the source edge (0,4)->(3,5) becomes (3,5)->(0,4):
    // it starts at vertex 4 and is run backwards, so 0.3 becomes -0.3.
    EXPECT_EQ(turned.arcBegins, std::vector<Int32>{4});
    ExpectNear(turned.arcAngles, {-0.3}, "turned arc");

    // A half circle bulging out of the right edge of a 6 x 4 rectangle reaches x = 8.
    const KMBContour bulge = ComputeKMBContour(Source({{{0, 0}, {6, 0}, {6, 4}, {0, 4}}}, {API_PolyArc{2, 3, Pi}}));
    EXPECT_EQ(bulge.arcBegins, std::vector<Int32>{2});
    // The edge from (6,0) to (6,4) as a half circle has radius 2, so it reaches x = 8 and adds
    // half of pi times 2 squared, that is 2 pi, to the area of 24.
    EXPECT_NEAR(bulge.xMax, 8.0, 1e-9);
    EXPECT_NEAR(bulge.area, 24.0 + Pi * 2.0, 1e-9);
    // Bulging inward it leaves the extent and takes its area off.
    const KMBContour dent = ComputeKMBContour(Source({{{0, 0}, {6, 0}, {6, 4}, {0, 4}}}, {API_PolyArc{2, 3, -Pi}}));
    EXPECT_NEAR(dent.xMax, 6.0, 1e-9);
    EXPECT_NEAR(dent.area, 24.0 - Pi * 2.0, 1e-9);
}

TEST(KMBContour, HolesRunCounterClockwiseWithTheirClosingRepeat)
{
    const KMBContour contour =
        ComputeKMBContour(Source({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {2, 4}, {4, 4}, {4, 2}}}));
    // The hole counts as a sub-polygon; its clockwise source is turned counter-clockwise from its
    // first vertex, and its closing repeat is kept.
    EXPECT_EQ(contour.subPolygons, 2);
    EXPECT_EQ(contour.holeEnds, (std::vector<Int32>{1, 5}));
    ExpectNear(Flat(contour.holePoints), {2, 2, 4, 2, 4, 4, 2, 4, 2, 2}, "hole");
    // 100 minus the 2 x 2 hole gives 96.
    EXPECT_NEAR(contour.area, 96.0, 1e-9);
}

TEST(KMBContour, EveryArcIsCheckedForLyingOnAHole)
{
    // Coords 1..5 are the outline with its repeat and 6..10 the hole, so the arc {7, 8} lies on
    // the hole's edge from (2,4) to (4,4) and the arc {2, 3} on the outline.
    KMBSourcePolygon source = Source({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {2, 4}, {4, 4}, {4, 2}}});
    EXPECT_FALSE(HasArcOnHole(source));
    source.arcs = {API_PolyArc{2, 3, 0.5}};
    EXPECT_FALSE(HasArcOnHole(source));
    // The hole's arc listed first, an outline arc after it.
    source.arcs = {API_PolyArc{7, 8, 0.5}, API_PolyArc{2, 3, 0.5}};
    // Any arc on a hole makes the result true, wherever that arc stands in the list.
    EXPECT_TRUE(HasArcOnHole(source));
}

TEST(KMBContour, ArcSweepExtremesTurnCounterClockwiseFromStartToEnd)
{
    struct Case {
        API_Coord start, end;
        // Each flag says whether the counter-clockwise sweep from start to end about the centre
        // passes that axis direction: east is +x, north +y, west -x, south -y.
        bool east, north, west, south;
    };
    // Reaching a direction at the end counts, but leaving it at the start does not. Going
    // backwards within one quarter therefore wraps almost the whole circle and passes all four
    // directions.
    const Case cases[] = {
        {{1, 0}, {0, 1}, false, true, false, false},       // a quarter: the end counts, the start not
        {{0, 1}, {1, 0}, true, false, true, true},         // three quarters round
        {{1, 0.1}, {1, 0.2}, false, false, false, false},  // within one quarter, forwards
        {{1, 0.2}, {1, 0.1}, true, true, true, true},      // within one quarter, almost all round
    };
    for (const Case& c : cases) {
        // Every case starts with all four flags false.
        bool east = false, north = false, west = false, south = false;
        ArcSweepExtremes(c.start, c.end, API_Coord{0, 0}, east, north, west, south);
        EXPECT_EQ((std::vector<bool>{east, north, west, south}), (std::vector<bool>{c.east, c.north, c.west, c.south}));
    }
}

}  // namespace
