// Small vector helpers shared by the geometry routines.
#pragma once

#include <algorithm>
#include <cmath>

#include "APIdefs_Base.h"
#include "geometry/FlatContour.hpp"

inline double Dot(const API_Coord& a, const API_Coord& b) { return a.x * b.x + a.y * b.y; }

// A box that holds no point; GrowBoxToHold makes it hold the first one.
constexpr API_Box EmptyBox{INFINITY, INFINITY, -INFINITY, -INFINITY};

inline void GrowBoxToHold(API_Box& box, const API_Coord& p)
{
    box.xMin = std::min(box.xMin, p.x);
    box.yMin = std::min(box.yMin, p.y);
    box.xMax = std::max(box.xMax, p.x);
    box.yMax = std::max(box.yMax, p.y);
}

inline double Cross(const API_Coord& u, const API_Coord& v) { return u.x * v.y - u.y * v.x; }

// Equal within the point tolerance of drawing coordinates on both axes.
inline bool EqualWithinPointTolerance(const API_Coord& a, const API_Coord& b)
{
    return std::fabs(a.x - b.x) <= GeometryTolerance::PointEqual && std::fabs(a.y - b.y) <= GeometryTolerance::PointEqual;
}
