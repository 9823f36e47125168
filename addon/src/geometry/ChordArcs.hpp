// Circular arcs given by their chord (first and second point, in the
// direction of travel) and a signed central angle in radians, positive when
// the arc runs counter-clockwise about its centre.
#pragma once

#include "APIdefs_Base.h"

// True and the centre in out; false and (0, 0) when the angle is within
// 0.00001 of 0. A half circle's centre is the chord midpoint.
bool ArcCenterFromChord(const API_Coord& first, const API_Coord& second, double angle, API_Coord& out);
// The radius, never negative; half the chord for angles within 0.00001 of 0
// or of pi in magnitude.
double ArcRadiusFromChord(const API_Coord& first, const API_Coord& second, double angle);
// Unsigned area between the chord and its arc.
double CircularSegmentArea(const API_Coord& first, const API_Coord& second, const API_Coord& centre, double radius, double angle);
