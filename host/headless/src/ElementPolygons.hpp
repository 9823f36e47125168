// The polygon of a slab, a zone or a fill read as contour rings, and the
// host's test that it is sound enough to create the element.
#pragma once

#include <vector>

#include "HeadlessHost.hpp"
#include "geometry/ContourRing.hpp"

namespace headless {

// Each sub-contour of the element's polygon as a ring, in order: the outline
// first, then its holes. Sub-contours the end table cannot place are left out.
std::vector<Geometry::Ring::ContourRing> ContourRingsOf(const StoredElement& element);

// Whether a new slab, zone or fill of this polygon is refused: a contour with
// fewer than three distinct corners, no area, an open end or a crossing of
// itself. Other elements are never refused here.
bool IsDegeneratePolygon(const StoredElement& element);

}  // namespace headless
