// Direction angles of vectors and of the way from one point to another, each
// in its own range: (-pi, pi], [0, 2pi) or [-0.000001, 2pi - 0.000001).
#pragma once

#include "APIdefs_Base.h"

// atan2 of to - from, in (-pi, pi].
double DirectionAtan2(const API_Coord& from, const API_Coord& to);
// 0 for points closer than 0.00001 on both axes; otherwise atan2 of to - from,
// raised by 2pi when negative unless allowNegative is set.
double AngleOfPoints(const API_Coord& from, const API_Coord& to, bool allowNegative);
// Angle of v in (-pi, pi]; pi/2 or -pi/2 when v.x is within 0.00001 of 0.
double VectorAnglePi(const API_Coord& v);
// Angle of to - from in [-0.000001, 2pi - 0.000001).
double DirectionAngle2Pi(const API_Coord& from, const API_Coord& to);
// Angle of v in [-0.000001, 2pi - 0.000001).
double VectorAngle2Pi(const API_Coord& v);
// Angle of the direction from one point to the other in [0, 2pi), snapped to
// the axes when one coordinate difference is within 0.00001 and the other 0.
double EdgeAngle2Pi(const API_Coord& from, const API_Coord& to);
