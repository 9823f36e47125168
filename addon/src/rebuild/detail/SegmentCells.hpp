// A hash grid of segment boxes, for finding the segments a point may lie on or
// touch: each segment is stored in every cell its widened box covers, or in a
// list checked for every query when its box covers too many cells. Where the
// points are few and known at once and the segments many, the points go into a
// point grid instead and each segment's box is sought in it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "APIdefs_Base.h"
#include "geometry/PointGrid.hpp"
#include "rebuild/detail/KeyedLists.hpp"

namespace rebuild_detail {

// The widening of a segment's box that holds every point IsPointOnSegment
// finds on it or at its ends: the point tolerance, and the angle tolerance of
// a point on a segment over the segment's length.
inline double OnSegmentReach(const API_Coord& a, const API_Coord& b)
{
    return 2e-4 + 1e-5 * (std::hypot(a.x - b.x, a.y - b.y) + 1.0) + 1e-9;
}

// A segment's box widened by `widen`, with its item.
struct SegmentBox {
    double xMin, yMin, xMax, yMax;
    std::size_t item;

    SegmentBox(const API_Coord& a, const API_Coord& b, double widen, std::size_t item)
        : xMin(std::min(a.x, b.x) - widen),
          yMin(std::min(a.y, b.y) - widen),
          xMax(std::max(a.x, b.x) + widen),
          yMax(std::max(a.y, b.y) + widen),
          item(item)
    {
    }
    bool IsFinite() const { return std::isfinite(xMin) && std::isfinite(yMin) && std::isfinite(xMax) && std::isfinite(yMax); }
    bool Holds(const API_Coord& p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};

// The couples (point, item) of the points and the boxes that hold them, by
// point and then by item, each once; a box with a coordinate that is not
// finite holds no point.
inline std::vector<std::pair<std::size_t, std::size_t>> BoxesHoldingPoints(const std::vector<API_Coord>& points,
                                                                           const std::vector<SegmentBox>& boxes)
{
    std::vector<std::pair<std::size_t, std::size_t>> couples;
    const PointGrid grid(points, 2.0);
    for (const SegmentBox& box : boxes) {
        if (!box.IsFinite())
            continue;
        grid.ForEachInBox(box.xMin, box.yMin, box.xMax, box.yMax, [&](Int32 id) {
            if (box.Holds(points[std::size_t(id)]))
                couples.emplace_back(std::size_t(id), box.item);
        });
    }
    std::sort(couples.begin(), couples.end());
    couples.erase(std::unique(couples.begin(), couples.end()), couples.end());
    return couples;
}

class SegmentCells {
public:
    explicit SegmentCells(double cell) : cell(cell) {}

    // Stores the segment's box widened by `widen`; a box with a coordinate
    // that is not finite is not stored (no point lies on such a segment).
    void Add(const API_Coord& a, const API_Coord& b, double widen, std::size_t item) { Add(Box(a, b, widen, item)); }
    void Add(const SegmentBox& box)
    {
        if (!box.IsFinite())
            return;
        const double xCells = std::floor(box.xMax / cell) - std::floor(box.xMin / cell) + 1.0;
        const double yCells = std::floor(box.yMax / cell) - std::floor(box.yMin / cell) + 1.0;
        if (xCells * yCells > MaxCellsPerBox) {
            wide.push_back(box);
            return;
        }
        boxes.push_back(box);
        for (std::int64_t x = Cell(box.xMin); x <= Cell(box.xMax); ++x)
            for (std::int64_t y = Cell(box.yMin); y <= Cell(box.yMax); ++y) {
                cells.Add(Key(x, y), inCells.size());
                inCells.push_back(boxes.size() - 1);
            }
    }

    // Appends the items whose widened box holds p, each once, in no order.
    void Containing(const API_Coord& p, std::vector<std::size_t>& out) const
    {
        if (!(std::isfinite(p.x) && std::isfinite(p.y)))
            return;
        cells.ForEachIn(Key(Cell(p.x), Cell(p.y)), [&](std::size_t entry) {
            const Box& b = boxes[inCells[entry]];
            if (b.Holds(p))
                out.push_back(b.item);
        });
        for (const Box& b : wide)
            if (b.Holds(p))
                out.push_back(b.item);
    }

private:
    static constexpr double MaxCellsPerBox = 4096.0;

    using Box = SegmentBox;

    std::int64_t Cell(double v) const { return std::int64_t(std::max(-1e15, std::min(1e15, std::floor(v / cell)))); }
    static std::uint64_t Key(std::int64_t x, std::int64_t y)
    {
        return (std::uint64_t(x) * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(y) + 0x632BE59BD9B4E019ull + (std::uint64_t(x) << 6));
    }

    double cell;
    std::vector<Box> boxes;            // the stored boxes but the wide ones
    std::vector<std::size_t> inCells;  // the box of each entry of a cell's list
    KeyedLists cells;                  // each cell's entries
    std::vector<Box> wide;
};

}  // namespace rebuild_detail
