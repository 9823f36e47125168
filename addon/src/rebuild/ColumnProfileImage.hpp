// The section of a profiled column: its outline as one hatch of the column's
// building material, with a hotspot at each corner.
#pragma once

#include "ACAPinc.h"
#include "ProfileVectorImage.hpp"

// The n + 1 points of a profile over an outline of corners (not closed):
// entry 0 unused, entry k (1 to n - 1) corner k - 1 less the first corner,
// entry n (0, 0) closing it; n is the corner count plus one.
GS::Array<API_Coord> ColumnProfilePoints(const GS::Array<API_Coord>& corners);

// Fills the image with points 1 to n as one hatch of the building material,
// whose edges show the building material's cut material and pen, and a
// hotspot at points 1 to n - 1. The error of the hatch, if the image refuses it.
GSErrCode BuildColumnProfileImage(ProfileVectorImage& image, Int32 n, const GS::Array<API_Coord>& points, short buildingMaterial);
