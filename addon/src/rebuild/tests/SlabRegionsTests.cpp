// Slab regions from reference lines: cutting at crossings, sorting along an
// edge, and the regions found.
#include <gtest/gtest.h>

#include <vector>

#include "rebuild/SlabRegions.hpp"

namespace {

using Segment = std::vector<double>;

GS::Array<Poly> SlabRegionsOf(const std::vector<Segment>& segments, size_t* edgesTaken = nullptr)
{
    EdgeGraph graph(2);
    Int32 number = 0;
    size_t taken = 0;
    for (const Segment& s : segments)
        if (graph.AddEdge(API_Guid{}, {s[0], s[1]}, {s[2], s[3]}, number++))
            ++taken;
    if (edgesTaken != nullptr)
        *edgesTaken = taken;
    return FindSlabRegions(graph, number);
}

TEST(FindSlabRegions, RoomsOfWallReferenceLines)
{
    struct Case {
        const char* rule;
        std::vector<Segment> walls;
        std::vector<double> areas;
    };
    const Case cases[] = {
        {"four walls around a rectangle", {{0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 3}, {0, 3, 0, 0}}, {12}},
        {"two rooms sharing a wall: each room and their joint outline",
         {{0, 0, 8, 0}, {8, 0, 8, 3}, {8, 3, 0, 3}, {0, 3, 0, 0}, {4, 0, 4, 3}},
         {12, 24, 12}},
        {"a wall through another's middle is cut, so both rooms close",
         {{0, 0, 8, 0}, {8, 0, 8, 3}, {8, 3, 0, 3}, {0, 3, 0, 0}, {4, -1, 4, 4}},
         {12, 24, 12}},
        {"a wall ending at another's end is not cut", {{0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 3}, {0, 3, 0, 0}}, {12}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        const GS::Array<Poly> regions = SlabRegionsOf(c.walls);
        std::vector<double> areas;
        for (const Poly& r : regions)
            areas.push_back(r.area);
        std::sort(areas.begin(), areas.end());
        std::vector<double> expected = c.areas;
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(areas.size(), expected.size()) << c.rule;
        for (size_t i = 0; i < areas.size(); ++i)
            EXPECT_NEAR(areas[i], expected[i], 1e-9) << c.rule;
    }
}

TEST(FindSlabRegions, RepeatedWallGivesNoSecondEdge)
{
    size_t taken = 0;
    SlabRegionsOf({{0, 0, 4, 0}, {4, 0, 0, 0}, {0, 0, 4.001, 0}}, &taken);
    EXPECT_EQ(taken, 1u) << "the same end keys in either order";
}

TEST(SortPointsAlongEdge, OrdersByProjectionAlsoOnSlightlySkewedEdges)
{
    // An edge 1e-4 off the x axis over 10 m: ordered along it, not by y.
    const API_Coord begin{0, 0}, end{10, 0.001};
    GS::Array<API_Coord> points{{7, 0.0007}, {2, 0.0002}, {5, 0.0005}};
    SortPointsAlongEdge(points, begin, end);
    EXPECT_EQ(points[0].x, 2);
    EXPECT_EQ(points[1].x, 5);
    EXPECT_EQ(points[2].x, 7);
    GS::Array<API_Coord> backwards{{1, 1}, {3, 3}, {2, 2}};
    SortPointsAlongEdge(backwards, {4, 4}, {0, 0});
    EXPECT_EQ(backwards[0].x, 3);
    EXPECT_EQ(backwards[2].x, 1);
}

TEST(CutEdgesAtCrossings, CrossingsAtOnePointGiveNoZeroLengthPiece)
{
    // Two walls cross the first one at the same point.
    EdgeGraph graph(2);
    graph.AddEdge(API_Guid{}, {0, 0}, {4, 0}, 0);
    graph.AddEdge(API_Guid{}, {2, -1}, {2, 1}, 1);
    graph.AddEdge(API_Guid{}, {1, -1}, {3, 1}, 2);
    Int32 next = 3;
    CutEdgesAtCrossings(graph, next);
    size_t piecesOfFirst = 0;
    for (const EdgeInfo& e : graph.Edges()) {
        EXPECT_FALSE(ArePointsEqual(e.begin, e.end));
        if (e.begin.y == 0 && e.end.y == 0)
            ++piecesOfFirst;
    }
    EXPECT_EQ(piecesOfFirst, 2u);
}

}  // namespace
