// The floor palette's part of the selection handler: which floor part the
// selected object is; the floor module loads it into its tab.
#pragma once

#include "dispatcher/SelectedPart.hpp"

// Disables the three floor pages' object controls; for a stone-floor,
// wood-floor or wave-line object, shows its tab with the object's values.
void DispatchFloorSelection(const SelectedPart& selected);
