// Where straight lines cross contours, and where the pieces of segment lists
// cross each other.
//
// A segment list is a GS::Array<API_Coord> read as consecutive point pairs
// (points 0 and 1, 2 and 3, ...); an odd last point is ignored.
#pragma once

#include "APIdefs_Base.h"
#include "geometry/FlatContour.hpp"

// Clears points and fills it with every crossing of a segment of first with a
// segment of second (both parameters inside (-0.000001, 1.000001)); true when
// there is at least one.
bool IntersectSegmentLists(GS::Array<GS::Array<API_Coord>> first, GS::Array<GS::Array<API_Coord>> second,
                           GS::Array<API_Coord>& points);
// The same, and appends to counts the number of crossings found on each
// segment of first.
bool IntersectSegmentListsCounted(GS::Array<GS::Array<API_Coord>> first, GS::Array<GS::Array<API_Coord>> second,
                                  GS::Array<API_Coord>& points, GS::Array<int>& counts);

// Appends to points where the infinite line through lineA and lineB meets the
// edge (straight when the sweep, in radians counter-clockwise positive, is
// below 0.001 in magnitude) and returns their number.
int IntersectLineWithEdge(API_Coord edgeStart, API_Coord edgeEnd, API_Coord lineA, API_Coord lineB, double sweep,
                          GS::Array<API_Coord>& points);

// Clears points and fills it with where the infinite line meets every edge of
// every contour (the closing edge included), ordered along the line from the
// end with the smallest x (smallest y for a vertical line); returns their
// number. Empty contours are skipped.
int IntersectLineWithContours(API_Coord lineA, API_Coord lineB, const FlatContourList& contours, GS::Array<API_Coord>& points);

// IntersectLineWithContours on the polygons as straight-edged contours; lists
// of fewer than two points are dropped.
int IntersectLineWithPointLists(API_Coord lineA, API_Coord lineB, GS::Array<GS::Array<API_Coord>> polygons,
                                GS::Array<API_Coord>& points);
