// The grid tools' settings: the layer lists of a drawing's grids.
#pragma once

#include "tools/Lineinfo_geted.hpp"

struct AxisToolSettings {
    GS::Array<Lineinfo_geted> numberLayers;   // layers whose texts are grid numbers
    GS::Array<Lineinfo_geted> middleLayers;   // layers whose lines are grid lines
    GS::Array<Lineinfo_geted> sideLayers;     // layers whose lines lead to the numbers
    double margin = 0.0;                      // how far grids from walls reach beyond them
};
