// Handing a FlatContour to the host's polygon geometry and reading it back.
#pragma once

#include "GeometryPolygon2DData.hpp"
#include "geometry/FlatContour.hpp"

// One contour of n vertices as a host polygon: n + 1 vertex entries (entry 0
// default), an arc record for each vertex 0 .. n - 2 whose arc value makes an
// arc, contour ends {0, n}. False, with the polygon empty, when a table could
// not be allocated. Release with Geometry::FreePolygon2DData.
bool BuildHostPolygon(const FlatContour& contour, Geometry::Polygon2DData& polygon);

// The polygon's vertices as a contour (x, y, 0, 0), each arc record setting
// the arc value of its begin vertex.
FlatContour ReadHostPolygon(const Geometry::Polygon2DData& polygon);
