/*
 * Builds a grid of cell levels over an area, each level's cells four times wider than the last, up
 * to one cell covering all of it. Add puts a box's id on the single level where the box is at most
 * four cells wide. There it links one entry into every cell the box spans. Each cell holds the
 * index of its newest entry in `heads`. Each entry keeps the cell's previous head, so the entries
 * of a cell form a list, newest first. Heads of a level are allocated only when a box first lands
 * there.
 */
#include "BoxCells.hpp"

#include <algorithm>
#include <cmath>

namespace driver {

BoxCells::BoxCells(const CellBox& area, double cell, std::size_t ids) : originX(area.minX), originY(area.minY), seen(ids, 0u)
{
    const double acrossX = area.maxX - area.minX, acrossY = area.maxY - area.minY, across = std::max(acrossX, acrossY);
    // A non-finite extent or origin leaves a single empty level at origin 0, so Add still finds a
    // level to use.
    if (!std::isfinite(across) || !std::isfinite(originX) || !std::isfinite(originY)) {
        originX = originY = 0.0;
        levels.push_back(Level{});
        return;
    }
    // A cell that is not positive, is not finite, or would put more than MaxSide cells along the
    // longer side becomes that side divided by MaxSide; an area of zero size gets cell 1.
    if (!(cell > 0.0) || !std::isfinite(cell) || across / cell > double(MaxSide))
        cell = across > 0.0 ? across / double(MaxSide) : 1.0;
    // Level by level, cells four times wider, up to the one cell that covers the area.
    for (;;) {
        Level level;
        level.cell = cell;
        level.perCell = 1.0 / cell;
        // ceil so the cells cover the whole extent; at least 1 so a side of zero width still has
        // one cell.
        level.sideX = std::max<std::size_t>(1, std::size_t(std::ceil(acrossX / cell)));
        level.sideY = std::max<std::size_t>(1, std::size_t(std::ceil(acrossY / cell)));
        levels.push_back(level);
        if (level.sideX == 1 && level.sideY == 1)
            break;
        cell *= 4.0;
    }
}

std::size_t BoxCells::IndexAlong(double at, double from, double perCell, std::size_t side)
{
    const double index = (at - from) * perCell;
    // !(index > 0) also catches negatives and NaN and sends them to cell 0; past the last cell the
    // index clamps to side-1, so a box partly outside the area lands on the edge cells.
    if (!(index > 0.0))
        return 0;
    return index >= double(side - 1) ? side - 1 : std::size_t(index);  // whole cells: the fraction left off
}

BoxCells::Span BoxCells::SpanOf(const Level& level, const CellBox& box) const
{
    return Span{
        IndexAlong(box.minX, originX, level.perCell, level.sideX), IndexAlong(box.maxX, originX, level.perCell, level.sideX),
        IndexAlong(box.minY, originY, level.perCell, level.sideY), IndexAlong(box.maxY, originY, level.perCell, level.sideY)};
}

void BoxCells::Add(std::uint32_t id, const CellBox& box)
{
    // The first level whose cells are a quarter as wide as the box: it stands in at most five a side there.
    const double size = std::max(box.maxX - box.minX, box.maxY - box.minY);
    std::size_t l = 0;
    // Example with level cells 1, 4, 16 and a box 10 wide: 10 <= 4 fails, 10 <= 16 holds, so l is
    // 1. A NaN size never passes, so the box goes to the last level.
    while (l + 1 < levels.size() && !(size <= 4.0 * levels[l].cell))
        ++l;
    Level& level = levels[l];
    if (level.heads.empty())
        level.heads.assign(level.sideX * level.sideY, None);
    const Span span = SpanOf(level, box);
    for (std::size_t y = span.fromY; y <= span.toY; ++y) {
        for (std::size_t x = span.fromX; x <= span.toX; ++x) {
            std::uint32_t& head = level.heads[y * level.sideX + x];
            // The entry takes the old head as its link, then becomes the new head; the same id is
            // stored once per spanned cell.
            entries.push_back(Entry{id, head});
            head = std::uint32_t(entries.size() - 1);
        }
    }
}

}  // namespace driver
