// The face page's "获取楼板高度": the bottom elevation of the one selected
// slab becomes the ceiling's top elevation.
#pragma once

#include "ACAPinc.h"

// The slab's bottom face above its home story, in metres.
double SlabBottomElevation(const API_SlabType& slab);

// Sets the face page's top elevation (millimetres) from the selected slab;
// alerts and changes nothing when the selection is not exactly one slab.
void GetSlabBottomElevation();
