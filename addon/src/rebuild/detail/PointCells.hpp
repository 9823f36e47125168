// A hash grid of points with an item number each, for finding the items whose
// point lies within a tolerance of a query point on both axes. A point with a
// coordinate that is not a number or infinite is near no point: it is not kept,
// and asked for it finds nothing.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "APIdefs_Base.h"

namespace rebuild_detail {

class PointCells {
public:
    explicit PointCells(double tolerance) : cell(tolerance * 4.0), tolerance(tolerance) {}

    void Add(const API_Coord& p, std::size_t item)
    {
        if (std::isfinite(p.x) && std::isfinite(p.y))
            cells[Key(Cell(p.x), Cell(p.y))].push_back(Entry{p, item});
    }

    // Calls visit(item) for each stored point within the tolerance of p on both
    // axes, cell by cell; an item stored at two such points is visited twice.
    template <typename Visit>
    void ForNear(const API_Coord& p, Visit visit) const
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        const std::int64_t cx = Cell(p.x), cy = Cell(p.y);
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto found = cells.find(Key(cx + dx, cy + dy));
                if (found == cells.end())
                    continue;
                for (const Entry& e : found->second)
                    if (std::fabs(e.point.x - p.x) <= tolerance && std::fabs(e.point.y - p.y) <= tolerance)
                        visit(e.item);
            }
    }

private:
    struct Entry {
        API_Coord point;
        std::size_t item;
    };

    // Far coordinates share the outermost cells, so that a cell and its
    // neighbours stay within the integers.
    std::int64_t Cell(double v) const
    {
        constexpr double Outermost = 4.0e18;
        return std::int64_t(std::clamp(std::floor(v / cell), -Outermost, Outermost));
    }
    static std::uint64_t Key(std::int64_t x, std::int64_t y)
    {
        return (std::uint64_t(x) * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(y) + 0x632BE59BD9B4E019ull + (std::uint64_t(x) << 6));
    }

    double cell;
    double tolerance;
    std::unordered_map<std::uint64_t, std::vector<Entry>> cells;
};

}  // namespace rebuild_detail
