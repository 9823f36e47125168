// Small vector helpers shared by the geometry routines.
#pragma once

#include <cmath>

#include "APIdefs_Base.h"
#include "geometry/FlatContour.hpp"

inline double Dot(const API_Coord& a, const API_Coord& b) { return a.x * b.x + a.y * b.y; }

inline double Cross(const API_Coord& u, const API_Coord& v) { return u.x * v.y - u.y * v.x; }

// Equal within the point tolerance of drawing coordinates on both axes.
inline bool EqualWithinPointTolerance(const API_Coord& a, const API_Coord& b)
{
    return std::fabs(a.x - b.x) <= GeometryTolerance::PointEqual && std::fabs(a.y - b.y) <= GeometryTolerance::PointEqual;
}
