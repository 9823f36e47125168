// The wall palette's part of the selection handler.
#pragma once

#include "dispatcher/SelectedPart.hpp"

// Loads a selected wall-finish object (or the object a selected section
// element shows) into its page of the wall palette, switching that page's
// object controls on and the other pages' off.
void DispatchWallSelection(const SelectedPart& selected);
