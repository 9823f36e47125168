#include "geometry/detail/LineSampleGrid.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Cells a little larger than the pieces, so that a query box covers a few.
constexpr double CellSize = 2.0;

}  // namespace

int LineSampleGrid::PieceCount(double length) { return std::max(1, int(std::ceil(std::min(length, LongestLine) / PieceLength))); }

PointGrid LineSampleGrid::MakeGrid(const lines* list, const std::vector<Int32>& positions)
{
    std::size_t pieces = 0;
    for (Int32 p : positions)
        pieces += std::size_t(PieceCount(DistanceBetweenPoints(list[p].begin, list[p].end)));
    std::vector<API_Coord> middles;
    std::vector<Int32> owners;  // the position of each piece's line
    middles.reserve(pieces);
    owners.reserve(pieces);
    for (Int32 p : positions) {
        ForEachPiece(list[p].begin, list[p].end, [&](const API_Coord& middle, double) {
            middles.push_back(middle);
            owners.push_back(p);
        });
    }
    return PointGrid(middles, owners, CellSize);
}

LineSampleGrid::LineSampleGrid(const lines* list, const std::vector<Int32>& positions) : grid(MakeGrid(list, positions)) {}
