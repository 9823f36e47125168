#include "rebuild/SlabRegions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numeric>
#include <string>
#include <unordered_set>
#include <vector>

#include "geometry/GeometryLibrary.hpp"

namespace {

// Edges by the grid cells their boxes cover, for finding the edges that may
// cross one: the edges of every cell in one list, cell by cell and in list
// order within a cell. A cell's run is found through a table of cell starts
// when the cells in use span no more than a few per entry, else through a
// search of the sorted cell keys. An edge whose box covers too many cells is
// kept aside and offered to every query.
class SegmentCells {
public:
    SegmentCells(const GS::Array<EdgeInfo>& edges, double cell) : cell(cell), edgeCount(edges.GetSize())
    {
        struct Entry {
            std::int64_t x, y;
            USize edge;
        };
        std::vector<Entry> entries;
        for (USize i = 0; i < edges.GetSize(); ++i) {
            const Range r = RangeOf(edges[i]);
            if (IsWide(r)) {
                wide.push_back(i);
                continue;
            }
            for (std::int64_t x = r.x0; x <= r.x1; ++x)
                for (std::int64_t y = r.y0; y <= r.y1; ++y)
                    entries.push_back(Entry{x, y, i});
        }
        if (entries.empty())
            return;
        x0 = y0 = std::numeric_limits<std::int64_t>::max();
        std::int64_t x1 = std::numeric_limits<std::int64_t>::min(), y1 = x1;
        for (const Entry& e : entries) {
            x0 = std::min(x0, e.x);
            y0 = std::min(y0, e.y);
            x1 = std::max(x1, e.x);
            y1 = std::max(y1, e.y);
        }
        items.resize(entries.size());
        columns = x1 - x0 + 1;
        rows = y1 - y0 + 1;
        if (double(columns) * double(rows) <= 4.0 * double(entries.size()) + 1024.0) {
            // A counting sort into the table's cells; the edges come in list order.
            starts.assign(std::size_t(columns * rows) + 1, 0);
            for (const Entry& e : entries)
                ++starts[TableCell(e.x, e.y) + 1];
            for (std::size_t c = 1; c < starts.size(); ++c)
                starts[c] += starts[c - 1];
            std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
            for (const Entry& e : entries)
                items[next[TableCell(e.x, e.y)]++] = e.edge;
            return;
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        keys.reserve(entries.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            keys.push_back({entries[k].x, entries[k].y});
            items[k] = entries[k].edge;
        }
    }

    // Candidate edges for one edge, each once, in list order.
    void Candidates(const EdgeInfo& edge, std::vector<USize>& out) const
    {
        const Range r = RangeOf(edge);
        if (IsWide(r)) {
            // Every edge: those in cells and the other wide ones, which cross it too.
            out.resize(edgeCount);
            std::iota(out.begin(), out.end(), USize(0));
            return;
        }
        out.assign(wide.begin(), wide.end());
        for (std::int64_t x = r.x0; x <= r.x1; ++x)
            for (std::int64_t y = r.y0; y <= r.y1; ++y) {
                const auto [first, last] = Run(x, y);
                out.insert(out.end(), items.begin() + std::ptrdiff_t(first), items.begin() + std::ptrdiff_t(last));
            }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    struct Range {
        std::int64_t x0, y0, x1, y1;
    };
    static bool IsWide(const Range& r) { return double(r.x1 - r.x0 + 1) * double(r.y1 - r.y0 + 1) > 4096.0; }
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
    std::size_t TableCell(std::int64_t x, std::int64_t y) const { return std::size_t((x - x0) * rows + (y - y0)); }
    // The run [first, last) of items in the cell.
    std::pair<std::size_t, std::size_t> Run(std::int64_t x, std::int64_t y) const
    {
        if (!starts.empty()) {
            if (x < x0 || y < y0 || x - x0 >= columns || y - y0 >= rows)
                return {0, 0};
            return {starts[TableCell(x, y)], starts[TableCell(x, y) + 1]};
        }
        const std::pair<std::int64_t, std::int64_t> key{x, y};
        const auto [first, last] = std::equal_range(keys.begin(), keys.end(), key);
        return {std::size_t(first - keys.begin()), std::size_t(last - keys.begin())};
    }

    double cell;
    std::vector<USize> items;                                 // the edges, cell by cell
    std::vector<std::size_t> starts;                          // the table: run of each cell, and the end
    std::vector<std::pair<std::int64_t, std::int64_t>> keys;  // or the cell of each item
    std::int64_t x0 = 0, y0 = 0, columns = 0, rows = 0;
    USize edgeCount;          // the edges, in cells or not
    std::vector<USize> wide;  // the edges in no cell, in list order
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
