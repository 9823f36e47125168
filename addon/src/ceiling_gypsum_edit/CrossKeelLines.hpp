// Where cross keels run between minor keels: along lines across the minor
// keels, c apart, each cut by the outline; within each piece, one cross keel
// between each two neighbouring minor keels it crosses.
#pragma once

#include "ACAPinc.h"
#include "geometry/FlatContour.hpp"

// The cross keels' end points in pairs, before trimming by the keel width.
// Minor keels run in direction `angle`; the lines run across them, stepped
// by `spacing` along it from the start point, first towards minus.
GS::Array<API_Coord> CrossKeelPoints(const API_Coord& start, double spacing, double angle, const FlatContourList& outline,
                                     const GS::Array<GS::Array<API_Coord>>& minorSegments);
