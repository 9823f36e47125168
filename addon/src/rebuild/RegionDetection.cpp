#include "rebuild/RegionDetection.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "geometry/GeometryLibrary.hpp"
#include "geometry/PointGrid.hpp"
#include "rebuild/detail/EdgesByNumber.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double PointTolerance = 2e-4;
constexpr double TwoPi = 2.0 * Pi;

using rebuild_detail::EdgesByNumber;

// The first fan (in list order) whose point equals `at` and which holds an
// edge with that number, and the position of its first such edge.
bool FindFan(const GS::Array<RadiusEdge>& fans, const EdgesByNumber& byNumber, const API_Coord& at, Int32 number, USize& fan,
             Int32& position)
{
    const auto [first, last] = byNumber.Run(number);
    for (std::size_t k = first; k < last; ++k) {
        const EdgesByNumber::Place& place = byNumber[k];
        if (ArePointsEqual(fans[place.fan].point, at)) {
            fan = place.fan;
            position = Int32(place.position);
            return true;
        }
    }
    return false;
}

// The ends of the edges, the begin of edge i at 2i and its end at 2i + 1, in
// cells about as large as the typical edge.
PointGrid EndGrid(const GS::Array<EdgeInfo>& edges)
{
    std::vector<API_Coord> ends;
    ends.reserve(2 * std::size_t(edges.GetSize()));
    for (const EdgeInfo& e : edges) {
        ends.push_back(e.begin);
        ends.push_back(e.end);
    }
    return PointGrid(ends, TypicalEdgeLength(edges));
}

// Calls visit(i) for each edge with an end that may equal the point (some
// twice), and for every edge with an end that is not finite.
template <typename Visit>
void ForEachEndNear(const PointGrid& ends, const API_Coord& p, Visit visit)
{
    // The box is wider than the tolerance, so that no end that the point test
    // takes is lost to the rounding of its sides.
    const double reach = 2.0 * PointTolerance;
    ends.ForEachInBox(p.x - reach, p.y - reach, p.x + reach, p.y + reach, [&](Int32 id) { visit(std::size_t(id) / 2); });
}

void ReverseEdge(EdgeInfo& edge)
{
    std::swap(edge.begin, edge.end);
    edge.angle += Pi;
    if (edge.angle >= TwoPi - 1e-5)
        edge.angle -= TwoPi;
}

std::string RegionKey(const Poly& region)
{
    char key[128];
    std::snprintf(key, sizeof(key), "%.3f+%.3f+%0.5f", region.centroidX, region.centroidY, region.area);
    return key;
}

// Walks one loop from the given edge of the given fan until it closes at the
// start fan or runs into a used edge or a missing fan.
void TraceRegionLoop(GS::Array<RadiusEdge>& fans, const EdgesByNumber& byNumber, USize fanIndex, USize edgeIndex, Poly& region,
                     USize startFan)
{
    EdgeInfo current = fans[fanIndex].edges[edgeIndex];
    for (;;) {
        USize f = 0;
        Int32 c = -1;
        if (!FindFan(fans, byNumber, current.end, current.number, f, c))
            return;
        RadiusEdge& fan = fans[f];
        EdgeInfo& next = fan.edges[USize(c) + 1 < fan.edges.GetSize() ? USize(c) + 1 : 0];
        if (next.used)
            return;
        region.points.Push(fan.point);
        next.used = true;
        if (f == startFan)
            return;
        current = next;
    }
}

}  // namespace

bool ArePointsEqual(const API_Coord& a, const API_Coord& b)
{
    return std::fabs(a.x - b.x) <= PointTolerance && std::fabs(a.y - b.y) <= PointTolerance;
}

double EdgeDirectionAngle(const API_Coord& begin, const API_Coord& end)
{
    double angle = VectorAnglePi(UnitDirection(begin, end));
    if (angle < -1e-5)
        angle += TwoPi;
    return angle;
}

double TypicalEdgeLength(const GS::Array<EdgeInfo>& edges)
{
    std::vector<double> lengths;
    lengths.reserve(edges.GetSize());
    for (const EdgeInfo& e : edges)
        lengths.push_back(DistanceBetweenPoints(e.begin, e.end));
    if (lengths.empty())
        return 1.0;
    std::nth_element(lengths.begin(), lengths.begin() + std::ptrdiff_t(lengths.size() / 2), lengths.end());
    const double median = lengths[lengths.size() / 2];
    return std::isfinite(median) && median > 0.01 ? median : 1.0;
}

void RemoveDuplicateEdges(GS::Array<EdgeInfo>& edges)
{
    // Candidates come from a grid of the ends; the earlier edge of a repeat
    // is the one kept, as a pairwise scan in list order keeps it.
    std::vector<EdgeInfo>& list = edges.Std();
    const PointGrid ends = EndGrid(edges);
    std::vector<char> kept(list.size(), 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const EdgeInfo& e = list[i];
        bool repeat = false;
        ForEachEndNear(ends, e.begin, [&](std::size_t k) {
            const EdgeInfo& earlier = list[k];
            if (k < i && kept[k] &&
                ((ArePointsEqual(e.begin, earlier.begin) && ArePointsEqual(e.end, earlier.end)) ||
                 (ArePointsEqual(e.begin, earlier.end) && ArePointsEqual(e.end, earlier.begin))))
                repeat = true;
        });
        kept[i] = repeat ? 0 : 1;
    }
    std::size_t count = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (kept[i])
            list[count++] = list[i];
    list.resize(count);
}

void BuildEdgeFans(GS::Array<EdgeInfo>& edges, const GS::Array<API_Coord>& points, GS::Array<RadiusEdge>& fans)
{
    // Both ends of every edge are indexed once; reversing an edge keeps its two positions.
    const PointGrid ends = EndGrid(edges);
    std::vector<std::size_t> candidates;
    for (const API_Coord& point : points) {
        candidates.clear();
        ForEachEndNear(ends, point, [&](std::size_t i) { candidates.push_back(i); });
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        RadiusEdge fan;
        fan.point = point;
        for (std::size_t i : candidates) {
            EdgeInfo& edge = edges[USize(i)];
            if (ArePointsEqual(edge.begin, point))
                fan.edges.Push(edge);
            if (ArePointsEqual(edge.end, point)) {
                ReverseEdge(edge);
                fan.edges.Push(edge);
            }
        }
        if (fan.edges.GetSize() < 2)
            continue;
        std::stable_sort(fan.edges.begin(), fan.edges.end(),
                         [](const EdgeInfo& a, const EdgeInfo& b) { return a.angle < b.angle; });
        fans.Push(std::move(fan));
    }
}

void PruneEdgeFans(GS::Array<RadiusEdge>& fans)
{
    // An edge stays while some fan at its far end holds an edge of its number,
    // and a fan while it holds two edges. Each edge dropped has the edges of
    // its number looked at again, and a fan left with one edge drops it: what
    // is left is what repeated passes over every fan leave, since a drop never
    // makes another edge or fan stay.
    const EdgesByNumber byNumber(fans);
    std::vector<std::size_t> firstId(fans.GetSize() + 1, 0);  // edge ids: fan by fan, in position order
    for (USize f = 0; f < fans.GetSize(); ++f)
        firstId[f + 1] = firstId[f] + fans[f].edges.GetSize();
    const auto idOf = [&](const EdgesByNumber::Place& place) { return firstId[place.fan] + place.position; };
    std::vector<std::uint32_t> fanOfId(firstId.back());
    std::vector<std::uint32_t> edgesLeft(fans.GetSize());
    for (USize f = 0; f < fans.GetSize(); ++f) {
        std::fill(fanOfId.begin() + std::ptrdiff_t(firstId[f]), fanOfId.begin() + std::ptrdiff_t(firstId[f + 1]), f);
        edgesLeft[f] = std::uint32_t(fans[f].edges.GetSize());
    }
    std::vector<char> kept(firstId.back(), 1);
    const auto edgeOf = [&](std::size_t id) -> const EdgeInfo& {
        return fans[fanOfId[id]].edges[USize(id - firstId[fanOfId[id]])];
    };
    const auto held = [&](std::size_t id) {
        const EdgeInfo& e = edgeOf(id);
        const auto [first, last] = byNumber.Run(e.number);
        for (std::size_t k = first; k < last; ++k)
            if (kept[idOf(byNumber[k])] && ArePointsEqual(fans[byNumber[k].fan].point, e.end))
                return true;
        return false;
    };
    std::vector<std::size_t> toLook(firstId.back());
    for (std::size_t id = 0; id < toLook.size(); ++id)
        toLook[id] = toLook.size() - 1 - id;
    while (!toLook.empty()) {
        const std::size_t id = toLook.back();
        toLook.pop_back();
        const std::uint32_t f = fanOfId[id];
        if (!kept[id] || (edgesLeft[f] >= 2 && held(id)))
            continue;
        kept[id] = 0;
        const auto [first, last] = byNumber.Run(edgeOf(id).number);
        for (std::size_t k = first; k < last; ++k)
            if (kept[idOf(byNumber[k])])
                toLook.push_back(idOf(byNumber[k]));
        if (--edgesLeft[f] == 1)
            for (std::size_t other = firstId[f]; other < firstId[f + 1]; ++other)
                if (kept[other])
                    toLook.push_back(other);
    }
    std::vector<RadiusEdge>& list = fans.Std();
    std::size_t keptFans = 0;
    for (std::size_t f = 0; f < list.size(); ++f) {
        if (edgesLeft[f] < 2)
            continue;
        std::vector<EdgeInfo>& edges = list[f].edges.Std();
        std::size_t keptEdges = 0;
        for (std::size_t p = 0; p < edges.size(); ++p)
            if (kept[firstId[f] + p])
                edges[keptEdges++] = edges[p];
        edges.resize(keptEdges);
        if (keptFans != f)
            list[keptFans] = std::move(list[f]);
        ++keptFans;
    }
    list.resize(keptFans);
}

void TraceRegions(GS::Array<Poly>& regions, GS::Array<RadiusEdge>& fans)
{
    const EdgesByNumber byNumber(fans);
    std::unordered_set<std::string> keys;
    for (USize i = 0; i < fans.GetSize(); ++i) {
        for (USize j = 0; j < fans[i].edges.GetSize(); ++j) {
            Poly loop;
            loop.points.Push(fans[i].point);
            if (!fans[i].edges[j].used)
                TraceRegionLoop(fans, byNumber, i, j, loop, i);
            if (loop.points.GetSize() < 2)
                continue;
            const API_Coord centroid = PolygonCentroid(loop.points);
            loop.centroidX = centroid.x;
            loop.centroidY = centroid.y;
            loop.area = PolygonArea(loop.points);
            if (keys.insert(RegionKey(loop)).second)
                regions.Push(std::move(loop));
        }
    }
}

void FindRegions(const GS::Array<API_Coord>& points, GS::Array<EdgeInfo>& edges, GS::Array<Poly>& regions)
{
    GS::Array<RadiusEdge> fans;
    BuildEdgeFans(edges, points, fans);
    PruneEdgeFans(fans);
    TraceRegions(regions, fans);
}
