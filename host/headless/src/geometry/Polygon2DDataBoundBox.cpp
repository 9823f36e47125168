// The bounding box of a Polygon2DData: its vertices, and where an arc passes
// the leftmost, rightmost, lowest or highest point of its circle.
#include <algorithm>
#include <cmath>

#include "ContourRing.hpp"

namespace Geometry {

namespace {

void Include(Box2DData& box, Ring::Vec p)
{
    box.xMin = std::min(box.xMin, p.x);
    box.yMin = std::min(box.yMin, p.y);
    box.xMax = std::max(box.xMax, p.x);
    box.yMax = std::max(box.yMax, p.y);
}

// Whether the direction at the given angle about the centre lies within the
// arc that starts at startAngle and sweeps by sweep.
bool ArcPassesAngle(double startAngle, double sweep, double angle)
{
    double along = sweep > 0.0 ? angle - startAngle : startAngle - angle;
    along = std::fmod(along, 2.0 * M_PI);
    if (along < 0.0)
        along += 2.0 * M_PI;
    return along <= std::fabs(sweep);
}

void IncludeArc(Box2DData& box, Ring::Vec from, Ring::Vec to, double sweep)
{
    const Ring::Circle circle = Ring::ArcCircle(from, to, sweep);
    const Ring::Vec r = from - circle.centre;
    const double startAngle = std::atan2(r.y, r.x);
    const Ring::Vec extremes[4] = {{circle.radius, 0.0}, {0.0, circle.radius}, {-circle.radius, 0.0}, {0.0, -circle.radius}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (ArcPassesAngle(startAngle, sweep, quarter * M_PI / 2.0))
            Include(box, circle.centre + extremes[quarter]);
    }
}

}  // namespace

void GetPolygon2DDataBoundBox(const Polygon2DData& polygon, Box2DData* box)
{
    if (box == nullptr)
        return;
    Box2DData bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (USize c = 1; c <= polygon.nContours; ++c) {
        Ring::ContourRing ring;
        if (!Ring::ReadContour(polygon, c, ring))
            break;
        const std::size_t n = ring.vertices.size();
        for (std::size_t k = 0; k < n; ++k) {
            Include(bounds, ring.vertices[k]);
            if (std::fabs(ring.sweeps[k]) > Ring::StraightSweep)
                IncludeArc(bounds, ring.vertices[k], ring.vertices[(k + 1) % n], ring.sweeps[k]);
        }
    }
    *box = bounds.xMin <= bounds.xMax ? bounds : Box2DData{0.0, 0.0, 0.0, 0.0};
}

}  // namespace Geometry
