// The floor palette's part of the selection handler: a stone-floor,
// wood-floor or wave-line object's values, and its tab.
#pragma once

#include "dispatcher/SelectedPart.hpp"
#include "floor/FloorPaving.hpp"
#include "shell/PlacedPart.hpp"

// The values of the object's parameters for its kind (stone floor, wood
// floor or wave line); fields whose parameter is absent keep theirs. Counts
// are bounded by the arrays they index.
void ReadFloorValues(const PlacedPart& part, SelectedPartKind kind, FloorPavingValues& values);

// Disables the three floor pages' object controls; for a floor kind, shows
// its tab (at its height unless the palette is collapsed) and loads the values.
void DispatchFloorSelection(SelectedPartKind kind, FloorPavingValues values);
