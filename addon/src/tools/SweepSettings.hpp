// The profile sweep's controls on the other-tools tab, as its parameters hold
// them, and the profile and layer last chosen for a new sweep.
#pragma once

#include "ACAPinc.h"

struct SweepSettings {
    short profileIndex = 0;
    double angle = 0.0;        // radians
    double subdivision = 0.0;  // metres
    bool flipX = false;
    bool flipY = false;
};

// A profile index (low 16 bits) and a layer index (high 16 bits).
struct ProfileLayerPair {
    short profile = 3;
    short layer = 3;

    Int32 Packed() const { return Int32(UInt32(UInt16(profile)) | (UInt32(UInt16(layer)) << 16)); }
};
