/*
 * Turns a path into its object's arrays: coordinates relative to point 1, arc angles by start
 * point, and end vectors when the path is open.
 */
#include "floor/WaveLinePath.hpp"

#include <cmath>

namespace {

std::vector<double> TenthOfUnit(const API_Coord& from, const API_Coord& to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // A zero-length segment yields a zero vector, with no division by zero.
    if (length <= 1e-12)
        return {0.0, 0.0, 0.0};
    return {0.1 * dx / length, 0.1 * dy / length, 0.0};
}

}  // namespace

WaveLineParamValues BuildWaveLineParams(const std::vector<API_Coord>& points, const std::vector<API_PolyArc>& arcs)
{
    WaveLineParamValues v;
    const std::size_t n = points.size();
    if (n == 0)
        return v;
    const API_Coord ref = points[0];
    v.x.assign(n + 1, 0.0);
    v.y.assign(n + 1, 0.0);
    v.z.assign(n + 1, 0.0);
    v.angle.assign(n + 1, 0.0);
    for (std::size_t i = 1; i <= n; ++i) {
        v.x[i] = points[i - 1].x - ref.x;
        v.y[i] = points[i - 1].y - ref.y;
    }
    for (const API_PolyArc& arc : arcs) {
        if (arc.begIndex >= 1 && std::size_t(arc.begIndex) < n)
            v.angle[std::size_t(arc.begIndex)] = arc.arcAngle;
    }
    v.numbersOfPoint = double(n) - 1.0;
    // The test is exact equality, so a last point that is off the first by any rounding makes the
    // path open.
    const bool closed = n > 1 && points[n - 1].x == ref.x && points[n - 1].y == ref.y;
    if (closed) {
        v.closed = 1.0;
    } else if (n > 1) {
        v.x.push_back(points[1].x - ref.x);
        v.y.push_back(points[1].y - ref.y);
        v.z.push_back(0.0);
        // Example: for (0,0), (2,0), (2,1), startVect is (-0.1,0,0), pointing from point 2 back
        // past point 1, and endVect is (0,0.1,0).
        v.startVect = TenthOfUnit(points[1], points[0]);
        v.endVect = TenthOfUnit(points[n - 2], points[n - 1]);
    }
    return v;
}
