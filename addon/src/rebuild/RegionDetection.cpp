#include "rebuild/RegionDetection.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "geometry/GeometryLibrary.hpp"
#include "rebuild/detail/PointCells.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double PointTolerance = 2e-4;
constexpr double TwoPi = 2.0 * Pi;

// The fans holding each edge number, in fan order.
using NumberFans = std::unordered_map<Int32, std::vector<USize>>;

NumberFans FansByNumber(const GS::Array<RadiusEdge>& fans)
{
    NumberFans byNumber;
    for (USize f = 0; f < fans.GetSize(); ++f)
        for (const EdgeInfo& e : fans[f].edges) {
            std::vector<USize>& list = byNumber[e.number];
            if (list.empty() || list.back() != f)
                list.push_back(f);
        }
    return byNumber;
}

// Position of the first edge with that number in the fan; -1 when none.
Int32 EdgePosition(const RadiusEdge& fan, Int32 number)
{
    for (USize i = 0; i < fan.edges.GetSize(); ++i)
        if (fan.edges[i].number == number)
            return Int32(i);
    return -1;
}

// The first fan whose point equals `at` and which holds an edge with that number.
bool FindFan(const GS::Array<RadiusEdge>& fans, const NumberFans& byNumber, const API_Coord& at, Int32 number, USize& fan,
             Int32& position)
{
    const auto found = byNumber.find(number);
    if (found == byNumber.end())
        return false;
    for (USize f : found->second) {
        if (f >= fans.GetSize() || !ArePointsEqual(fans[f].point, at))
            continue;
        const Int32 p = EdgePosition(fans[f], number);
        if (p < 0)
            continue;
        fan = f;
        position = p;
        return true;
    }
    return false;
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
void TraceRegionLoop(GS::Array<RadiusEdge>& fans, const NumberFans& byNumber, USize fanIndex, USize edgeIndex, Poly& region,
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

void RemoveDuplicateEdges(GS::Array<EdgeInfo>& edges)
{
    // Candidates come from a grid of begin points; the earlier edge of a
    // repeat is the one kept, as a pairwise scan in list order keeps it.
    std::vector<EdgeInfo>& list = edges.Std();
    rebuild_detail::PointCells cells(PointTolerance);
    std::vector<EdgeInfo> kept;
    kept.reserve(list.size());
    for (const EdgeInfo& e : list) {
        bool repeat = false;
        const auto check = [&](std::size_t k) {
            const EdgeInfo& earlier = kept[k];
            if ((ArePointsEqual(e.begin, earlier.begin) && ArePointsEqual(e.end, earlier.end)) ||
                (ArePointsEqual(e.begin, earlier.end) && ArePointsEqual(e.end, earlier.begin)))
                repeat = true;
        };
        cells.ForNear(e.begin, check);
        if (repeat)
            continue;
        cells.Add(e.begin, kept.size());
        cells.Add(e.end, kept.size());
        kept.push_back(e);
    }
    list.swap(kept);
}

void BuildEdgeFans(GS::Array<EdgeInfo>& edges, const GS::Array<API_Coord>& points, GS::Array<RadiusEdge>& fans)
{
    // Both ends of every edge are indexed once; reversing an edge keeps its two positions.
    rebuild_detail::PointCells cells(PointTolerance);
    for (USize i = 0; i < edges.GetSize(); ++i) {
        cells.Add(edges[i].begin, i);
        cells.Add(edges[i].end, i);
    }
    std::vector<std::size_t> candidates;
    for (const API_Coord& point : points) {
        candidates.clear();
        cells.ForNear(point, [&](std::size_t i) { candidates.push_back(i); });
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
    for (bool changed = true; changed;) {
        changed = false;
        const NumberFans byNumber = FansByNumber(fans);
        for (RadiusEdge& fan : fans) {
            GS::Array<EdgeInfo> kept;
            for (const EdgeInfo& e : fan.edges) {
                USize f = 0;
                Int32 c = -1;
                if (FindFan(fans, byNumber, e.end, e.number, f, c))
                    kept.Push(e);
                else
                    changed = true;
            }
            fan.edges = std::move(kept);
        }
        std::vector<RadiusEdge>& list = fans.Std();
        const std::size_t before = list.size();
        list.erase(std::remove_if(list.begin(), list.end(), [](const RadiusEdge& f) { return f.edges.GetSize() < 2; }),
                   list.end());
        if (list.size() != before)
            changed = true;
    }
}

void TraceRegions(GS::Array<Poly>& regions, GS::Array<RadiusEdge>& fans)
{
    const NumberFans byNumber = FansByNumber(fans);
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
