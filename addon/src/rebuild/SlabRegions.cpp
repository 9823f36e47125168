#include "rebuild/SlabRegions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "geometry/GeometryLibrary.hpp"

namespace {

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

}  // namespace

void SortPointsAlongEdge(GS::Array<API_Coord>& points, const API_Coord& begin, const API_Coord& end)
{
    const API_Coord d = UnitDirection(begin, end);
    std::stable_sort(points.begin(), points.end(), [&](const API_Coord& a, const API_Coord& b) {
        return (a.x - begin.x) * d.x + (a.y - begin.y) * d.y < (b.x - begin.x) * d.x + (b.y - begin.y) * d.y;
    });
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

GS::Array<Poly> FindSlabRegions(EdgeGraph& graph, Int32 nextNumber)
{
    CutEdgesAtCrossings(graph, nextNumber);
    GS::Array<Poly> regions;
    FindRegions(graph.Points(), graph.Edges(), regions);
    return regions;
}
