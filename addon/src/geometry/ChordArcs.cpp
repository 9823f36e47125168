/*
 * Derives the centre, radius and segment area of an arc from its chord and signed central angle,
 * using half-angle trigonometry on the chord.
 */
#include "geometry/ChordArcs.hpp"

#include <cmath>

#include "geometry/FlatContour.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/Pi.hpp"

bool ArcCenterFromChord(const API_Coord& first, const API_Coord& second, double angle, API_Coord& out)
{
    if (std::fabs(angle) < GeometryTolerance::AngleSnap) {
        out = API_Coord{0.0, 0.0};
        return false;
    }
    if (std::fabs(std::fabs(angle) - Pi) < GeometryTolerance::AngleSnap) {
        MidPointOfPoints(first, second, out);
        return true;
    }
    const double t = std::tan(angle / 2.0);
    // The midpoint plus the chord turned left, scaled by 1 / (2 tan(angle/2)): (0,0) to (2,0) with
    // angle pi/2 gives centre (1, 1) and radius sqrt 2.
    out.x = (first.x + second.x - (second.y - first.y) / t) / 2.0;
    out.y = (first.y + second.y + (second.x - first.x) / t) / 2.0;
    return true;
}

double ArcRadiusFromChord(const API_Coord& first, const API_Coord& second, double angle)
{
    const double chord = DistanceBetweenPoints(first, second);
    if (std::fabs(angle) <= GeometryTolerance::AngleSnap || std::fabs(std::fabs(angle) - Pi) <= GeometryTolerance::AngleSnap)
        return chord / 2.0;
    return chord / (2.0 * std::fabs(std::sin(angle / 2.0)));
}

double CircularSegmentArea(const API_Coord& first, const API_Coord& second, const API_Coord& centre, double radius, double angle)
{
    const double triangle = TriangleArea(first, second, centre);
    const double sector = std::fabs(radius * radius * angle / 2.0);
    // Past a half circle the centre lies on the arc's side of the chord, so the triangle adds to
    // the sector instead of being cut from it.
    return std::fabs(angle + GeometryTolerance::AngleSnap) > Pi ? sector + triangle : sector - triangle;
}
