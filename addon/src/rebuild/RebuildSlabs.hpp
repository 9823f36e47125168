// The slab rebuild: a slab with the slab tool's defaults over every region
// that the selected walls and beams on the slab layers bound.
#pragma once

#include "rebuild/RegionDetection.hpp"
#include "rebuild/RebuildSettings.hpp"

// The command body (the undo step is named "speedcreate column").
void RebuildSlabs(const RebuildSettings& settings);

// One slab whose outline is the region's point list.
void CreateSlabFromRegion(const Poly& region);
