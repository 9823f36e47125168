// The ceiling palette's part of the selection handler: a mineral-wool
// ceiling object's values on the mineral-wool tab.
#pragma once

#include "ceiling_mineral/KMBCeiling.hpp"
#include "shell/PlacedPart.hpp"

// The ceiling's parameters; fields whose parameter is absent keep theirs.
void ReadCeilingValues(const PlacedPart& part, KMBCeilingValues& values);

// Disables the mineral-wool page's object controls; for a selected ceiling,
// shows its tab (at its height unless the palette is collapsed) and loads the values.
void DispatchCeilingSelection(bool ceilingSelected, KMBCeilingValues values);
