// Contours of picked elements and their extent: the polygons of slab, zone and
// polyline memos as FlatContour contours, and a contour's box with its arcs.
#pragma once

#include "ACAPinc.h"
#include "geometry/FlatContour.hpp"

// Replaces the outline with the memo's first sub-contour and appends every
// sub-contour of three or more vertices (the first included), each clockwise,
// to the list. Sub-contours that the memo's end indices do not describe
// properly are not read.
void ReadMemoContours(const API_ElementMemo& memo, FlatContour& outline, FlatContourList& contours);

// The memo's first sub-contour as straight edges, counter-clockwise.
void ReadPolylineContour(const API_ElementMemo& memo, FlatContour& contour);

// The axis-aligned box of the contour, clockwise arcs' bulges included.
void ContourBoundingBox(FlatContour contour, double& xMin, double& xMax, double& yMin, double& yMax);

// Sets the flag of each axis direction (east, north, west, south) that the
// clockwise arc from start to end about the centre passes; the others keep
// their values.
void ArcAxisCrossings(const API_Coord& start, const API_Coord& end, const API_Coord& centre, int& east, int& north, int& west,
                      int& south, double sweep);
