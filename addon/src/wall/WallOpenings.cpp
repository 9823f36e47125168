/*
 * Converts drawn opening outlines into the object's own coordinates. OpeningFrameOf must run
 * first: the frame it fills (b, s, base, mirrored) drives OpeningRowsOf.
 */
#include "wall/WallOpenings.hpp"

#include <cmath>

#include "geometry/PointsAndVectors.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double FrameStep = 0.1;
constexpr double HalfPi = Pi / 2.0;

}  // namespace

bool OpeningFrameOf(const API_Coord& position, double angle, double base, bool mirrored, const API_Coord& cutBegin,
                    const API_Coord& cutEnd, OpeningFrame& frame)
{
    const API_Coord& p = position;
    // q lies 0.1 along the object's direction, so u is that direction.
    const API_Coord q{p.x + FrameStep * std::cos(angle), p.y + FrameStep * std::sin(angle)};
    const API_Coord u = VectorBetween(p, q);
    const double theta = AngleBetweenVectors(u, API_Coord{-p.x, -p.y});
    const API_Coord foot = ProjectPointOnLine(API_Coord{0.0, 0.0}, p, q);
    const double g = DistanceBetweenPoints(p, foot);
    // g is p's distance from the origin's foot on the line. For p = (2, 0) and angle 0, the origin
    // lies behind u (theta = π), so b = 2.
    frame.b = theta > HalfPi ? g : -g;
    // This is the cross product of (q − p) and (cutBegin − p). It is positive when the cut line
    // begins left of the object's direction.
    frame.s = (p.y - q.y) * cutBegin.x + (q.x - p.x) * cutBegin.y + p.x * q.y - p.y * q.x;
    if (frame.s > 0.0)
        frame.b = -frame.b;
    frame.base = base;
    frame.mirrored = mirrored;
    // The frame is filled even when this returns false.
    return AreVectorsParallel(u, VectorBetween(cutBegin, cutEnd));
}

OpeningRows OpeningRowsOf(const OpeningFrame& frame, const GS::Array<OpeningOutline>& outlines)
{
    OpeningRows rows;
    rows.holepolynum.Push(GS::Array<double>{0.0});
    // The sign is −1 when exactly one of "s > 0" and "mirrored" holds. When both hold, the two
    // flips cancel to +1.
    const double side = (frame.s > 0.0 ? -1.0 : 1.0) * (frame.mirrored ? -1.0 : 1.0);
    for (const OpeningOutline& outline : outlines) {
        for (USize k = 0; k < outline.vertices.GetSize(); ++k) {
            const API_Coord& v = outline.vertices[k];
            rows.holepoly.Push(GS::Array<double>{side * (v.x - frame.b), v.y - frame.base});
            // An edge with no arc entry is taken as straight (0).
            const double arc = k < outline.arcs.GetSize() ? outline.arcs[k] : 0.0;
            rows.holepolyArc.Push(GS::Array<double>{side * arc});
        }
        // The count includes the outline's closing vertex.
        rows.holepolynum.Push(GS::Array<double>{double(outline.vertices.GetSize())});
    }
    return rows;
}
