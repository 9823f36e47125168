/*
 * Point and vector helpers for the drawing plane: distances, midpoints, unit directions, parallel
 * tests, angles, polar offsets, rotation, projection onto a line and triangle area. Each works
 * alone; PointToPointDistance and PointAtAngleDistance pass straight to another helper with the
 * same arguments in another order. Zero-length input gives a zero vector or an angle of 0 rather
 * than a division by zero.
 */
#include "geometry/PointsAndVectors.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/DirectionAngles.hpp"
#include "geometry/FlatContour.hpp"
#include "geometry/Pi.hpp"

double DistanceBetweenPoints(const API_Coord& a, const API_Coord& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

double PointToPointDistance(const API_Coord& a, const API_Coord& b) { return DistanceBetweenPoints(a, b); }

void MidPointOfPoints(const API_Coord& a, const API_Coord& b, API_Coord& out)
{
    out.x = (a.x + b.x) / 2.0;
    out.y = (a.y + b.y) / 2.0;
}

API_Coord VectorBetween(const API_Coord& from, const API_Coord& to) { return API_Coord{to.x - from.x, to.y - from.y}; }

API_Coord UnitDirection(const API_Coord& from, const API_Coord& to)
{
    const API_Coord d = VectorBetween(from, to);
    const double length = std::sqrt(d.x * d.x + d.y * d.y);
    // An exact test, unlike NormalizeVector's tolerance, so a very short but nonzero vector is
    // still scaled to length 1.
    if (length == 0.0)
        return API_Coord{0.0, 0.0};
    return API_Coord{d.x / length, d.y / length};
}

API_Coord NormalizeVector(const API_Coord& v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= GeometryTolerance::Degenerate)
        return API_Coord{0.0, 0.0};
    return API_Coord{v.x / length, v.y / length};
}

bool AreVectorsParallel(const API_Coord& u, const API_Coord& v)
{
    // The cross product is |u||v| times the sine of the angle, so the tolerance depends on the
    // lengths: long vectors must be closer in direction to pass.
    return std::fabs(u.x * v.y - u.y * v.x) <= GeometryTolerance::Degenerate;
}

double AngleBetweenVectors(const API_Coord& u, const API_Coord& v)
{
    const double lu = std::sqrt(u.x * u.x + u.y * u.y);
    const double lv = std::sqrt(v.x * v.x + v.y * v.y);
    if (lu <= GeometryTolerance::Degenerate || lv <= GeometryTolerance::Degenerate)
        return 0.0;
    const double cosine = (u.x * v.x + u.y * v.y) / lv / lu;
    // Rounding can carry the cosine of (anti)parallel vectors just past 1.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

void PointAtDistanceAngle(const API_Coord& p, double distance, double angle, API_Coord& out)
{
    out.x = p.x + distance * std::cos(angle);
    out.y = p.y + distance * std::sin(angle);
}

void PointAtAngleDistance(const API_Coord& p, double angle, double distance, API_Coord& out)
{
    PointAtDistanceAngle(p, distance, angle, out);
}

void RotatePointAbout(const API_Coord& p, const API_Coord& centre, double angle, API_Coord& out)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    // Positive angles turn counterclockwise: (1,0) about the origin by Pi/2 gives (0,1).
    out.x = dx * c - dy * s + centre.x;
    out.y = dx * s + dy * c + centre.y;
}

API_Coord ProjectPointOnLine(const API_Coord& p, const API_Coord& begin, const API_Coord& end)
{
    const API_Coord u = VectorBetween(begin, end);
    const double w = VectorAngle2Pi(u) + Pi / 2.0;
    const API_Coord n{std::cos(w), std::sin(w)};
    // Also catches a zero-length line, for which the projection would divide by zero.
    if (std::fabs(n.x * u.y - u.x * n.y) <= GeometryTolerance::Degenerate)
        return begin;

    const API_Coord q = VectorBetween(begin, p);
    const double qu = q.x * u.x + q.y * u.y;
    const double nu = n.x * u.x + n.y * u.y;
    const double nq = n.x * q.x + n.y * q.y;
    const double uu = u.x * u.x + u.y * u.y;
    const double nn = n.x * n.x + n.y * n.y;
    // When n is perpendicular to u, nu is 0 and t reduces to minus n·q: begin (0,0), end (2,0), p
    // (1,3) and n (0,1) give t = -3 and (1,0).
    const double t = (qu * nu - nq * uu) / (nn * uu - nu * nu);
    return API_Coord{p.x + t * n.x, p.y + t * n.y};
}

double TriangleArea(const API_Coord& a, const API_Coord& b, const API_Coord& c)
{
    // Half the absolute cross-product sum: (0,0), (2,0), (0,2) gives 4 / 2 = 2.
    return std::fabs((a.x * b.y - b.x * a.y) - (c.x * b.y - c.y * b.x) + (c.x * a.y - c.y * a.x)) / 2.0;
}
