// A wave-line border along the outline of a selected slab, zone, fill or
// polyline, or along a drawn polygon.
#pragma once

#include <vector>

#include "ACAPinc.h"
#include "shell/LayerElevParams.hpp"

// A path: points 1..N (stored from 0) and its arcs.
struct WaveLinePathPoints {
    std::vector<API_Coord> points;
    std::vector<API_PolyArc> arcs;
};

// The path of the first selected slab, zone, fill or polyline (its first
// sub-contour); false when none is selected.
bool CollectSelectedPolygons(WaveLinePathPoints& path);

// The "create TJ" body of the wave-line page's button.
void CreateWaveLineBorder(LayerElevParams& params);
