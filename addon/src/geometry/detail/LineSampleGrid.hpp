// Drawing lines cut into pieces of at most a metre whose middles go into a
// point grid, for finding the lines whose segments may come within a distance
// of a given segment without visiting the others.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/PointsAndVectors.hpp"
#include "geometry/SegmentTests.hpp"
#include "geometry/PointGrid.hpp"

class LineSampleGrid {
public:
    // Lines longer than this are not cut (the caller finds them otherwise).
    static constexpr double LongestLine = 10000.0;

    // Indexes the lines of the list whose positions are given; each must have
    // finite, placeable ends and be at most LongestLine long.
    LineSampleGrid(const lines* list, const std::vector<Int32>& positions);

    // Calls visit(position) for every indexed line whose segment may come
    // within distance of the segment of line (every one that does is among
    // them); a line may be visited more than once.
    template <typename Visit>
    void ForEachNear(const lines& line, double distance, Visit&& visit) const
    {
        ForEachPiece(line.begin, line.end, [&](const API_Coord& middle, double halfLength) {
            const double reach = distance + halfLength + PieceLength / 2.0 + 1e-9;
            grid.ForEachInBox(middle.x - reach, middle.y - reach, middle.x + reach, middle.y + reach, visit);
        });
    }

    // As ForEachNear, for a caller that wants only lines that run nearly as
    // the given one does: a piece of such a line lies within the distance of
    // the given line plus `turn` across it, turn bounding how far half a piece
    // strays sideways (half a piece times the sine of the angle between the
    // two). The query boxes are narrowed across the line to that.
    template <typename Visit>
    void ForEachNearAlike(const lines& line, double distance, double turn, Visit&& visit) const
    {
        const double dx = line.end.x - line.begin.x, dy = line.end.y - line.begin.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        const bool oriented = length > 0.0 && std::isfinite(length) && turn >= 0.0;
        const double ux = oriented ? std::fabs(dx) / length : 1.0, uy = oriented ? std::fabs(dy) / length : 1.0;
        ForEachPiece(line.begin, line.end, [&](const API_Coord& middle, double halfLength) {
            const double reach = distance + halfLength + PieceLength / 2.0 + 1e-9;
            const double across = distance + turn + 1e-9;
            const double rx = oriented ? std::min(reach, reach * ux + across * uy + 1e-9) : reach;
            const double ry = oriented ? std::min(reach, reach * uy + across * ux + 1e-9) : reach;
            grid.ForEachInBox(middle.x - rx, middle.y - ry, middle.x + rx, middle.y + ry, visit);
        });
    }

private:
    static constexpr double PieceLength = 1.0;

    // Calls piece(middle, half length) for each of the equal pieces of at most
    // PieceLength the segment is cut into.
    template <typename Piece>
    static void ForEachPiece(const API_Coord& begin, const API_Coord& end, Piece&& piece)
    {
        const double dx = end.x - begin.x, dy = end.y - begin.y;
        const double length = DistanceBetweenPoints(begin, end);
        const int count = PieceCount(length);
        for (int i = 0; i < count; ++i) {
            const double t = (i + 0.5) / count;
            piece(API_Coord{begin.x + t * dx, begin.y + t * dy}, length / (2.0 * count));
        }
    }
    static int PieceCount(double length);
    // The pieces' middles, each giving the position of its line.
    static PointGrid MakeGrid(const lines* list, const std::vector<Int32>& positions);

    PointGrid grid;
};
