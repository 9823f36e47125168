// Slab regions from reference lines: cutting at crossings, sorting along an
// edge, and the regions found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "geometry/GeometryLibrary.hpp"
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

// ---- the cut against every pair of edges ----

// A drawing line's record, as the segment tests take it.
lines LineOf(const API_Coord& begin, const API_Coord& end)
{
    return lines{begin, end, API_Coord{(begin.x + end.x) / 2.0, (begin.y + end.y) / 2.0}, UnitDirection(begin, end)};
}

bool SameBits(const API_Coord& a, const API_Coord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The points an edge is cut at, from its begin to its end: its crossings with
// every other edge away from its ends, by their distance along it, those
// within 2e-4 of the one before counting once.
std::vector<API_Coord> CutPoints(const GS::Array<EdgeInfo>& edges, USize i)
{
    const EdgeInfo& edge = edges[i];
    const lines line = LineOf(edge.begin, edge.end);
    std::vector<std::pair<double, API_Coord>> crossings;
    for (USize j = 0; j < edges.GetSize(); ++j) {
        API_Coord x{};
        if (j != i && IntersectSegments(line, LineOf(edges[j].begin, edges[j].end), x) && !ArePointsEqual(x, edge.begin) &&
            !ArePointsEqual(x, edge.end))
            crossings.emplace_back((x.x - edge.begin.x) * line.direction.x + (x.y - edge.begin.y) * line.direction.y, x);
    }
    std::stable_sort(crossings.begin(), crossings.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<API_Coord> chain{edge.begin};
    for (const auto& crossing : crossings)
        if (!ArePointsEqual(crossing.second, chain.back()))
            chain.push_back(crossing.second);
    if (ArePointsEqual(chain.back(), edge.end))
        chain.pop_back();
    chain.push_back(edge.end);
    return chain;
}

// The cut of the edges against the cut that compares every pair: each edge
// that is crossed is replaced by its pieces from begin to end with its
// source, the others stay as they were with their numbers, the pieces take
// the numbers from `first` to `next` once each, and their ends are points of
// the graph.
void ExpectCutOfEveryPair(const GS::Array<EdgeInfo>& before, EdgeGraph& graph, Int32 first, Int32 next)
{
    std::set<std::string> pointKeys;
    for (const API_Coord& p : graph.Points())
        pointKeys.insert(graph.Key(p));
    std::map<std::uint32_t, std::vector<const EdgeInfo*>> bySource;
    for (const EdgeInfo& e : graph.Edges())
        bySource[e.source.time_low].push_back(&e);
    std::set<Int32> pieceNumbers;
    std::size_t pieceCount = 0, uncut = 0;
    for (USize i = 0; i < before.GetSize(); ++i) {
        const EdgeInfo& edge = before[i];
        const std::vector<API_Coord> chain = CutPoints(before, i);
        const std::vector<const EdgeInfo*>& found = bySource[edge.source.time_low];
        SCOPED_TRACE("edge " + std::to_string(edge.number));
        ASSERT_EQ(found.size(), chain.size() - 1);
        if (chain.size() == 2) {
            EXPECT_TRUE(SameBits(found[0]->begin, edge.begin) && SameBits(found[0]->end, edge.end));
            EXPECT_EQ(found[0]->number, edge.number);
            ++uncut;
            continue;
        }
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
            const auto piece = std::find_if(found.begin(), found.end(), [&](const EdgeInfo* e) {
                return SameBits(e->begin, chain[k]) && SameBits(e->end, chain[k + 1]);
            });
            ASSERT_NE(piece, found.end()) << "piece " << k;
            pieceNumbers.insert((*piece)->number);
            ++pieceCount;
            EXPECT_EQ(pointKeys.count(graph.Key(chain[k])), 1u) << "piece " << k;
            EXPECT_EQ(pointKeys.count(graph.Key(chain[k + 1])), 1u) << "piece " << k;
        }
    }
    EXPECT_EQ(graph.Edges().GetSize(), uncut + pieceCount);
    EXPECT_EQ(std::size_t(next - first), pieceCount);
    EXPECT_EQ(pieceNumbers.size(), pieceCount);
    if (!pieceNumbers.empty()) {
        EXPECT_EQ(*pieceNumbers.begin(), first);
        EXPECT_EQ(*pieceNumbers.rbegin(), next - 1);
    }
}

// Reference lines of a floor: long corridor walls crossed by partitions (T
// and cross junctions), diagonal walls across rooms, partitions that stop
// short or run past, two walls so long that they lie in no cell and cross
// each other, a wall far out where cells stop counting and one with an end
// that is not a number.
std::vector<Segment> CrossingFloor()
{
    std::vector<Segment> s;
    for (int row = 0; row <= 6; ++row)
        s.push_back({0, 3.0 * row, 40, 3.0 * row});
    for (int column = 0; column <= 10; ++column)
        for (int row = 0; row < 6; ++row) {
            const double past = (column + row) % 3 == 0 ? 0.4 : (column + row) % 3 == 1 ? -0.3 : 0.0;
            s.push_back({4.0 * column, 3.0 * row - past, 4.0 * column, 3.0 * (row + 1) + past});
        }
    for (int room = 0; room < 8; ++room)
        s.push_back({4.0 * room + 0.5, 3.0 * (room % 6) + 0.2, 4.0 * room + 7.5, 3.0 * (room % 6) + 5.8});
    s.push_back({-10000, 1.5, 10000, 1.5});
    s.push_back({21.1, -10000, 21.1, 10000});
    s.push_back({1e16, 0, 1e16 + 4, 3});
    s.push_back({2, 2, std::numeric_limits<double>::quiet_NaN(), 5});
    return s;
}

// The edges of the walls, each with its number as its source.
EdgeGraph GraphOf(const std::vector<Segment>& walls, Int32& number)
{
    EdgeGraph graph(2);
    for (const Segment& w : walls) {
        API_Guid source{};
        source.time_low = std::uint32_t(number);
        graph.AddEdge(source, {w[0], w[1]}, {w[2], w[3]}, number);
        ++number;
    }
    return graph;
}

TEST(CutEdgesAtCrossings, CutsAWallAtTheWallsThatCrossItOrEndOnIt)
{
    // A wall from (0, 0) to (4, 0); one crossing it at x = 2, one ending on
    // it at x = 1 and one ending at its end.
    Int32 number = 0;
    EdgeGraph graph = GraphOf({{0, 0, 4, 0}, {2, -1, 2, 1}, {1, 0, 1, 2}, {4, 0, 4, 3}}, number);
    Int32 next = number;
    CutEdgesAtCrossings(graph, next);
    const std::vector<std::vector<API_Coord>> expected = {
        {{0, 0}, {1, 0}},  {{1, 0}, {2, 0}}, {{2, 0}, {4, 0}},  // the first, cut twice
        {{2, -1}, {2, 0}}, {{2, 0}, {2, 1}},                    // the crossing one, cut once
        {{1, 0}, {1, 2}},                                       // ends on the first: whole
        {{4, 0}, {4, 3}},                                       // ends at its end: whole
    };
    ASSERT_EQ(graph.Edges().GetSize(), expected.size());
    for (const std::vector<API_Coord>& piece : expected) {
        const auto found = std::find_if(graph.Edges().begin(), graph.Edges().end(), [&](const EdgeInfo& e) {
            return ArePointsEqual(e.begin, piece[0]) && ArePointsEqual(e.end, piece[1]);
        });
        EXPECT_NE(found, graph.Edges().end()) << piece[0].x << ", " << piece[0].y << " to " << piece[1].x << ", " << piece[1].y;
    }
    EXPECT_EQ(next, number + 5);
}

// Two walls each too long for the cells, crossing each other beside a small
// room: each is cut where the other crosses it.
TEST(CutEdgesAtCrossings, TwoWallsTooLongForTheCellsAreCutWhereTheyCross)
{
    Int32 number = 0;
    EdgeGraph graph =
        GraphOf({{5, 5, 6, 5}, {6, 5, 6, 6}, {6, 6, 5, 6}, {5, 6, 5, 5}, {-10000, 0, 10000, 0}, {0, -10000, 0, 10000}}, number);
    Int32 next = number;
    CutEdgesAtCrossings(graph, next);
    const std::vector<std::vector<API_Coord>> expected = {
        {{-10000, 0}, {0, 0}}, {{0, 0}, {10000, 0}}, {{0, -10000}, {0, 0}}, {{0, 0}, {0, 10000}}};
    EXPECT_EQ(graph.Edges().GetSize(), 4u + expected.size());
    for (const std::vector<API_Coord>& piece : expected) {
        const auto found = std::find_if(graph.Edges().begin(), graph.Edges().end(), [&](const EdgeInfo& e) {
            return ArePointsEqual(e.begin, piece[0]) && ArePointsEqual(e.end, piece[1]);
        });
        EXPECT_NE(found, graph.Edges().end()) << piece[0].x << ", " << piece[0].y << " to " << piece[1].x << ", " << piece[1].y;
    }
    EXPECT_EQ(next, number + 4);
}

TEST(CutEdgesAtCrossings, CutsAsComparingEveryPairCuts)
{
    const std::vector<Segment> floor = CrossingFloor();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The wall far out spreads the cells in use too far for a table of them.
        std::vector<Segment> shuffled = floor;
        if (round < 2)
            shuffled.erase(std::remove_if(shuffled.begin(), shuffled.end(), [](const Segment& w) { return w[0] > 1e15; }),
                           shuffled.end());
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5 + round));
        Int32 number = 0;
        EdgeGraph graph = GraphOf(shuffled, number);
        const GS::Array<EdgeInfo> before = graph.Edges();
        Int32 next = number;
        CutEdgesAtCrossings(graph, next);
        EXPECT_GT(next - number, 150);
        ExpectCutOfEveryPair(before, graph, number, next);
    }
}

}  // namespace
