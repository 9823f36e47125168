// Outlines of picked elements in the FlatContour layout: zones and polylines
// give their outer boundary, clockwise; lines give their two end points.
#pragma once

#include "ACAPinc.h"
#include "geometry/FlatContour.hpp"

// Appends, for each picked zone, polyline or line in input order, its vertex
// count to `counts` and its vertices to `vertices` (outline after outline).
// Other elements, unreadable ones, lines shorter than 0.001 and polygons of
// fewer than 2 vertices are left out. True when `counts` is not empty.
bool OutlinesOfPickedElements(GS::Array<API_Guid> elements, GS::Array<Int32>& counts, GS::Array<double>& vertices);

// The memo polygon's first sub-contour with its arcs (degrees, the host's sign
// turned), clockwise; the closing vertex is kept.
void FlatContourFromMemo(const API_ElementMemo& memo, FlatContour& contour);

// The outlines of a count list and a vertex list, each cut to the vertices
// the list holds.
FlatContourList SplitOutlines(const GS::Array<Int32>& counts, const GS::Array<double>& vertices);
