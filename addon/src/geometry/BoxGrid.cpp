/*
 * Files box positions in a uniform grid over the bounds of the finite boxes, each box in every
 * cell it overlaps; boxes with a non-finite coordinate are kept aside in unbounded. Candidates
 * visits only the cells the query covers and keeps the boxes that truly overlap. It then adds
 * every unbounded box and sorts away duplicates.
 */
#include "geometry/BoxGrid.hpp"

#include <algorithm>
#include <cmath>

bool IsFiniteBox(const API_Box& b)
{
    return std::isfinite(b.xMin) && std::isfinite(b.yMin) && std::isfinite(b.xMax) && std::isfinite(b.yMax);
}

BoxGrid::BoxGrid(std::vector<API_Box> list) : boxes(std::move(list))
{
    bool any = false;
    double extent = 0.0;
    for (USize k = 0; k < boxes.size(); ++k) {
        const API_Box& b = boxes[k];
        if (!IsFiniteBox(b)) {
            unbounded.push_back(k);
            continue;
        }
        bounds = any ? API_Box{std::min(bounds.xMin, b.xMin), std::min(bounds.yMin, b.yMin), std::max(bounds.xMax, b.xMax),
                               std::max(bounds.yMax, b.yMax)}
                     : b;
        any = true;
        extent += std::max(b.xMax - b.xMin, b.yMax - b.yMin);
    }
    // With no finite box, columns and rows stay 0 and cells stays empty, which Candidates checks
    // before it uses the grid.
    if (!any)
        return;
    // Cells about as large as a box, and not many more cells than boxes.
    const double width = bounds.xMax - bounds.xMin, height = bounds.yMax - bounds.yMin;
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(extent)) {
        columns = rows = 1;  // one cell: beyond the range of doubles every box is compared with every other
    } else {
        // Starts at the mean of each box's larger side and doubles until the cell count fits the
        // cap. Ten boxes of extent 10 over 100 by 100 give cap 56: cell 10 needs 121 cells, cell
        // 20 needs 36, so the grid is 6 by 6.
        double cell = std::max(extent / double(boxes.size()), 1e-9);
        const double cap = 4.0 * double(boxes.size()) + 16.0;
        while ((width / cell + 1.0) * (height / cell + 1.0) > cap)
            cell *= 2.0;
        size = cell;
        columns = long(width / cell) + 1;
        rows = long(height / cell) + 1;
    }
    cells.resize(std::size_t(columns * rows));
    for (USize k = 0; k < boxes.size(); ++k)
        if (IsFiniteBox(boxes[k]))
            ForEachCell(boxes[k], [&](std::size_t cell) { cells[cell].push_back(k); });
}

// Clamped before the conversion: a difference may overflow to infinity.
namespace {
long CellIndex(double cellsIn, long count) { return cellsIn < 0.0 ? 0 : cellsIn >= double(count) ? count - 1 : long(cellsIn); }
}  // namespace

long BoxGrid::Column(double x) const { return CellIndex((x - bounds.xMin) / size, columns); }
long BoxGrid::Row(double y) const { return CellIndex((y - bounds.yMin) / size, rows); }

template <typename Visit>
void BoxGrid::ForEachCell(const API_Box& b, Visit visit) const
{
    const long c0 = Column(b.xMin), c1 = Column(b.xMax), r0 = Row(b.yMin), r1 = Row(b.yMax);
    for (long r = r0; r <= r1; ++r)
        for (long c = c0; c <= c1; ++c)
            visit(std::size_t(r * columns + c));
}

void BoxGrid::Candidates(const API_Box& box, std::vector<USize>& found) const
{
    found.clear();
    // A query that is inverted or holds NaN fails these comparisons and gets every position.
    if (!IsFiniteBox(box) || !(box.xMin <= box.xMax) || !(box.yMin <= box.yMax)) {
        for (USize k = 0; k < boxes.size(); ++k)
            found.push_back(k);
        return;
    }
    if (!cells.empty() && box.xMax >= bounds.xMin && box.xMin <= bounds.xMax && box.yMax >= bounds.yMin &&
        box.yMin <= bounds.yMax)
        ForEachCell(box, [&](std::size_t cell) {
            for (USize k : cells[cell]) {
                const API_Box& b = boxes[k];
                // Cells are coarser than boxes, so each filed box is still tested against the
                // closed query box.
                if (b.xMax >= box.xMin && b.xMin <= box.xMax && b.yMax >= box.yMin && b.yMin <= box.yMax)
                    found.push_back(k);
            }
        });
    found.insert(found.end(), unbounded.begin(), unbounded.end());
    // A box spanning several cells is found once per cell; sorting and then unique leave each
    // position once, ascending.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}
