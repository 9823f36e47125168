// Steps shared by the orientation and offset routines: the signed area of a
// contour with its arcs, and the reversal of a contour.
#pragma once

#include "geometry/FlatContour.hpp"

// Signed area (counter-clockwise positive) of the closed contour, the area
// between each arc and its chord included. The closing edge from the last
// vertex back to the first counts, with its arc when it has a length.
double ContourSignedArea(const FlatContour& contour);

// The contour run the other way: vertices in the opposite order, each with the
// negated arc value of the edge that now starts at it. The last vertex (the
// former first) takes the reversed closing edge's arc when that edge has a
// length, and 0 when the contour repeats its first vertex at the end.
FlatContour ReverseContour(const FlatContour& contour);
