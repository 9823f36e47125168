// A uniform grid over a set of points, for finding the points that lie in a
// box without visiting the others. Points with a coordinate that is not finite
// (or too large to place) are kept aside and offered to every query.
#pragma once

#include <cstdint>
#include <vector>

#include "APIdefs_Base.h"

class PointGrid {
public:
    PointGrid(const std::vector<API_Coord>& points, double cellSize);

    // Calls visit(id) for every point inside the closed box, ids being
    // positions in the list the grid was built from, and for every point kept
    // aside. The order of the calls is unspecified.
    template <typename Visit>
    void ForEachInBox(double xMin, double yMin, double xMax, double yMax, Visit&& visit) const
    {
        for (Int32 id : unplaced)
            visit(id);
        if (entries.empty() || !(xMin <= xMax) || !(yMin <= yMax))
            return;
        if (xMax < bounds.xMin || xMin > bounds.xMax || yMax < bounds.yMin || yMin > bounds.yMax)
            return;
        const std::int64_t ix0 = CellX(xMin), ix1 = CellX(xMax), iy0 = CellY(yMin), iy1 = CellY(yMax);
        auto visitIfInside = [&](const Entry& entry) {
            const API_Coord& p = coordinates[entry.id];
            if (p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax)
                visit(entry.id);
        };
        if (double(ix1 - ix0 + 1) * double(iy1 - iy0 + 1) > double(entries.size())) {
            for (const Entry& entry : entries)
                visitIfInside(entry);
            return;
        }
        for (std::int64_t ix = ix0; ix <= ix1; ++ix) {
            for (auto it = LowerBound(Key(ix, iy0)); it != entries.end() && it->key <= Key(ix, iy1); ++it)
                visitIfInside(*it);
        }
    }

private:
    struct Entry {
        std::int64_t key;
        Int32 id;
    };

    std::int64_t CellX(double x) const;
    std::int64_t CellY(double y) const;
    static std::int64_t Key(std::int64_t ix, std::int64_t iy) { return (ix << 32) | iy; }
    std::vector<Entry>::const_iterator LowerBound(std::int64_t key) const;

    std::vector<API_Coord> coordinates;
    std::vector<Entry> entries;  // sorted by key
    std::vector<Int32> unplaced;
    API_Box bounds{};
    double cell = 1.0;
};
