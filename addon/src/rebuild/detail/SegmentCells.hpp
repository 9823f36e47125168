// A hash grid of segment boxes, for finding the segments a point may lie on or
// touch: each segment is stored in every cell its widened box covers, or in a
// list checked for every query when its box covers too many cells.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "APIdefs_Base.h"

namespace rebuild_detail {

// The widening of a segment's box that holds every point IsPointOnSegment
// finds on it or at its ends: the point tolerance, and the angle tolerance of
// a point on a segment over the segment's length.
inline double OnSegmentReach(const API_Coord& a, const API_Coord& b)
{
    return 2e-4 + 1e-5 * (std::hypot(a.x - b.x, a.y - b.y) + 1.0) + 1e-9;
}

class SegmentCells {
public:
    explicit SegmentCells(double cell) : cell(cell) {}

    // Makes room for about this many cells at once.
    void Reserve(std::size_t cellCount) { cells.reserve(cellCount); }

    // Stores the segment's box widened by `widen`; a box with a coordinate
    // that is not finite is not stored (no point lies on such a segment).
    void Add(const API_Coord& a, const API_Coord& b, double widen, std::size_t item)
    {
        const Box box{std::min(a.x, b.x) - widen, std::min(a.y, b.y) - widen, std::max(a.x, b.x) + widen,
                      std::max(a.y, b.y) + widen, item};
        if (!(std::isfinite(box.xMin) && std::isfinite(box.yMin) && std::isfinite(box.xMax) && std::isfinite(box.yMax)))
            return;
        const double xCells = std::floor(box.xMax / cell) - std::floor(box.xMin / cell) + 1.0;
        const double yCells = std::floor(box.yMax / cell) - std::floor(box.yMin / cell) + 1.0;
        if (xCells * yCells > MaxCellsPerBox) {
            wide.push_back(box);
            return;
        }
        for (std::int64_t x = Cell(box.xMin); x <= Cell(box.xMax); ++x)
            for (std::int64_t y = Cell(box.yMin); y <= Cell(box.yMax); ++y)
                cells[Key(x, y)].push_back(box);
    }

    // Appends the items whose widened box holds p, each once, in no order.
    void Containing(const API_Coord& p, std::vector<std::size_t>& out) const
    {
        if (!(std::isfinite(p.x) && std::isfinite(p.y)))
            return;
        const auto found = cells.find(Key(Cell(p.x), Cell(p.y)));
        if (found != cells.end())
            for (const Box& b : found->second)
                if (b.Holds(p))
                    out.push_back(b.item);
        for (const Box& b : wide)
            if (b.Holds(p))
                out.push_back(b.item);
    }

private:
    static constexpr double MaxCellsPerBox = 4096.0;

    struct Box {
        double xMin, yMin, xMax, yMax;
        std::size_t item;
        bool Holds(const API_Coord& p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    };

    std::int64_t Cell(double v) const { return std::int64_t(std::max(-1e15, std::min(1e15, std::floor(v / cell)))); }
    static std::uint64_t Key(std::int64_t x, std::int64_t y)
    {
        return (std::uint64_t(x) * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(y) + 0x632BE59BD9B4E019ull + (std::uint64_t(x) << 6));
    }

    double cell;
    std::unordered_map<std::uint64_t, std::vector<Box>> cells;
    std::vector<Box> wide;
};

}  // namespace rebuild_detail
