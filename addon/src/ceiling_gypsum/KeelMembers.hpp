// Keeping a hanger off the clips of its main keel.
#pragma once

#include "ACAPinc.h"

// At the first point (plan x and y only) closer than 0.05 to p as it came in,
// moves p by 0.05 along x away from that point and returns true; false with p
// unchanged when no point is that close.
bool NudgeAwayFromPoints(GS::Array<API_Coord3D> points, API_Coord& p);
