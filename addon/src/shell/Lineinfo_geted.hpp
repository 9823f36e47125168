// One picked drawing layer: its attribute index and its name. Lists of them
// are the layer filters of the drawing rebuild and of the grid tools.
#pragma once

#include "ACAPinc.h"

struct Lineinfo_geted {
    short layerIndex = 0;
    GS::UniString layerName;

    bool operator==(const Lineinfo_geted& other) const { return layerIndex == other.layerIndex && layerName == other.layerName; }
};

using LayerList = GS::Array<Lineinfo_geted>;
