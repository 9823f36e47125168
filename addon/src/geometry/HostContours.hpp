// Host polygons and FlatContours: the one reader and writer between the
// tables of an element memo or an input polygon (coordinates with an unused
// entry 0, contour ends, arc records in host radians) and FlatContours.
#pragma once

#include "APIdefs_Base.h"
#include "geometry/FlatContour.hpp"

// The contours of a host polygon, outer first, each as the host stores it:
// its vertices from the first to the closing one, the arc record of an edge
// setting the arc value of its begin vertex. Reading stops at an end out of
// order or past the coordinates held (that contour is not read). None without
// coordinates or contour ends.
FlatContourList ReadHostContours(API_Coord** coords, Int32** pends, API_PolyArc** parcs);

// The first (outer) contour alone; empty when there is none.
FlatContour ReadFirstHostContour(API_Coord** coords, Int32** pends, API_PolyArc** parcs);

// One contour of n vertices as new host tables: n + 1 coordinates (entry 0
// unused), ends {0, n}, one arc record per vertex whose arc value makes an
// arc, counted in `arcCount`. False, with the three handles null, when a
// table could not be allocated. The caller kills the handles.
bool WriteHostContour(const FlatContour& contour, API_Coord**& coords, Int32**& pends, API_PolyArc**& parcs, Int32& arcCount);
