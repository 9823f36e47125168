/*
 * Cuts lines by an outline and sweeps parallel lines across it. LinePiecesInOutline pairs the
 * points where a line meets the contours. SweepKeelLines steps the line positions along the normal
 * of `angle` and hands each pair to the sink. SweepLineCount bounds the number of lines from the
 * vertices' offsets.
 */
#include "ceiling_gypsum_edit/KeelSweep.hpp"

#include <algorithm>
#include <cmath>

#include "ceiling_gypsum_edit/EditorAlerts.hpp"
#include "geometry/ContourIntersection.hpp"
#include "geometry/Pi.hpp"

GS::Array<API_Coord> LinePiecesInOutline(const API_Coord& p, double direction, const FlatContourList& outline)
{
    GS::Array<API_Coord> points;
    // The second point, one unit along `direction`, only fixes the line; the contours decide where
    // the points lie.
    IntersectLineWithContours(p, API_Coord{p.x + std::cos(direction), p.y + std::sin(direction)}, outline, points);
    // An odd count drops the last point, so the points always pair into start and end.
    if (points.GetSize() % 2 == 1)
        points.Pop();
    return points;
}

void SweepKeelLines(const API_Coord& start, double spacing, double angle, const FlatContourList& outline,
                    const KeelPieceSink& sink)
{
    const API_Coord step{std::cos(angle + Pi / 2.0), std::sin(angle + Pi / 2.0)};
    bool mirrored = false;
    for (int side : {-1, 1}) {
        // Only the minus side starts at 0, so the start line is swept once. Each side stops after
        // MaxSweepLines steps at most.
        for (int a = side < 0 ? 0 : 1; a <= MaxSweepLines; ++a) {
            // Flipped before every line, so the first line is true. It keeps alternating across
            // the change of side.
            mirrored = !mirrored;
            const API_Coord p{start.x + side * a * spacing * step.x, start.y + side * a * spacing * step.y};
            const GS::Array<API_Coord> pieces = LinePiecesInOutline(p, angle, outline);
            // A line that misses the outline ends its side; lines further out are not tried.
            if (pieces.IsEmpty())
                break;
            for (USize j = 0; j + 1 < pieces.GetSize(); j += 2)
                sink(pieces[j], pieces[j + 1], mirrored);
        }
    }
}

double SweepLineCount(const API_Coord& start, double spacing, double angle, const FlatContourList& outline)
{
    const API_Coord normal{std::cos(angle + Pi / 2.0), std::sin(angle + Pi / 2.0)};
    double low = 0.0, high = 0.0;
    for (const FlatContour& contour : outline)
        for (USize v = 0; v < FlatVertexCount(contour); ++v) {
            const API_Coord q = FlatVertexAt(contour, v);
            const double offset = (q.x - start.x) * normal.x + (q.y - start.y) * normal.y;
            low = std::min(low, offset);
            high = std::max(high, offset);
        }
    // low and high start at 0, so the start line always counts. Example: offsets from -1.3 to 2.5
    // with spacing 0.6 give 2 + 4 + 2 = 8.
    return std::floor(-low / spacing) + std::floor(high / spacing) + 2.0;
}
