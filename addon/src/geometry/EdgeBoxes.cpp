#include "geometry/EdgeBoxes.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/Pi.hpp"

API_Box GrownBox(API_Box box, double by)
{
    box.xMin -= by;
    box.yMin -= by;
    box.xMax += by;
    box.yMax += by;
    return box;
}

API_Box JoinedBoxes(const API_Box& a, const API_Box& b)
{
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax), std::max(a.yMax, b.yMax)};
}

API_Box EdgeBox(const API_Coord& a, const API_Coord& b, double sweep)
{
    // A coordinate that is not a number is passed over.
    API_Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const API_Coord& p : {a, b})
        box = JoinedBoxes(box, API_Box{p.x, p.y, p.x, p.y});
    const double turn = std::isfinite(sweep) ? std::fabs(sweep) : 0.0;
    if (turn == 0.0)
        return box;
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    const double half = std::sin(turn / 2.0);
    if (half <= 0.0 || chord == 0.0)
        return box;
    const double radius = chord / (2.0 * half);
    if (turn <= Pi)  // the arc stays within its sagitta of the chord
        return GrownBox(box, radius * (1.0 - std::cos(turn / 2.0)));
    // A bigger arc stays within its circle, whose centre is within a radius of a.
    return GrownBox(box, 2.0 * radius);
}

API_Box SegmentReachBox(const API_Coord& a, const API_Coord& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double largest = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
    const double reach = 1e-4 * std::sqrt(dx * dx + dy * dy) + 1e-9 * largest + 1e-9;
    return GrownBox(API_Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, reach);
}
