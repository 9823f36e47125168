/*
 * Computes direction angles of vectors and point pairs. Each function has its own range and its
 * own snapping of near-axis or near-zero cases.
 */
#include "geometry/DirectionAngles.hpp"

#include <cmath>

#include "geometry/FlatContour.hpp"
#include "geometry/Pi.hpp"

double DirectionAtan2(const API_Coord& from, const API_Coord& to) { return std::atan2(to.y - from.y, to.x - from.x); }

double AngleOfPoints(const API_Coord& from, const API_Coord& to, bool allowNegative)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    if (std::fabs(dx) < GeometryTolerance::AngleSnap && std::fabs(dy) < GeometryTolerance::AngleSnap)
        return 0.0;
    double angle = std::atan2(dy, dx);
    if (angle < 0.0 && !allowNegative)
        angle += 2.0 * Pi;
    return angle;
}

double VectorAnglePi(const API_Coord& v)
{
    if (std::fabs(v.x) <= GeometryTolerance::AngleSnap)
        return v.y > GeometryTolerance::AngleSnap ? Pi / 2.0 : -Pi / 2.0;
    const double a = std::atan(v.y / v.x);
    if (v.x > 0.0)
        return a;
    return v.y >= 0.0 ? a + Pi : a - Pi;
}

double VectorAngle2Pi(const API_Coord& v)
{
    const double tolerance = GeometryTolerance::Degenerate;
    if (std::fabs(v.x) <= tolerance && std::fabs(v.y) <= tolerance)
        return 0.0;
    if (std::fabs(v.x) <= tolerance)
        return v.y > 0.0 ? Pi / 2.0 : 3.0 * Pi / 2.0;
    const double a = std::atan(v.y / v.x);
    // A negative angle within the tolerance of 0 is kept, so (1, -1e-7) gives about -1e-7 rather
    // than almost 2pi.
    if (v.x > 0.0)
        return a < -tolerance ? a + 2.0 * Pi : a;
    return a + Pi;
}

double DirectionAngle2Pi(const API_Coord& from, const API_Coord& to)
{
    return VectorAngle2Pi(API_Coord{to.x - from.x, to.y - from.y});
}

double EdgeAngle2Pi(const API_Coord& from, const API_Coord& to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double a = std::atan(dy / dx);
    double result = 0.0;
    if (std::fabs(dx) <= GeometryTolerance::AngleSnap)
        result = to.y > from.y ? Pi / 2.0 : 3.0 * Pi / 2.0;
    if (std::fabs(dy) <= GeometryTolerance::AngleSnap)
        result = from.x > to.x ? Pi : 0.0;
    // The quadrant branches overwrite the axis snaps whenever both coordinates differ, so a snap
    // stays only for a coordinate that is exactly equal; equal points give 0. Example: (0,0) to
    // (1,-1) gives -pi/4, which the loop below raises to 7pi/4.
    if (to.y > from.y) {
        if (to.x > from.x)
            result = a;
        else if (to.x < from.x)
            result = a + Pi;
    }
    if (to.y < from.y) {
        if (to.x < from.x)
            result = a + Pi;
        else if (to.x > from.x)
            result = a;
    }
    while (result < 0.0)
        result += 2.0 * Pi;
    return result;
}
