// Slab regions from reference lines: cutting at crossings, sorting along an
// edge, and the regions found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <unordered_map>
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

// ---- the same pieces as the cut through a hash of cells ----

namespace hashed {

// Edges by the grid cells their boxes cover, for finding the edges that may cross one.
class SegmentCells {
public:
    SegmentCells(const GS::Array<EdgeInfo>& edges, double cell) : cell(cell)
    {
        for (USize i = 0; i < edges.GetSize(); ++i) {
            Range r = RangeOf(edges[i]);
            if (double(r.x1 - r.x0 + 1) * double(r.y1 - r.y0 + 1) > 4096.0) {
                wide.push_back(i);
                continue;
            }
            for (std::int64_t x = r.x0; x <= r.x1; ++x)
                for (std::int64_t y = r.y0; y <= r.y1; ++y)
                    cells[Pack(x, y)].push_back(i);
        }
    }

    // Candidate edges for one edge, each once, in list order.
    void Candidates(const EdgeInfo& edge, std::vector<USize>& out) const
    {
        out.assign(wide.begin(), wide.end());
        const Range r = RangeOf(edge);
        if (double(r.x1 - r.x0 + 1) * double(r.y1 - r.y0 + 1) > 4096.0) {
            out.clear();
            for (const auto& c : cells)
                out.insert(out.end(), c.second.begin(), c.second.end());
        } else {
            for (std::int64_t x = r.x0; x <= r.x1; ++x)
                for (std::int64_t y = r.y0; y <= r.y1; ++y) {
                    const auto found = cells.find(Pack(x, y));
                    if (found != cells.end())
                        out.insert(out.end(), found->second.begin(), found->second.end());
                }
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    struct Range {
        std::int64_t x0, y0, x1, y1;
    };
    std::int64_t Cell(double v) const
    {
        const double c = std::floor(v / cell);
        return std::isfinite(c) ? std::int64_t(std::max(-1e15, std::min(1e15, c))) : 0;
    }
    Range RangeOf(const EdgeInfo& e) const
    {
        const double widen = 1e-3;
        return Range{Cell(std::min(e.begin.x, e.end.x) - widen), Cell(std::min(e.begin.y, e.end.y) - widen),
                     Cell(std::max(e.begin.x, e.end.x) + widen), Cell(std::max(e.begin.y, e.end.y) + widen)};
    }
    static std::uint64_t Pack(std::int64_t x, std::int64_t y)
    {
        return std::uint64_t(x) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(y);
    }

    double cell;
    std::unordered_map<std::uint64_t, std::vector<USize>> cells;
    std::vector<USize> wide;
};

lines LineOf(const EdgeInfo& e)
{
    const API_Coord mid{(e.begin.x + e.end.x) / 2.0, (e.begin.y + e.end.y) / 2.0};
    return lines{e.begin, e.end, mid, UnitDirection(e.begin, e.end)};
}

void CutEdgesAtCrossings(EdgeGraph& graph, Int32& nextNumber)
{
    GS::Array<EdgeInfo>& edges = graph.Edges();
    const USize count = edges.GetSize();
    const SegmentCells cells(edges, TypicalEdgeLength(edges));
    std::vector<bool> removed(count, false);
    std::vector<USize> candidates;
    GS::Array<EdgeInfo> pieces;
    for (USize i = 0; i < count; ++i) {
        const EdgeInfo edge = edges[i];
        const lines li = LineOf(edge);
        GS::Array<API_Coord> cuts;
        cells.Candidates(edge, candidates);
        for (USize j : candidates) {
            if (j == i)
                continue;
            API_Coord x{};
            if (IntersectSegments(li, LineOf(edges[j]), x) && !ArePointsEqual(x, edge.begin) && !ArePointsEqual(x, edge.end))
                cuts.Push(x);
        }
        if (cuts.IsEmpty())
            continue;
        SortPointsAlongEdge(cuts, edge.begin, edge.end);
        GS::Array<API_Coord> run{edge.begin};
        for (const API_Coord& x : cuts)
            if (!ArePointsEqual(x, run.GetLast()))
                run.Push(x);
        if (ArePointsEqual(run.GetLast(), edge.end))
            run.DeleteLast();
        run.Push(edge.end);
        if (run.GetSize() <= 2)
            continue;
        removed[i] = true;
        for (USize k = 0; k + 1 < run.GetSize(); ++k) {
            EdgeInfo piece;
            piece.source = edge.source;
            piece.begin = run[k];
            piece.end = run[k + 1];
            piece.angle = EdgeDirectionAngle(piece.begin, piece.end);
            piece.number = nextNumber++;
            graph.AddPoint(piece.begin);
            graph.AddPoint(piece.end);
            pieces.Push(piece);
        }
    }
    GS::Array<EdgeInfo> result;
    for (USize i = 0; i < count; ++i)
        if (!removed[i])
            result.Push(edges[i]);
    result.Append(pieces);
    edges = std::move(result);
}

}  // namespace hashed

bool SameBits(const API_Coord& a, const API_Coord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Reference lines of a floor: long corridor walls crossed by partitions (T
// and cross junctions), diagonal walls across rooms, partitions that stop
// short or run past, two walls so long that they lie in no cell (also across
// each other), a wall far out where cells stop counting and one with an end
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

TEST(CutEdgesAtCrossings, CutsAsTheHashOfCellsCutThem)
{
    const std::vector<Segment> floor = CrossingFloor();
    for (int round = 0; round < 4; ++round) {
        // The wall far out spreads the cells in use too far for a table of them.
        std::vector<Segment> shuffled = floor;
        if (round < 2)
            shuffled.erase(std::remove_if(shuffled.begin(), shuffled.end(), [](const Segment& w) { return w[0] > 1e15; }),
                           shuffled.end());
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5 + round));
        EdgeGraph graph(2), hashedGraph(2);
        Int32 number = 0;
        for (const Segment& w : shuffled) {
            API_Guid source{};
            source.time_low = std::uint32_t(number);
            graph.AddEdge(source, {w[0], w[1]}, {w[2], w[3]}, number);
            hashedGraph.AddEdge(source, {w[0], w[1]}, {w[2], w[3]}, number);
            ++number;
        }
        Int32 next = number, hashedNext = number;
        CutEdgesAtCrossings(graph, next);
        hashed::CutEdgesAtCrossings(hashedGraph, hashedNext);
        EXPECT_EQ(next, hashedNext);
        EXPECT_GT(next - number, 150);
        ASSERT_EQ(graph.Edges().GetSize(), hashedGraph.Edges().GetSize());
        for (USize k = 0; k < graph.Edges().GetSize(); ++k) {
            const EdgeInfo &a = graph.Edges()[k], &b = hashedGraph.Edges()[k];
            EXPECT_TRUE(SameBits(a.begin, b.begin) && SameBits(a.end, b.end) && a.number == b.number &&
                        a.source.time_low == b.source.time_low)
                << "edge " << k;
        }
        ASSERT_EQ(graph.Points().GetSize(), hashedGraph.Points().GetSize());
        for (USize k = 0; k < graph.Points().GetSize(); ++k)
            EXPECT_TRUE(SameBits(graph.Points()[k], hashedGraph.Points()[k])) << "point " << k;
    }
}

}  // namespace
