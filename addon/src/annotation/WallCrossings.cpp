// The walls whose reference lines cross: the walls' boxes filed in a grid of
// cells about a wall long, each wall compared with those sharing a cell.
#include "annotation/WallCrossings.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Box {
    double minX, minY, maxX, maxY;
};

Box BoxOf(const WallMark& mark)
{
    return {std::min(mark.begC.x, mark.endC.x), std::min(mark.begC.y, mark.endC.y), std::max(mark.begC.x, mark.endC.x),
            std::max(mark.begC.y, mark.endC.y)};
}

bool Finite(const Box& b) { return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY); }

class Grid {
public:
    explicit Grid(const std::vector<Box>& boxes)
    {
        bool any = false;
        double extent = 0.0;
        for (const Box& b : boxes) {
            if (!Finite(b)) continue;
            lo = any ? Box{std::min(lo.minX, b.minX), std::min(lo.minY, b.minY), std::max(lo.maxX, b.maxX), std::max(lo.maxY, b.maxY)} : b;
            any = true;
            extent += std::max(b.maxX - b.minX, b.maxY - b.minY);
        }
        if (!any) return;
        // Cells about as large as a wall, and not many more cells than walls.
        const double width = lo.maxX - lo.minX, height = lo.maxY - lo.minY;
        if (!std::isfinite(width) || !std::isfinite(height)) {
            columns = rows = 1;   // one cell: beyond the range of doubles every wall is compared with every other
            cells.resize(1);
            return;
        }
        double cell = std::max(extent / double(boxes.size()), 1e-9);
        const double cap = 4.0 * double(boxes.size()) + 16.0;
        while ((width / cell + 1.0) * (height / cell + 1.0) > cap) cell *= 2.0;
        size = cell;
        columns = long(width / cell) + 1;
        rows = long(height / cell) + 1;
        cells.resize(std::size_t(columns * rows));
    }

    // Calls `visit` with every cell the box covers.
    template <typename Visit>
    void Cells(const Box& b, Visit visit)
    {
        const long c0 = Column(b.minX), c1 = Column(b.maxX), r0 = Row(b.minY), r1 = Row(b.maxY);
        for (long r = r0; r <= r1; ++r)
            for (long c = c0; c <= c1; ++c) visit(cells[std::size_t(r * columns + c)]);
    }

private:
    long Column(double x) const { return Index((x - lo.minX) / size, columns); }
    long Row(double y) const { return Index((y - lo.minY) / size, rows); }
    // Clamped before the conversion: a difference may overflow to infinity.
    static long Index(double cellsIn, long count) { return cellsIn < 0.0 ? 0 : cellsIn >= double(count) ? count - 1 : long(cellsIn); }

    Box lo{0.0, 0.0, 0.0, 0.0};
    double size = 1.0;
    long columns = 0, rows = 0;
    std::vector<std::vector<USize>> cells;
};

}  // namespace

void FindWallCrossings(GS::Array<WallMark>& marks)
{
    const USize n = marks.GetSize();
    std::vector<Box> boxes;
    boxes.reserve(n);
    for (USize k = 0; k < n; ++k) boxes.push_back(BoxOf(marks[k]));
    // A wall with an endless or undefined coordinate is compared with every other.
    std::vector<USize> unbounded;
    Grid grid(boxes);
    for (USize k = 0; k < n; ++k) {
        if (Finite(boxes[k]))
            grid.Cells(boxes[k], [k](std::vector<USize>& cell) { cell.push_back(k); });
        else
            unbounded.push_back(k);
    }
    std::vector<USize> candidates;
    for (USize k = 0; k < n; ++k) {
        candidates.clear();
        if (Finite(boxes[k])) {
            grid.Cells(boxes[k], [&](const std::vector<USize>& cell) { candidates.insert(candidates.end(), cell.begin(), cell.end()); });
            candidates.insert(candidates.end(), unbounded.begin(), unbounded.end());
        } else {
            for (USize m = 0; m < n; ++m) candidates.push_back(m);
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        WallMark& mark = marks[k];
        for (USize m : candidates) {
            API_Coord crossing{};
            if (m != k && Auto_Marking::GetSegmentCrossing(mark.begC, mark.endC, marks[m].begC, marks[m].endC, crossing)) {
                mark.crossIndices.Push(Int32(m));
                mark.crossPoints.Push(crossing);
            }
        }
    }
}
