#include "geometry/PointGrid.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/detail/VectorMath.hpp"

namespace {

// Coordinates beyond this are kept aside rather than placed in cells.
constexpr double PlaceableMagnitude = 1e15;
// At most this many cells along an axis, so that cell numbers fit the key.
constexpr double MaxCellsPerAxis = 1 << 30;
// A table of cell starts is kept when the grid has at most this many cells per
// placed point (and a few to spare).
constexpr double TableCellsPerPoint = 4.0;
constexpr double TableSpareCells = 1024.0;
// Cells may be widened up to this factor so that such a table can be kept: a
// query then reads a few more points, and finds its cells without a search.
constexpr double MostWidening = 3.0;

bool IsPlaceable(const API_Coord& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= PlaceableMagnitude &&
           std::fabs(p.y) <= PlaceableMagnitude;
}

}  // namespace

PointGrid::PointGrid(const std::vector<API_Coord>& points, double cellSize) : PointGrid(points, {}, cellSize) {}

PointGrid::PointGrid(const std::vector<API_Coord>& points, const std::vector<Int32>& ids, double cellSize)
{
    const auto idOf = [&](Int32 position) { return ids.empty() ? position : ids[std::size_t(position)]; };
    bounds = EmptyBox;
    for (Int32 id = 0; id < Int32(points.size()); ++id) {
        const API_Coord& p = points[id];
        if (!IsPlaceable(p)) {
            unplaced.push_back(idOf(id));
            continue;
        }
        GrowBoxToHold(bounds, p);
    }
    if (unplaced.size() == points.size())
        return;

    const double extent = std::max(bounds.xMax - bounds.xMin, bounds.yMax - bounds.yMin);
    cell = std::max({cellSize, extent / MaxCellsPerAxis, 1e-9});
    const std::size_t placed = points.size() - unplaced.size();
    const double tableCells = TableCellsPerPoint * double(placed) + TableSpareCells;
    const auto cellCount = [&] { return double(CellX(bounds.xMax) + 1) * double(CellY(bounds.yMax) + 1); };
    if (cellCount() > tableCells) {
        // The least cell whose table fits, allowing for a partial cell along each axis.
        const double width = bounds.xMax - bounds.xMin, height = bounds.yMax - bounds.yMin;
        const double half = (width + height) / 2.0;
        const double fitting =
            (1.0 + 1e-9) * (half + std::sqrt(half * half + (tableCells - 1.0) * width * height)) / (tableCells - 1.0);
        const double previous = cell;
        if (fitting <= MostWidening * cell)
            cell = std::max(cell, fitting);
        if (cellCount() > tableCells)
            cell = previous;
    }
    const std::int64_t columns = CellX(bounds.xMax) + 1;
    rows = CellY(bounds.yMax) + 1;
    // Every entry is written below: the list is not zeroed first.
    entries.reset(new Entry[placed]);
    entryCount = placed;
    if (double(columns) * double(rows) <= tableCells) {
        // Counting sort into the table's cells: each cell's count, summed into
        // its end, then the points placed last to first, each cell filling
        // from its end down to its start, so that the ends become the starts.
        starts.assign(std::size_t(columns * rows) + 1, 0);
        std::vector<std::uint32_t> cellOf(points.size());
        for (Int32 id = 0; id < Int32(points.size()); ++id) {
            if (!IsPlaceable(points[id]))
                continue;
            cellOf[std::size_t(id)] = std::uint32_t(CellX(points[id].x) * rows + CellY(points[id].y));
            ++starts[cellOf[std::size_t(id)]];
        }
        for (std::size_t c = 1; c < starts.size(); ++c)
            starts[c] += starts[c - 1];
        for (Int32 id = Int32(points.size()) - 1; id >= 0; --id) {
            if (IsPlaceable(points[id]))
                entries[--starts[cellOf[std::size_t(id)]]] = Entry{points[id].x, points[id].y, idOf(id)};
        }
        return;
    }
    struct Keyed {
        std::int64_t key;
        Entry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(placed);
    for (Int32 id = 0; id < Int32(points.size()); ++id) {
        const API_Coord& p = points[std::size_t(id)];
        if (IsPlaceable(p))
            keyed.push_back(Keyed{Key(CellX(p.x), CellY(p.y)), Entry{p.x, p.y, idOf(id)}});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    keys.resize(placed);
    for (std::size_t k = 0; k < placed; ++k) {
        entries[k] = keyed[k].entry;
        keys[k] = keyed[k].key;
    }
}

std::int64_t PointGrid::CellX(double x) const
{
    // Not below the grid's least x: truncation is the floor.
    const double clamped = std::clamp(x, bounds.xMin, bounds.xMax);
    return std::int64_t((clamped - bounds.xMin) / cell);
}

std::int64_t PointGrid::CellY(double y) const
{
    const double clamped = std::clamp(y, bounds.yMin, bounds.yMax);
    return std::int64_t((clamped - bounds.yMin) / cell);
}

const PointGrid::Entry* PointGrid::ColumnRun(std::int64_t ix, std::int64_t iy0, std::int64_t iy1, const Entry*& end) const
{
    if (!starts.empty()) {
        end = entries.get() + starts[std::size_t(ix * rows + iy1) + 1];
        return entries.get() + starts[std::size_t(ix * rows + iy0)];
    }
    const auto first = std::lower_bound(keys.begin(), keys.end(), Key(ix, iy0));
    const auto last = std::upper_bound(first, keys.end(), Key(ix, iy1));
    end = entries.get() + (last - keys.begin());
    return entries.get() + (first - keys.begin());
}
