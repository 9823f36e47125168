// The title, layer and elevation that the elevation and layer dialog shows
// and gives back; it ends the settings records of the generators.
#pragma once

#include "ACAPinc.h"

struct LayerElevParams {
    GS::UniString title;
    short layer = 5;
    double elevation = 0.0;  // metres
};
