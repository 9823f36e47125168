// Region detection and the removal of repeated edges: tables of small edge
// drawings, each naming the rule it checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "rebuild/EdgeGraph.hpp"
#include "rebuild/RegionDetection.hpp"

namespace {

using Segment = std::vector<double>;  // x1, y1, x2, y2

EdgeGraph GraphOf(const std::vector<Segment>& segments, int decimals = 3)
{
    EdgeGraph graph(decimals);
    Int32 n = 0;
    for (const Segment& s : segments)
        graph.AddEdge(API_Guid{}, {s[0], s[1]}, {s[2], s[3]}, n++);
    return graph;
}

GS::Array<Poly> Regions(const std::vector<Segment>& segments)
{
    EdgeGraph graph = GraphOf(segments);
    RemoveDuplicateEdges(graph.Edges());
    GS::Array<Poly> regions;
    FindRegions(graph.Points(), graph.Edges(), regions);
    return regions;
}

const std::vector<Segment> Square{{0, 0, 2, 0}, {2, 0, 2, 2}, {2, 2, 0, 2}, {0, 2, 0, 0}};

struct RegionCase {
    const char* rule;
    std::vector<Segment> segments;
    std::vector<double> areas;  // of the regions, in any order
    std::vector<size_t> pointCounts;
};

class RegionTable : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionTable, FindsTheLoops)
{
    const RegionCase& c = GetParam();
    const GS::Array<Poly> regions = Regions(c.segments);
    std::vector<std::pair<double, size_t>> found, expected;
    for (const Poly& r : regions)
        found.emplace_back(std::round(r.area * 1e6) / 1e6, r.points.GetSize());
    for (size_t i = 0; i < c.areas.size(); ++i)
        expected.emplace_back(c.areas[i], c.pointCounts[i]);
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << c.rule;
}

std::vector<Segment> WithExtra(std::vector<Segment> base, std::vector<Segment> extra)
{
    base.insert(base.end(), extra.begin(), extra.end());
    return base;
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, RegionTable,
    ::testing::Values(
        RegionCase{"a rectangle is one region of five points, walked once", Square, {4}, {5}},
        RegionCase{"two rectangles sharing a side: each room and the joint outline",
                   WithExtra(Square, {{2, 0, 4, 0}, {4, 0, 4, 2}, {4, 2, 2, 2}}),
                   {4, 8, 4},
                   {5, 7, 5}},
        RegionCase{"a rectangle with both diagonals split at their crossing: four triangles and the rectangle",
                   WithExtra(Square, {{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 0, 1, 1}, {1, 1, 0, 2}}),
                   {1, 1, 4, 1, 1},
                   {4, 4, 5, 4, 4}},
        RegionCase{"an open chain has no region", {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 2, 1}}, {}, {}},
        RegionCase{"a dangling segment is pruned", WithExtra(Square, {{2, 2, 3, 3}}), {4}, {5}},
        RegionCase{"a dangling chain is pruned to its end, so no spike runs out along it",
                   WithExtra(Square, {{2, 2, 3, 3}, {3, 3, 4, 3}, {4, 3, 5, 4}}),
                   {4},
                   {5}},
        RegionCase{"ends 1e-4 apart meet", {{0, 0, 2, 0}, {2.0001, 0.0001, 2, 2}, {2, 2, 0, 2}, {0, 2, 0, 0}}, {4}, {5}},
        RegionCase{"ends 3e-4 apart do not meet", {{0, 0, 2, 0}, {2.0003, 0, 2, 2}, {2, 2, 0, 2}, {0, 2, 0, 0}}, {}, {}}),
    [](const ::testing::TestParamInfo<RegionCase>& info) { return "case" + std::to_string(info.index); });

TEST(RegionDetection, ClosedLoopRepeatsItsFirstPoint)
{
    const GS::Array<Poly> regions = Regions(Square);
    ASSERT_EQ(regions.GetSize(), 1u);
    EXPECT_TRUE(ArePointsEqual(regions[0].points.GetFirst(), regions[0].points.GetLast()));
    EXPECT_NEAR(regions[0].centroidX, 1.0, 1e-12);
    EXPECT_NEAR(regions[0].centroidY, 1.0, 1e-12);
}

TEST(RemoveDuplicateEdges, RepeatsInEitherDirectionLeaveOneEdge)
{
    struct Case {
        const char* rule;
        std::vector<Segment> segments;
        size_t left;
    };
    const Case cases[] = {
        {"drawn twice on itself", {{0, 0, 1, 0}, {0, 0, 1, 0}}, 1},
        {"drawn once each way", {{0, 0, 1, 0}, {1, 0, 0, 0}}, 1},
        {"three copies, two repeats in a row", {{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 0, 1.0001, 0}}, 1},
        {"sharing one end only", {{0, 0, 1, 0}, {0, 0, 0, 1}}, 2},
    };
    for (const Case& c : cases) {
        GS::Array<EdgeInfo> edges;
        for (const Segment& s : c.segments)
            edges.Push(EdgeInfo{API_Guid{}, {s[0], s[1]}, {s[2], s[3]}, 0, false, 0});
        RemoveDuplicateEdges(edges);
        EXPECT_EQ(edges.GetSize(), c.left) << c.rule;
    }
}

TEST(EdgeGraph, KeysPointsByPrintedCoordinatesAndEdgesInEitherOrder)
{
    EdgeGraph graph(2);
    EXPECT_EQ(graph.Key({1.25, 0.5}), "1.250.50");
    EXPECT_TRUE(graph.AddEdge(API_Guid{}, {0, 0}, {1, 0}, 0));
    EXPECT_FALSE(graph.AddEdge(API_Guid{}, {1.001, 0}, {0, 0}, 1)) << "the same keys the other way round";
    EXPECT_EQ(graph.Points().GetSize(), 2u);
    EXPECT_EQ(graph.Edges().GetSize(), 1u);
}

}  // namespace
