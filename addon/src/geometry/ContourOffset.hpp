// Moving the edges of FlatContour contours: the offset of a whole contour and
// the inset of a rectangle.
#pragma once

#include "geometry/FlatContour.hpp"

// Moves every edge of a clockwise contour by the distance, inward for a
// positive distance and outward for a negative one, through the host's polygon
// geometry; arcs keep their centres. False, with the contour as it was, when
// the contour has three vertices or fewer or the offset gives no single
// polygon (an edge would vanish or turn back).
bool OffsetContour(FlatContour& contour, double distance);

// Moves the sides A-B, B-C and C-D of the rectangle formed by the first four
// vertices inward by the distance (outward for a negative one); the side D-A
// stays on its line. Contours of fewer than four vertices are left alone.
void InsetRectangle(FlatContour& contour, double distance);
