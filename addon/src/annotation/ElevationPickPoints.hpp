// What the elevation pick dimensions compute from what they have read: the
// extent of a wall across the view, the points of lines drawn in the view,
// and the overall dimension line. Points are view coordinates (h, v).
#pragma once

#include "ACAPinc.h"
#include "annotation/ElevationViewFrame.hpp"

struct PickHotspot {
    API_NeigID neigID = 0;
    API_Coord at{};
};

// True when the angle (radians, [0, 2 pi)) is a or a + pi within 1e-5, turns counted modulo 2 pi.
bool IsAngleAlong(double angle, double a);

// A wall's least and greatest h over its hotspots of the corner and face-arc
// kinds (neig ids 2, 3, 69, 70), starting from its third hotspot whatever its
// kind. A list of fewer than three starts from its first hotspot of those
// kinds. False, nothing set, when there is no hotspot to start from.
bool WallExtentAcross(const GS::Array<PickHotspot>& hotspots, const ElevationViewFrame& frame, double& minH, double& maxH);

// The start vertex of every segment of the path (consecutive vertices) that
// runs vertically in the view (horizontal chains measure those) or, for a
// vertical chain, horizontally.
GS::Array<API_Coord> PickPathPoints(const GS::Array<API_Coord>& vertices, bool horizontalChain);

// The overall dimension line over the kept points: their two outermost
// points along the chain, on a line `gap` farther from the points than the
// click. False when there are fewer than two points.
struct OverallPickLine {
    API_Coord first{};
    API_Coord last{};
    API_Coord reference{};
};
bool OverallPickDimensionLine(const GS::Array<API_Coord>& points, const API_Coord& click, bool horizontalChain, double gap,
                              OverallPickLine& line);
