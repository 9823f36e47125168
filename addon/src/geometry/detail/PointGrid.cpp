/*
 * Builds the grid by finding the box of the placeable points, choosing a cell size, and storing
 * one (cell key, id) entry per placeable point, sorted by key. Because the key puts the column
 * above the row, each column's cells form one contiguous run that a binary search can reach.
 * Coordinates are clamped into the bounds before they become cell numbers.
 */
#include "geometry/detail/PointGrid.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/detail/VectorMath.hpp"

namespace {

// Coordinates beyond this are kept aside rather than placed in cells.
constexpr double PlaceableMagnitude = 1e15;
// At most this many cells along an axis, so that cell numbers fit the key.
constexpr double MaxCellsPerAxis = 1 << 30;

bool IsPlaceable(const API_Coord& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= PlaceableMagnitude &&
           std::fabs(p.y) <= PlaceableMagnitude;
}

}  // namespace

PointGrid::PointGrid(const std::vector<API_Coord>& points, double cellSize) : coordinates(points)
{
    // The bounds start empty, so the first placeable point sets them.
    bounds = EmptyBox;
    for (Int32 id = 0; id < Int32(points.size()); ++id) {
        const API_Coord& p = points[id];
        if (!IsPlaceable(p)) {
            unplaced.push_back(id);
            continue;
        }
        GrowBoxToHold(bounds, p);
    }
    // When no point is placeable, entries stays empty and queries offer only the points kept
    // aside.
    if (unplaced.size() == points.size())
        return;

    const double extent = std::max(bounds.xMax - bounds.xMin, bounds.yMax - bounds.yMin);
    // The cell is large enough that extent / cell is at most 2^30, so column numbers stay below
    // bit 32 of the key. For example, an extent of 1e10 with cellSize 2 gives a cell of about
    // 9.31.
    cell = std::max({cellSize, extent / MaxCellsPerAxis, 1e-9});
    entries.reserve(points.size() - unplaced.size());
    for (Int32 id = 0; id < Int32(points.size()); ++id) {
        if (IsPlaceable(points[id]))
            entries.push_back(Entry{Key(CellX(points[id].x), CellY(points[id].y)), id});
    }
    // This sort is not stable, so ids within a cell come in no set order, which the query allows.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

std::int64_t PointGrid::CellX(double x) const
{
    // Clamping maps query corners outside the bounds to the edge cells and keeps cell numbers from
    // going negative.
    const double clamped = std::clamp(x, bounds.xMin, bounds.xMax);
    return std::int64_t(std::floor((clamped - bounds.xMin) / cell));
}

std::int64_t PointGrid::CellY(double y) const
{
    const double clamped = std::clamp(y, bounds.yMin, bounds.yMax);
    return std::int64_t(std::floor((clamped - bounds.yMin) / cell));
}

// Returns the first entry whose key is not below the given key.
std::vector<PointGrid::Entry>::const_iterator PointGrid::LowerBound(std::int64_t key) const
{
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const Entry& entry, std::int64_t k) { return entry.key < k; });
}
