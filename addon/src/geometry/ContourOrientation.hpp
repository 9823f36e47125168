// Orientation of FlatContour contours.
#pragma once

#include "geometry/FlatContour.hpp"

// True when the contour runs counter-clockwise: its signed area, the arcs
// counted, is positive.
bool IsContourCounterClockwise(const FlatContour& contour);
// Reverses the contour when it runs counter-clockwise, keeping its arcs;
// contours of two vertices or fewer are left alone.
void MakeContourClockwise(FlatContour& contour);
