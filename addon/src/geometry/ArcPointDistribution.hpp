// Points spaced along an arc edge, where the drop-edge hangers go: 0.2 of arc
// length from each end and every 0.8 between, each with the direction it faces.
#pragma once

#include "APIdefs_Base.h"
#include "GSRoot.hpp"

// sweep is the arc's signed angle in radians, counter-clockwise positive.
// Appends to points and angles in step, one facing angle per point (90 degrees
// to the left of the way from start to end). Arcs without a centre (sweep
// within 0.00001 of 0) or of no radius append nothing.
void DistributePointsOnArc(API_Coord start, API_Coord end, double sweep, GS::Array<API_Coord>& points, GS::Array<double>& angles);
