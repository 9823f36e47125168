// Measures of whole outlines: area, centroid and inside test of point lists,
// and the area or length of a FlatContour.
#pragma once

#include "APIdefs_Base.h"
#include "geometry/FlatContour.hpp"

// Unsigned shoelace area of the closed polygon through the points (with or
// without a repeated closing point); 0 for fewer than three points.
double PolygonArea(const GS::Array<API_Coord>& points);
// Centroid of the closed polygon through the points; the average of its
// vertices when its area is zero, (0, 0) for an empty list.
API_Coord PolygonCentroid(const GS::Array<API_Coord>& points);
// True when the point lies inside the polygon of the first n points, by the
// crossing-number rule (edges whose y range is half-open).
bool IsPointInPolygon(const API_Coord& point, const GS::Array<API_Coord>& points, Int32 n);
// Mode 1: the area of the contour, arcs included, through the host's polygon
// geometry. Any other mode: the length of its edges from each vertex to the
// next, arcs included, without an edge from the last vertex back to the first.
double ContourAreaOrLength(FlatContour contour, Int32 mode);
