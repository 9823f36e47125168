/*
 * Places cross keels by sweeping lines across the minor keels, stepped by the spacing along the
 * minor keel direction. Each line is cut by the outline into pieces given as start and end pairs,
 * and is intersected with the minor keel segments. Neighbouring crossings that fall inside one
 * piece become one cross keel's end points.
 */
#include "ceiling_gypsum_edit/CrossKeelLines.hpp"

#include <cmath>

#include "ceiling_gypsum_edit/EditorAlerts.hpp"
#include "ceiling_gypsum_edit/KeelSweep.hpp"
#include "geometry/ContourIntersection.hpp"
#include "geometry/Pi.hpp"

namespace {

// A crossing this close to an end of a piece still lies on it.
constexpr double OnPiece = 1e-9;

}  // namespace

GS::Array<API_Coord> CrossKeelPoints(const API_Coord& start, double spacing, double angle, const FlatContourList& outline,
                                     const GS::Array<GS::Array<API_Coord>>& minorSegments)
{
    GS::Array<API_Coord> pairs;
    const API_Coord step{std::cos(angle), std::sin(angle)};
    const double across = angle - Pi / 2.0;
    // The minus side starts at w = 0 and the plus side at 1, so the line through the start point
    // is visited once. Each side stops at the first line that misses the outline, or after
    // MaxSweepLines steps.
    for (int side : {-1, 1}) {
        for (int w = side < 0 ? 0 : 1; w <= MaxSweepLines; ++w) {
            const API_Coord p{start.x + side * w * spacing * step.x, start.y + side * w * spacing * step.y};
            const GS::Array<API_Coord> pieces = LinePiecesInOutline(p, across, outline);
            if (pieces.IsEmpty())
                break;
            GS::Array<API_Coord> crossings;
            IntersectLineWithPointLists(p, API_Coord{p.x + std::cos(across), p.y + std::sin(across)}, minorSegments, crossings);
            for (USize i = 0; i + 1 < pieces.GetSize(); i += 2) {
                const API_Coord a = pieces[i], b = pieces[i + 1];
                const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
                GS::Array<API_Coord> inside;
                for (const API_Coord& c : crossings) {
                    // t projects the crossing onto the piece, 0 at a and 1 at b; a zero-length
                    // piece gets -1 so it takes no crossings. Example: a=(0,0), b=(2,0), c=(1,0)
                    // gives t=0.5, which is inside.
                    const double t = length2 > 0.0 ? ((c.x - a.x) * dx + (c.y - a.y) * dy) / length2 : -1.0;
                    if (t >= -OnPiece && t <= 1.0 + OnPiece)
                        inside.Push(c);
                }
                // Crossings are paired in the order they were found; three crossings in a piece
                // give two cross keels.
                for (USize k = 0; k + 1 < inside.GetSize(); ++k) {
                    pairs.Push(inside[k]);
                    pairs.Push(inside[k + 1]);
                }
            }
        }
    }
    return pairs;
}
