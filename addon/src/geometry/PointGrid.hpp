// A uniform grid over a set of points, for finding the points that lie in a
// box without visiting the others. Points with a coordinate that is not finite
// (or too large to place) are kept aside and offered to every query.
//
// The points are stored in cell order with their coordinates, so that a query
// reads its cells' points in one run of memory. When the grid has no more
// cells than a few per point, each cell's run is found through a table of
// cell starts, the cells being widened a little where that keeps the table
// small; otherwise through a search of the sorted cell keys.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "APIdefs_Base.h"

class PointGrid {
public:
    PointGrid(const std::vector<API_Coord>& points, double cellSize);
    // A grid whose queries give ids[k] for points[k] (the lists as long as each other).
    PointGrid(const std::vector<API_Coord>& points, const std::vector<Int32>& ids, double cellSize);

    // Calls visit(id) for every point inside the closed box, ids being
    // positions in the list the grid was built from unless given, and for
    // every point kept aside. The order of the calls is unspecified.
    template <typename Visit>
    void ForEachInBox(double xMin, double yMin, double xMax, double yMax, Visit&& visit) const
    {
        for (Int32 id : unplaced)
            visit(id);
        if (entryCount == 0 || !(xMin <= xMax) || !(yMin <= yMax))
            return;
        if (xMax < bounds.xMin || xMin > bounds.xMax || yMax < bounds.yMin || yMin > bounds.yMax)
            return;
        const std::int64_t ix0 = CellX(xMin), ix1 = CellX(xMax), iy0 = CellY(yMin), iy1 = CellY(yMax);
        auto visitIfInside = [&](const Entry& entry) {
            if (entry.x >= xMin && entry.x <= xMax && entry.y >= yMin && entry.y <= yMax)
                visit(entry.id);
        };
        if (double(ix1 - ix0 + 1) * double(iy1 - iy0 + 1) > double(entryCount)) {
            for (std::size_t k = 0; k < entryCount; ++k)
                visitIfInside(entries[k]);
            return;
        }
        for (std::int64_t ix = ix0; ix <= ix1; ++ix) {
            const Entry* end = nullptr;
            for (const Entry* e = ColumnRun(ix, iy0, iy1, end); e != end; ++e)
                visitIfInside(*e);
        }
    }

private:
    struct Entry {
        double x, y;
        Int32 id;
    };

    std::int64_t CellX(double x) const;
    std::int64_t CellY(double y) const;
    static std::int64_t Key(std::int64_t ix, std::int64_t iy) { return (ix << 32) | iy; }
    // The entries of the cells (ix, iy0 .. iy1): the run [begin, end).
    const Entry* ColumnRun(std::int64_t ix, std::int64_t iy0, std::int64_t iy1, const Entry*& end) const;

    std::unique_ptr<Entry[]> entries;  // in cell order: by column, then by row
    std::size_t entryCount = 0;
    std::vector<std::uint32_t> starts;  // the first entry of each cell, and the end: a table of every cell
    std::vector<std::int64_t> keys;     // or the cell key of each entry, when the table would be too large
    std::int64_t rows = 0;
    std::vector<Int32> unplaced;
    API_Box bounds{};
    double cell = 1.0;
};
