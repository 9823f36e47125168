// Boost.Geometry as the oracle for straight-edged contours: the polygon of a
// contour, and its area, centroid and mitred buffer.
#pragma once

// Exact double arithmetic, without the integer rescaling Boost otherwise
// applies to buffers (which moves their vertices by about 1e-5).
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>

#include "GeometryTestSupport.hpp"

namespace oracle {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point>;
using MultiPolygon = bg::model::multi_polygon<Polygon>;

inline Polygon FromContour(const FlatContour& contour)
{
    Polygon polygon;
    for (USize v = 0; v < FlatVertexCount(contour); ++v)
        bg::append(polygon.outer(), Point(contour[4 * v], contour[4 * v + 1]));
    bg::correct(polygon);
    return polygon;
}

// The region grown by distance (shrunk for a negative one) with mitred joins.
inline MultiPolygon MitredBuffer(const Polygon& polygon, double distance)
{
    MultiPolygon result;
    bg::buffer(polygon, result, bg::strategy::buffer::distance_symmetric<double>(distance), bg::strategy::buffer::side_straight(),
               bg::strategy::buffer::join_miter(1000.0), bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_circle(8));
    return result;
}

}  // namespace oracle
