#include "geometry/FlatContour.hpp"

#include <cmath>

double ArcValueToRadians(double arcValue) { return arcValue / -180.0 * M_PI; }

double RadiansToArcValue(double radians) { return radians * -180.0 / M_PI; }
