/*
 * Computes a flat contour's signed area, the shoelace sum of its chords plus each arc's area
 * beyond its chord, and builds the contour run backwards with its arc values moved and negated to
 * match.
 */
#include "geometry/detail/ContourOrientationSteps.hpp"

#include <cmath>

#include "APIdefs_Base.h"

namespace {

// Signed area between an arc of the given sweep (counter-clockwise positive)
// and its chord, as seen when the arc is followed from its first point.
double ArcSegmentSignedArea(const API_Coord& from, const API_Coord& to, double sweep)
{
    const double chordSquared = (to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y);
    const double halfSine = std::sin(sweep / 2.0);
    if (chordSquared == 0.0 || halfSine == 0.0)
        return 0.0;
    // From chord = 2 r sin(sweep/2): a semicircle (sweep pi) on chord 2 gives r² = 1 and area
    // pi/2; a negative sweep yields a negative area.
    const double radiusSquared = chordSquared / (4.0 * halfSine * halfSine);
    return radiusSquared / 2.0 * (sweep - std::sin(sweep));
}

}  // namespace

double ContourSignedArea(const FlatContour& contour)
{
    const USize n = FlatVertexCount(contour);
    double area = 0.0;
    for (USize k = 0; k < n; ++k) {
        const API_Coord from = FlatVertexAt(contour, k);
        const API_Coord to = FlatVertexAt(contour, (k + 1) % n);
        area += (from.x * to.y - to.x * from.y) / 2.0;
        const double arcValue = contour[4 * k + 3];
        if (IsArcValue(arcValue))
            area += ArcSegmentSignedArea(from, to, ArcValueToRadians(arcValue));
    }
    return area;
}

FlatContour ReverseContour(const FlatContour& contour)
{
    const USize n = FlatVertexCount(contour);
    FlatContour reversed;
    reversed.SetSize(n * 4);
    for (USize j = 0; j < n; ++j) {
        const USize k = n - 1 - j;
        reversed[4 * j] = contour[4 * k];
        reversed[4 * j + 1] = contour[4 * k + 1];
        reversed[4 * j + 2] = contour[4 * k + 2];
        // The arc of the old edge into vertex k now starts at it, negated: A, B, C with arcs a, b,
        // c become C, B, A with −b, −a, then −c.
        reversed[4 * j + 3] = k > 0 ? -contour[4 * k - 1] : 0.0;
    }
    if (n > 1) {
        const bool repeatsFirst = FlatVertexAt(contour, 0) == FlatVertexAt(contour, n - 1);
        if (!repeatsFirst)
            reversed[4 * (n - 1) + 3] = -contour[4 * (n - 1) + 3];
    }
    return reversed;
}
