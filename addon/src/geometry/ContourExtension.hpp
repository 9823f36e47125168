// Lengthening, shortening and shifting short contour pieces (rectangles,
// polylines and two-vertex edges) by fixed distances along their own edges,
// each on every contour of a list. A negative distance moves the other way.
// Only the x and y of the vertices named are moved; pieces with fewer vertices
// than a routine names are skipped.
#pragma once

#include "geometry/FlatContour.hpp"

// Moves vertices 1 and 2 by d along the direction from vertex 0 to vertex 1.
void ExtendContoursAtEnd(FlatContourList& list, double d);
// The same on copies, appending the moved vertices 1 and 2 of each as a
// two-vertex contour to ends.
void ExtendContoursCollectEnds(FlatContourList list, double d, FlatContourList& ends);
// With a the direction from vertex 1 to vertex 2, appends per rectangle two
// one-contour lists to edges: vertices 0 and 1 moved by d against a, then
// vertices 2 and 3 moved by d along a.
void OffsetRectangleEndEdges(FlatContourList list, double d, GS::Array<FlatContourList>& edges);
// Moves vertices 2 and 3 by d along the direction from vertex 1 to vertex 2,
// and vertices 0 and 1 by d against it.
void ExtendRectanglesBothEnds(FlatContourList& list, double d);
// The same, moving the closing vertex 4 with vertex 0.
void ExtendClosedRectanglesBothEnds(FlatContourList& list, double d);
