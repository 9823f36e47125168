// Keeping a hanger off the clips of its main keel.
#pragma once

#include <vector>

#include "ACAPinc.h"
#include "geometry/PointGrid.hpp"

// At the first point (plan x and y only) closer than 0.05 to p as it came in,
// moves p by 0.05 along x away from that point and returns true; false with p
// unchanged when no point is that close.
bool NudgeAwayFromPoints(const GS::Array<API_Coord3D>& points, API_Coord& p);

// The clips of a level indexed by plan position, so that nudging a hanger
// looks only at the clips near it: Nudge gives the same answer as
// NudgeAwayFromPoints on the whole list, in time that does not grow with it.
class NearbyClips {
public:
    explicit NearbyClips(const GS::Array<API_Coord3D>& clips);
    bool Nudge(API_Coord& p) const;

private:
    std::vector<API_Coord> points;
    PointGrid grid;
};
