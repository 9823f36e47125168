/*
 * Turns element memos into FlatContour lists and measures a contour's axis-aligned extent with arc
 * bulges included. Each vertex occupies four doubles (x, y, 0, arc), and every loop here indexes
 * them by 4 * v. Memo contours are made clockwise and polyline contours counter-clockwise. When a
 * contour has to be reversed, its arcs are dropped. ContourBoundingBox starts from the vertex
 * extremes, then calls ArcAxisCrossings for each positive-sweep arc so that the box grows to
 * centre ± radius on each axis that arc passes.
 */
#include "ceiling_gypsum/SourceContours.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/ChordArcs.hpp"
#include "geometry/ContourOrientation.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/HostContours.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/Pi.hpp"

namespace {

// Serves both as the tolerance for treating an arc value as zero and as the angle tolerance at
// quadrant boundaries.
constexpr double ArcThreshold = 0.00001;

void PushVertex(FlatContour& contour, double x, double y, double arc)
{
    contour.Push(x);
    contour.Push(y);
    contour.Push(0.0);
    contour.Push(arc);
}

// The contour is taken by value, so only the returned copy loses its arcs.
FlatContour WithoutArcs(FlatContour contour)
{
    for (USize v = 0; v < FlatVertexCount(contour); ++v)
        contour[FlatVertexSize * v + 3] = 0.0;
    return contour;
}

// Walks the vertices from last to first and writes every arc as 0.0.
FlatContour ReversedWithoutArcs(const FlatContour& contour)
{
    FlatContour reversed;
    for (Int32 v = Int32(FlatVertexCount(contour)) - 1; v >= 0; --v)
        PushVertex(reversed, contour[4 * v], contour[4 * v + 1], 0.0);
    return reversed;
}

// Quadrant 1 to 4 of a direction angle in [0, 2pi); an angle within 1e-5 of an
// axis belongs to the quadrant that starts there, 2pi - e to quadrant 1.
int QuadrantOf(double angle)
{
    const double quarter = Pi / 2.0;
    // Tests the quadrants from the highest start downward and takes the first start the angle
    // reaches. For example, 3.0 rad is short of pi, so it falls in quadrant 2.
    for (int q = 4; q >= 1; --q) {
        const double start = (q - 1) * quarter;
        if (angle >= start - ArcThreshold)
            return (q == 4 && angle > 2.0 * Pi - ArcThreshold) ? 1 : q;
    }
    return 1;
}

}  // namespace

void ReadMemoContours(const API_ElementMemo& memo, FlatContour& outline, FlatContourList& contours)
{
    const FlatContourList stored = ReadHostContours(memo.coords, memo.pends, memo.parcs);
    for (USize k = 0; k < stored.GetSize(); ++k) {
        FlatContour contour = stored[k];
        MakeContourClockwise(contour);
        // If a contour is still counter-clockwise after MakeContourClockwise, it is flipped by
        // reversal instead, and its arcs are lost.
        if (IsContourCounterClockwise(contour))
            contour = ReversedWithoutArcs(contour);
        // The outline is taken from the first sub-contour even when that sub-contour has fewer
        // than three vertices and is left out of the list.
        if (k == 0)
            outline = contour;
        if (FlatVertexCount(contour) >= 3)
            contours.Push(contour);
    }
}

void ReadPolylineContour(const API_ElementMemo& memo, FlatContour& contour)
{
    // A polyline's contour is read without its arcs.
    contour = WithoutArcs(ReadFirstHostContour(memo.coords, memo.pends, memo.parcs));
    // The arcs are already cleared here, so reversing loses nothing.
    if (!IsContourCounterClockwise(contour))
        contour = ReversedWithoutArcs(contour);
}

void ContourBoundingBox(FlatContour contour, double& xMin, double& xMax, double& yMin, double& yMax)
{
    const USize n = FlatVertexCount(contour);
    // An empty contour yields a zero-size box at the origin.
    if (n == 0) {
        xMin = xMax = yMin = yMax = 0.0;
        return;
    }
    xMin = xMax = contour[0];
    yMin = yMax = contour[1];
    for (USize v = 1; v < n; ++v) {
        xMin = std::min(xMin, contour[4 * v]);
        xMax = std::max(xMax, contour[4 * v]);
        yMin = std::min(yMin, contour[4 * v + 1]);
        yMax = std::max(yMax, contour[4 * v + 1]);
    }
    // The arc stored on vertex v bends the edge from v to v + 1. The last vertex's arc is never
    // read.
    for (USize v = 0; v + 1 < n; ++v) {
        const double degrees = contour[4 * v + 3];
        if (std::fabs(degrees) <= ArcThreshold)
            continue;
        const API_Coord start = FlatVertexAt(contour, v);
        const API_Coord end = FlatVertexAt(contour, v + 1);
        API_Coord centre;
        ArcCenterFromChord(start, end, degrees * -Pi / 180.0, centre);
        const double chord = DistanceBetweenPoints(start, end);
        const double sweep = degrees * Pi / 180.0;
        double radius = chord / 2.0;
        // The radius is chord / (2 sin(sweep/2)). At a half turn, or a near-zero sweep, the radius
        // is taken as half the chord. For example, a 90-degree arc on a chord of 1.414 gives 1.414
        // / (2 · 0.707) = 1.
        if (std::fabs(sweep) > ArcThreshold && std::fabs(std::fabs(sweep) - Pi) > ArcThreshold)
            radius = chord / (2.0 * std::sin(sweep / 2.0));
        radius = std::fabs(radius);
        // Only positive sweeps can push the box outward.
        if (sweep <= ArcThreshold)
            continue;
        int east = 0, north = 0, west = 0, south = 0;
        ArcAxisCrossings(start, end, centre, east, north, west, south, sweep);
        if (east)
            xMax = std::max(xMax, centre.x + radius);
        if (north)
            yMax = std::max(yMax, centre.y + radius);
        if (west)
            xMin = std::min(xMin, centre.x - radius);
        if (south)
            yMin = std::min(yMin, centre.y - radius);
    }
}

void ArcAxisCrossings(const API_Coord& start, const API_Coord& end, const API_Coord& centre, int& east, int& north, int& west,
                      int& south, double sweep)
{
    const int qs = QuadrantOf(EdgeAngle2Pi(centre, start));
    const int qe = QuadrantOf(EdgeAngle2Pi(centre, end));
    // When both ends lie in one quadrant, a sweep beyond pi must loop round through all four axes,
    // while a shorter one crosses none.
    if (qs == qe) {
        if (sweep > Pi)
            east = north = west = south = 1;
        return;
    }
    // Going clockwise from quadrant qs, the axis at the start of qs is passed
    // first, then the start of each quadrant below it, down to qe's end.
    int* axisAtStartOf[5] = {nullptr, &east, &north, &west, &south};
    // For example, from quadrant 2 to quadrant 4 the loop sets north (the start of quadrant 2) and
    // east (the start of quadrant 1), then stops on reaching 4.
    for (int q = qs; q != qe; q = (q == 1 ? 4 : q - 1))
        *axisAtStartOf[q] = 1;
}
