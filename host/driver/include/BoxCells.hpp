// Boxes looked up by the square cells they reach into: which of many boxes
// may touch a given one, with a bound on what one lookup looks at.
//
// The cells cover an area (a box that reaches out of it stands in its edge
// cells). A box is kept on the level whose cells are about its size: the
// finest cells for most boxes, cells four times wider a level up for larger
// ones, so that it stands in at most five cells a side of its level. A lookup
// looks at the cells the box it is given reaches into on each level that
// holds boxes; it gives up, and says so, where those cells are more than
// MaxCells on a level, or the boxes in them more than MaxVisits.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace driver {

struct CellBox {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};

class BoxCells {
public:
    static constexpr std::size_t MaxSide = 1024;   // finest cells along a side of the area, at the most
    static constexpr std::size_t MaxCells = 512;   // cells a lookup looks at on one level, at the most
    static constexpr std::size_t MaxVisits = 256;  // boxes a lookup looks at, at the most

    // Cells `cell` wide over `area` (wider where the area would be more than
    // MaxSide of them across), for boxes numbered below `ids`.
    BoxCells(const CellBox& area, double cell, std::size_t ids);

    // Adds box `id` (finite). A box added again under its id stands in both
    // places: the caller tells which one is its own.
    void Add(std::uint32_t id, const CellBox& box);

    // Calls `visit(id)` once for each box added that stands in a cell `box`
    // reaches into (those that touch it among them), until it returns false.
    // Returns false where `visit` did, or where the lookup would look at
    // more than its bound: the caller cannot tell what lies there.
    template <typename Visit>
    bool Near(const CellBox& box, Visit visit)
    {
        if (++stamp == 0) {
            std::fill(seen.begin(), seen.end(), 0u);
            stamp = 1;
        }
        std::size_t visits = 0;
        for (Level& level : levels) {
            if (level.heads.empty())
                continue;
            const Span span = SpanOf(level, box);
            if ((span.toX - span.fromX + 1) * (span.toY - span.fromY + 1) > MaxCells)
                return false;
            for (std::size_t y = span.fromY; y <= span.toY; ++y) {
                for (std::size_t x = span.fromX; x <= span.toX; ++x) {
                    for (std::uint32_t e = level.heads[y * level.sideX + x]; e != None; e = entries[e].next) {
                        const std::uint32_t id = entries[e].id;
                        if (seen[id] == stamp)
                            continue;
                        seen[id] = stamp;
                        if (++visits > MaxVisits || !visit(id))
                            return false;
                    }
                }
            }
        }
        return true;
    }

private:
    static constexpr std::uint32_t None = 0xFFFFFFFFu;
    struct Level {
        double cell = 1.0, perCell = 1.0;
        std::size_t sideX = 1, sideY = 1;  // cells along each side
        std::vector<std::uint32_t> heads;  // each cell's last entry, or None; empty until the level holds a box
    };
    struct Entry {
        std::uint32_t id, next;
    };
    struct Span {
        std::size_t fromX, toX, fromY, toY;
    };
    Span SpanOf(const Level& level, const CellBox& box) const;
    static std::size_t IndexAlong(double at, double from, double perCell, std::size_t side);

    double originX = 0.0, originY = 0.0;
    std::vector<Level> levels;
    std::vector<Entry> entries;
    std::vector<std::uint32_t> seen;
    std::uint32_t stamp = 0;
};

}  // namespace driver
