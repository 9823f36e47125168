// Moving the edges of a contour ring: the offset itself, with mitred joins,
// and the test that the result does not cross itself.
#pragma once

#include "ContourRing.hpp"

namespace Geometry::Ring {

// Moves every edge by offset away from the region the ring encloses (into it
// for a negative offset). Straight edges move along their normal, arcs keep
// their centre and change their radius; neighbouring edges meet at the
// intersection of their moved curves nearest to the moved vertex. Edges of no
// length stay so. The result has the ring's vertices, order and closing
// repeat. ErrParam for a ring that encloses nothing, ErrPolygonCollapsed when
// an edge would vanish or turn back or two edges no longer meet.
GSErrCode OffsetRing(const ContourRing& ring, double offset, ContourRing& moved);

// True when two edges of the ring that do not follow each other cross or touch.
bool CrossesItself(const ContourRing& ring);

}  // namespace Geometry::Ring
