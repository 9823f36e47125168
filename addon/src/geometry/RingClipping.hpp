// The parts of a segment that lie inside a region of rings (an outline with
// its holes, or any rings by the even-odd rule): how a drawing keeps a grid of
// tiles or keel lines within the outline it fills.
#pragma once

#include <vector>

#include "APIdefs_Base.h"
#include "geometry/SegmentTests.hpp"

// The pieces of the segment from `a` to `b` inside the rings (each ring closed
// by its last point back to its first; a point is inside when a ray from it
// crosses the rings an odd number of times), in order from `a`. A segment
// along a ring's edge is taken as lying just to its right (seen from `a` to
// `b`), so one of two regions sharing an edge draws it. Pieces shorter than
// `tolerance` are left out.
std::vector<SegmentEnds> SegmentInsideRings(const API_Coord& a, const API_Coord& b,
                                            const std::vector<std::vector<API_Coord>>& rings, double tolerance = 1e-9);
