// The other-tools tab's part of the selection handler: a selected sweep's
// values shown in the sweep controls.
#pragma once

#include "shell/PlacedPart.hpp"

struct SweepValues {
    short profileIndex = 0;
    double angle = 0.0;         // radians
    double subdivision = 0.0;
    Int32 flipX = 0;
    Int32 flipY = 0;
};

// The sweep's parameters; fields whose parameter is absent keep theirs.
void ReadSweepValues(const PlacedPart& part, SweepValues& values);

// Disables the sweep controls of the other-tools tab (items 5 to 14); for a
// selected sweep, enables them again and shows its values.
void DispatchSweepSelection(bool sweepSelected, const SweepValues& values);
