// The area of a Polygon2DData, arcs included.
#include <cmath>

#include "ContourRing.hpp"

namespace Geometry {

double GetPolygon2DDataArea(const Polygon2DData& polygon, bool absoluteValue)
{
    double area = 0.0;
    for (USize c = 1; c <= polygon.nContours; ++c) {
        Ring::ContourRing ring;
        if (!Ring::ReadContour(polygon, c, ring))
            return 0.0;
        area += Ring::SignedArea(ring);
    }
    return absoluteValue ? std::fabs(area) : area;
}

}  // namespace Geometry
