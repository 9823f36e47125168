// Region detection and the removal of repeated edges: tables of small edge
// drawings, each naming the rule it checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "geometry/GeometryLibrary.hpp"
#include "geometry/Pi.hpp"
#include "rebuild/EdgeGraph.hpp"
#include "rebuild/RegionDetection.hpp"

namespace {

using Segment = std::vector<double>;  // x1, y1, x2, y2

// Edges are numbered 0, 1, 2 in input order. decimals sets how finely EdgeGraph keys points.
// AddEdge's result is ignored, so an edge whose keys repeat an earlier one is dropped without
// notice.
EdgeGraph GraphOf(const std::vector<Segment>& segments, int decimals = 3)
{
    EdgeGraph graph(decimals);
    Int32 n = 0;
    for (const Segment& s : segments)
        graph.AddEdge(API_Guid{}, {s[0], s[1]}, {s[2], s[3]}, n++);
    return graph;
}

// The full pipeline in its order: key-based merging in the graph, then RemoveDuplicateEdges on the
// graph's edges, then FindRegions over its points and edges.
GS::Array<Poly> Regions(const std::vector<Segment>& segments)
{
    EdgeGraph graph = GraphOf(segments);
    RemoveDuplicateEdges(graph.Edges());
    GS::Array<Poly> regions;
    FindRegions(graph.Points(), graph.Edges(), regions);
    return regions;
}

// A 2 by 2 square drawn counterclockwise from the origin: area 4.
const std::vector<Segment> Square{{0, 0, 2, 0}, {2, 0, 2, 2}, {2, 2, 0, 2}, {0, 2, 0, 0}};

struct RegionCase {
    const char* rule;
    std::vector<Segment> segments;
    // Expected areas and point counts pair up by index. A count includes the closing point, which
    // repeats the first.
    std::vector<double> areas;  // of the regions, in any order
    std::vector<size_t> pointCounts;
};

class RegionTable : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionTable, FindsTheLoops)
{
    // Areas are rounded to six decimals and both lists of (area, points) pairs are sorted. Regions
    // may come in any order, and 3.9999999 compares as 4.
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

// The walked loop ends where it began, and the square's centroid is its centre (1, 1).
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
        {"a repeat of a dropped repeat only stays", {{0, 0, 2, 0}, {0.00015, 0, 2.00015, 0}, {0.0003, 0, 2.0003, 0}}, 2},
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
    // With 2 decimals, 1.25 and 0.5 print as "1.25" and "0.50", joined with no separator. 1.001
    // prints as "1.00", so the reversed edge repeats the first one's keys: it is refused and adds
    // no point.
    EdgeGraph graph(2);
    EXPECT_EQ(graph.Key({1.25, 0.5}), "1.250.50");
    EXPECT_TRUE(graph.AddEdge(API_Guid{}, {0, 0}, {1, 0}, 0));
    EXPECT_FALSE(graph.AddEdge(API_Guid{}, {1.001, 0}, {0, 0}, 1)) << "the same keys the other way round";
    EXPECT_EQ(graph.Points().GetSize(), 2u);
    EXPECT_EQ(graph.Edges().GetSize(), 1u);
}

// ---- the same results as scans of whole lists ----

// The edge graph as lists of printed keys: a point's key, and an edge's two
// keys written together, in both orders.
struct ScannedEdgeGraph {
    explicit ScannedEdgeGraph(int decimals) : decimals(decimals) {}
    // Prints both coordinates with no separator, the same "1.250.50" form the test above expects
    // from EdgeGraph.
    std::string Key(const API_Coord& p) const
    {
        char key[160];
        std::snprintf(key, sizeof(key), "%.*f%.*f", decimals, p.x, decimals, p.y);
        return key;
    }
    void AddPoint(const API_Coord& p)
    {
        // Only the first point with a given key is kept, with its exact coordinates. Later points
        // with the same key are dropped, not merged.
        if (pointKeys.insert(Key(p)).second)
            points.push_back(p);
    }
    bool AddEdge(const API_Coord& begin, const API_Coord& end)
    {
        // Both ends are added as points even when the edge itself is then refused.
        AddPoint(begin);
        AddPoint(end);
        const std::string b = Key(begin), e = Key(end);
        if (edgeKeys.count(b + e) != 0 || edgeKeys.count(e + b) != 0)
            return false;
        // Both key orders are stored, so a later edge drawn the other way round is found by a
        // single lookup.
        edgeKeys.insert(b + e);
        edgeKeys.insert(e + b);
        edges.push_back({begin, end});
        return true;
    }
    int decimals;
    std::set<std::string> pointKeys, edgeKeys;
    std::vector<API_Coord> points;
    std::vector<std::pair<API_Coord, API_Coord>> edges;
};

// Compares bit patterns. 0.0 and -0.0 differ, and a NaN matches only a NaN with the same bits, so
// key rounding cannot hide a changed coordinate.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const API_Coord& a, const API_Coord& b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }

// Coordinates that print on either side of a rounding step, signed zeros that
// print as "-0.00", values too large or not finite, as drawings bring them.
std::vector<double> KeyBoundaryValues()
{
    // 0.005 and -0.005 sit on a rounding step at two decimals; 1.0005 and 1.0015 sit on one at
    // three.
    std::vector<double> values{0.0,   -0.0,   0.004, -0.004, 0.005, -0.005, 0.0049999, 0.0050001, 1.125,
                               1.135, 2.0001, 1e300, -1e17,  12.5,  1.0005, 1.0015,    -2.0005};
    // Forty steps of 0.0025 from -0.05 up to 0.0475 cross the rounding steps of both two and three
    // decimals.
    for (int k = 0; k < 40; ++k)
        values.push_back(0.0025 * k - 0.05);
    values.push_back(std::numeric_limits<double>::infinity());
    values.push_back(-std::numeric_limits<double>::infinity());
    values.push_back(std::numeric_limits<double>::quiet_NaN());
    values.push_back(-std::numeric_limits<double>::quiet_NaN());
    return values;
}

TEST(EdgeGraph, KeepsThePointsAndEdgesThatListsOfPrintedKeysKeep)
{
    const std::vector<double> values = KeyBoundaryValues();
    for (int decimals : {2, 3}) {
        // A fixed seed for each decimals value, so every run draws the same 6000 edges.
        std::mt19937 random(7 + decimals);
        std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
        EdgeGraph graph(decimals);
        ScannedEdgeGraph scanned(decimals);
        std::vector<API_Coord> ends;
        int repeats = 0;
        for (int i = 0; i < 6000; ++i) {
            // Mostly new pairs of ends, also earlier ends again, in either order.
            API_Coord begin{values[pick(random)], values[pick(random)]};
            API_Coord end{values[pick(random)], values[pick(random)]};
            // Every third edge after the first reuses earlier ends. On even i it joins two earlier
            // ends; on odd i both ends are one earlier end, so the edge has no length.
            if (!ends.empty() && i % 3 == 0) {
                begin = ends[random() % ends.size()];
                end = i % 2 == 0 ? ends[random() % ends.size()] : begin;
            }
            ends.push_back(begin);
            ends.push_back(end);
            const bool added = graph.AddEdge(API_Guid{}, begin, end, i);
            ASSERT_EQ(added, scanned.AddEdge(begin, end)) << "edge " << i << " with " << decimals << " decimals";
            repeats += added ? 0 : 1;
            if (i % 10 == 0) {
                // A lone point is added every tenth edge. It is moved 0.001 in x, so at two
                // decimals it can print the same as an existing point or a new one.
                const API_Coord lone{values[pick(random)] + 0.001, values[pick(random)]};
                graph.AddPoint(lone);
                scanned.AddPoint(lone);
            }
        }
        // At least 300 refused edges, so the repeat path is checked many times and not only the
        // adding path.
        EXPECT_GT(repeats, 300);
        // Points and edges must match in count, order and exact bits, not only in keys.
        ASSERT_EQ(graph.Points().GetSize(), scanned.points.size());
        for (std::size_t k = 0; k < scanned.points.size(); ++k)
            EXPECT_TRUE(SameBits(graph.Points()[USize(k)], scanned.points[k])) << "point " << k;
        ASSERT_EQ(graph.Edges().GetSize(), scanned.edges.size());
        for (std::size_t k = 0; k < scanned.edges.size(); ++k) {
            EXPECT_TRUE(SameBits(graph.Edges()[USize(k)].begin, scanned.edges[k].first)) << "edge " << k;
            EXPECT_TRUE(SameBits(graph.Edges()[USize(k)].end, scanned.edges[k].second)) << "edge " << k;
        }
    }
}

// The region search as scans: every edge for every point, the prune repeated
// over every fan until it drops nothing, every fan for each step of a walk.
namespace scans {

// Linear search for the first fan at point at that holds the edge with this number. It sets fan
// and position and returns true, or returns false and leaves them unchanged.
bool FindFan(const std::vector<RadiusEdge>& fans, const API_Coord& at, Int32 number, std::size_t& fan, std::size_t& position)
{
    for (std::size_t f = 0; f < fans.size(); ++f) {
        if (!ArePointsEqual(fans[f].point, at))
            continue;
        for (std::size_t p = 0; p < fans[f].edges.GetSize(); ++p)
            if (fans[f].edges[USize(p)].number == number) {
                fan = f;
                position = p;
                return true;
            }
    }
    return false;
}

GS::Array<EdgeInfo> WithoutRepeats(const GS::Array<EdgeInfo>& edges)
{
    // Keeps each edge unless a kept edge has the same ends in either direction within
    // ArePointsEqual. Comparing only with kept edges is why a repeat of a dropped repeat can stay.
    // Input order is kept.
    GS::Array<EdgeInfo> kept;
    for (const EdgeInfo& e : edges)
        if (std::none_of(kept.begin(), kept.end(), [&](const EdgeInfo& k) {
                return (ArePointsEqual(e.begin, k.begin) && ArePointsEqual(e.end, k.end)) ||
                       (ArePointsEqual(e.begin, k.end) && ArePointsEqual(e.end, k.begin));
            }))
            kept.Push(e);
    return kept;
}

std::vector<RadiusEdge> Fans(GS::Array<EdgeInfo>& edges, const GS::Array<API_Coord>& points)
{
    std::vector<RadiusEdge> fans;
    // One fan per point, holding the edges that start there and, reversed, those that end there. A
    // point with fewer than two edges gets no fan.
    for (const API_Coord& point : points) {
        RadiusEdge fan;
        fan.point = point;
        for (EdgeInfo& edge : edges) {
            if (ArePointsEqual(edge.begin, point))
                fan.edges.Push(edge);
            if (ArePointsEqual(edge.end, point)) {
                // The swap writes into the edges array itself, so later points see the edge
                // already reversed. The test therefore passes a copy.
                std::swap(edge.begin, edge.end);
                // The reversed edge turns by Pi and wraps near a full turn: 3π/2 becomes 5π/2 and
                // then π/2. An angle within 1e-5 of 2π wraps to about 0.
                edge.angle += Pi;
                if (edge.angle >= 2.0 * Pi - 1e-5)
                    edge.angle -= 2.0 * Pi;
                fan.edges.Push(edge);
            }
        }
        if (fan.edges.GetSize() < 2)
            continue;
        // The stable sort orders the fan by angle and keeps input order among equal angles, which
        // the exact fan comparison depends on.
        std::stable_sort(fan.edges.begin(), fan.edges.end(),
                         [](const EdgeInfo& a, const EdgeInfo& b) { return a.angle < b.angle; });
        fans.push_back(fan);
    }
    return fans;
}

void Prune(std::vector<RadiusEdge>& fans)
{
    // Repeats until a pass drops nothing. Removing a chain's end fan leaves the edge into it
    // unmatched, and the next fan falls below two edges, so a dangling chain goes one step per
    // pass.
    for (bool changed = true; changed;) {
        changed = false;
        for (RadiusEdge& fan : fans) {
            GS::Array<EdgeInfo> kept;
            for (const EdgeInfo& e : fan.edges) {
                std::size_t f = 0, c = 0;
                // An edge stays only while the fan at its far end still holds an edge with the
                // same number.
                if (FindFan(fans, e.end, e.number, f, c))
                    kept.Push(e);
                else
                    changed = true;
            }
            fan.edges = kept;
        }
        const std::size_t before = fans.size();
        fans.erase(std::remove_if(fans.begin(), fans.end(), [](const RadiusEdge& f) { return f.edges.GetSize() < 2; }),
                   fans.end());
        // Removing a fan counts as a change even when no edge was dropped, because other fans'
        // edges may point into it.
        changed = changed || fans.size() != before;
    }
}

std::vector<Poly> Trace(std::vector<RadiusEdge>& fans)
{
    std::vector<Poly> regions;
    std::set<std::string> keys;
    // Starts a walk from every edge of every fan in order. Edges marked used by an earlier walk
    // still bound later walks.
    for (std::size_t i = 0; i < fans.size(); ++i)
        for (std::size_t j = 0; j < fans[i].edges.GetSize(); ++j) {
            Poly loop;
            loop.points.Push(fans[i].point);
            // A start edge already used by an earlier walk ends the walk at once. The check below
            // then skips that one-point loop.
            for (EdgeInfo current = fans[i].edges[USize(j)]; !current.used || loop.points.GetSize() > 1;) {
                std::size_t f = 0, c = 0;
                if (!FindFan(fans, current.end, current.number, f, c))
                    break;
                GS::Array<EdgeInfo>& edges = fans[f].edges;
                // At the far fan, the walk takes the edge after the arriving one in angle order,
                // wrapping from the last edge to the first.
                EdgeInfo& next = edges[USize(c + 1 < edges.GetSize() ? c + 1 : 0)];
                if (next.used)
                    break;
                loop.points.Push(fans[f].point);
                next.used = true;
                // The walk ends on reaching the start fan again, which pushes the start point once
                // more and closes the loop.
                if (f == i)
                    break;
                current = next;
            }
            if (loop.points.GetSize() < 2)
                continue;
            const API_Coord centroid = PolygonCentroid(loop.points);
            loop.centroidX = centroid.x;
            loop.centroidY = centroid.y;
            loop.area = PolygonArea(loop.points);
            char key[128];
            // Loops are told apart by centroid to three decimals and area to five. The same room
            // walked from another edge is kept only once.
            std::snprintf(key, sizeof(key), "%.3f+%.3f+%0.5f", loop.centroidX, loop.centroidY, loop.area);
            if (keys.insert(key).second)
                regions.push_back(loop);
        }
    return regions;
}

}  // namespace scans

void ExpectSameFans(const GS::Array<RadiusEdge>& found, const std::vector<RadiusEdge>& scanned, const char* what)
{
    // Fans must match in order and in every edge's number, ends, angle and used flag, all bit for
    // bit.
    ASSERT_EQ(found.GetSize(), scanned.size()) << what;
    for (std::size_t f = 0; f < scanned.size(); ++f) {
        EXPECT_TRUE(SameBits(found[USize(f)].point, scanned[f].point)) << what << ": fan " << f;
        ASSERT_EQ(found[USize(f)].edges.GetSize(), scanned[f].edges.GetSize()) << what << ": fan " << f;
        for (USize p = 0; p < scanned[f].edges.GetSize(); ++p) {
            const EdgeInfo &a = found[USize(f)].edges[p], &b = scanned[f].edges[p];
            EXPECT_TRUE(a.number == b.number && SameBits(a.begin, b.begin) && SameBits(a.end, b.end) &&
                        SameBits(a.angle, b.angle) && a.used == b.used)
                << what << ": fan " << f << " edge " << p;
        }
    }
}

// A floor of rooms whose walls meet at T-junctions and crossings, with what
// drawings bring around them: dangling segments and chains of every length on
// the rooms, a long open chain (an arc drawn in pieces), a free chain, a star
// of spokes in a ring, a square with its diagonals split at their crossing,
// an edge drawn three more times under other numbers (within the tolerance and
// the other way round), a line drawn three times, each copy 1.5e-4 from the
// one before (the third repeats only the second, which goes), ends 1e-4 and
// 3e-4 apart, an edge of
// no length and one with an end that is not a number.
std::vector<Segment> MessyFloor()
{
    std::vector<Segment> s;
    // A 7 by 6 grid of points, 4 wide and 3 high per cell: 30 rooms meeting at T-junctions and
    // crossings.
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 5; ++y) {
            if (x < 6)
                s.push_back({4.0 * x, 3.0 * y, 4.0 * (x + 1), 3.0 * y});
            if (y < 5)
                s.push_back({4.0 * x, 3.0 * y, 4.0 * x, 3.0 * (y + 1)});
        }
    // Dangling chains of 1 to 7 pieces hang from the grid's top side at x = 4 times their length.
    for (int length = 1; length <= 7; ++length)
        for (int k = 0; k < length; ++k)
            s.push_back({4.0 * length + 0.5 * k, 15.0 + 0.3 * k, 4.0 * length + 0.5 * (k + 1), 15.0 + 0.3 * (k + 1)});
    // 300 pieces of a half circle of radius 12 about (12, 0), below the grid.
    for (int k = 0; k < 300; ++k) {
        const double a0 = Pi * k / 300.0, a1 = Pi * (k + 1) / 300.0;
        s.push_back({12.0 + 12.0 * std::cos(a0), -12.0 * std::sin(a0), 12.0 + 12.0 * std::cos(a1), -12.0 * std::sin(a1)});
    }
    // A free zigzag of 20 pieces at y 40 to 41, touching nothing.
    for (int k = 0; k < 20; ++k)
        s.push_back({40.0 + k, 40.0, 41.0 + k, 40.0 + (k % 2)});
    // Twelve spokes from (60, 0) and the ring of chords joining their tips form 12 triangles.
    for (int k = 0; k < 12; ++k) {
        const double a0 = 2 * Pi * k / 12.0, a1 = 2 * Pi * (k + 1) / 12.0;
        s.push_back({60.0, 0.0, 60.0 + 2.0 * std::cos(a0), 2.0 * std::sin(a0)});
        s.push_back({60.0 + 2.0 * std::cos(a0), 2.0 * std::sin(a0), 60.0 + 2.0 * std::cos(a1), 2.0 * std::sin(a1)});
    }
    for (const Segment& side : Square)
        s.push_back({side[0] + 70, side[1], side[2] + 70, side[3]});
    for (const Segment& half : std::vector<Segment>{{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 0, 1, 1}, {1, 1, 0, 2}})
        s.push_back({half[0] + 70, half[1], half[2] + 70, half[3]});
    // The edge from (80,0) to (82,0) drawn again the other way, then twice more within 2e-4. The
    // square's other corners are 1e-4 and 3e-4 off.
    s.push_back({80, 0, 82, 0});
    s.push_back({82, 0, 80, 0});
    s.push_back({82.0001, 0.0001, 82, 2});
    s.push_back({82, 2, 80, 2.0003});
    s.push_back({80, 2, 80, 0});
    s.push_back({80.0001, 0, 82, -0.0001});
    s.push_back({82.0002, 0.0001, 80, 0});
    // Repeats the grid's first bottom edge, the other way round and under another number.
    s.push_back({4, 0, 0, 0});
    for (double shift : {0.0, 0.00015, 0.0003})
        s.push_back({90 + shift, 0, 92 + shift, 0});
    // An edge of no length, then one whose second end has a NaN x.
    s.push_back({8, 3, 8, 3});
    s.push_back({12, 6, std::numeric_limits<double>::quiet_NaN(), 7});
    return s;
}

TEST(RegionDetection, FindsWhatScansOfWholeListsFind)
{
    const std::vector<Segment> floor = MessyFloor();
    for (int round = 0; round < 4; ++round) {
        // Four rounds, each a seeded shuffle, so repeats are found whatever the drawing order.
        std::mt19937 random(11 + round);
        std::vector<Segment> shuffled = floor;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        // Dense edge numbers, then numbers far apart as cut pieces get them.
        std::vector<Int32> numbers(shuffled.size());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = round % 2 == 0 ? Int32(i) : Int32(i * 1000003 % 2000000011) - 1000000000;
        std::shuffle(numbers.begin(), numbers.end(), random);
        GS::Array<EdgeInfo> edges;
        GS::Array<API_Coord> points;
        for (std::size_t i = 0; i < shuffled.size(); ++i) {
            const Segment& g = shuffled[i];
            const API_Coord b{g[0], g[1]}, e{g[2], g[3]};
            edges.Push(EdgeInfo{API_Guid{}, b, e, EdgeDirectionAngle(b, e), false, numbers[i]});
            // Points are collected by exact bits. Near-equal ends stay separate points here, and
            // matching them is left to the fan and region code.
            for (const API_Coord& p : {b, e})
                if (std::none_of(points.begin(), points.end(), [&](const API_Coord& q) { return SameBits(p, q); }))
                    points.Push(p);
        }
        GS::Array<EdgeInfo> unrepeated = edges;
        RemoveDuplicateEdges(unrepeated);
        const GS::Array<EdgeInfo> scannedUnrepeated = scans::WithoutRepeats(edges);
        ASSERT_EQ(unrepeated.GetSize(), scannedUnrepeated.GetSize());
        // The floor's repeats must make RemoveDuplicateEdges drop at least one edge.
        EXPECT_LT(unrepeated.GetSize(), edges.GetSize());
        for (USize k = 0; k < unrepeated.GetSize(); ++k)
            EXPECT_EQ(unrepeated[k].number, scannedUnrepeated[k].number) << "edge " << k;

        // The scan reverses edges in place, so it works on a copy. BuildEdgeFans gets the original
        // list, repeats included.
        GS::Array<EdgeInfo> scannedEdges = edges;
        std::vector<RadiusEdge> scannedFans = scans::Fans(scannedEdges, points);
        GS::Array<RadiusEdge> fans;
        BuildEdgeFans(edges, points, fans);
        ExpectSameFans(fans, scannedFans, "fans");

        scans::Prune(scannedFans);
        PruneEdgeFans(fans);
        ExpectSameFans(fans, scannedFans, "pruned fans");
        EXPECT_GT(fans.GetSize(), 40u);

        const std::vector<Poly> scanned = scans::Trace(scannedFans);
        GS::Array<Poly> regions;
        TraceRegions(regions, fans);
        // The walk's used flags must match too, so both searches mark the same edges.
        ExpectSameFans(fans, scannedFans, "walked fans");
        ASSERT_EQ(regions.GetSize(), scanned.size()) << "round " << round;
        EXPECT_GT(regions.GetSize(), 35u);
        // Regions must come in the same order with the same points, area and centroid, bit for
        // bit.
        for (std::size_t r = 0; r < scanned.size(); ++r) {
            const Poly& a = regions[USize(r)];
            EXPECT_TRUE(SameBits(a.area, scanned[r].area) && SameBits(a.centroidX, scanned[r].centroidX) &&
                        SameBits(a.centroidY, scanned[r].centroidY))
                << "region " << r;
            ASSERT_EQ(a.points.GetSize(), scanned[r].points.GetSize()) << "region " << r;
            for (USize k = 0; k < a.points.GetSize(); ++k)
                EXPECT_TRUE(SameBits(a.points[k], scanned[r].points[k])) << "region " << r << " point " << k;
        }
    }
}

}  // namespace
