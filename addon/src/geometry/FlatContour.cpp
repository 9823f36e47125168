/*
 * Converts FlatContour arc degrees to host radians and back, flipping the sign: 90 gives -pi/2.
 */
#include "geometry/FlatContour.hpp"
#include "geometry/Pi.hpp"

#include <cmath>

double ArcValueToRadians(double arcValue) { return arcValue / -180.0 * Pi; }

double RadiansToArcValue(double radians) { return radians * -180.0 / Pi; }
