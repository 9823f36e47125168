// Dimensions of a row of selected grids: an overall one between the first
// and the last grid and a chain through every grid, near the clicked end.
#pragma once

#include "ACAPinc.h"

// One selected grid.
struct DimInfo {
    API_Coord begin{};  // origin
    API_Coord end{};    // origin + "AC_Length" along the rotation
    API_Guid guid{};
    double angle = 0.0;
};

// Sorted by begin.y when the first grid lies along the x axis, else by begin.x.
void SortDimInfos(GS::Array<DimInfo>& list);

// The reference points of the overall (0.8 in from the chosen end) and the
// chain (1.6 in) dimension, for a click near the first grid.
void DimensionLinePoints(const DimInfo& first, const API_Coord& clicked, API_Coord& overall, API_Coord& chain);

// The selected grids of the marker part, sorted.
void CollectGridsForDimension(GS::Array<DimInfo>& list);

// Asks for the side and places the two dimensions.
void DimensionGrids(const GS::Array<DimInfo>& list);
