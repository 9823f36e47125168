// The walls whose reference lines cross each wall's own.
#pragma once

#include "annotation/WallMarks.hpp"

// Fills every mark's crossIndices and crossPoints: the other marks (by their
// place in `marks`, ascending) whose reference lines GetSegmentCrossing finds
// crossing its own, and where. Only walls whose boxes overlap are compared, so
// a floor of thousands of walls takes about as long per wall as a room.
void FindWallCrossings(GS::Array<WallMark>& marks);
