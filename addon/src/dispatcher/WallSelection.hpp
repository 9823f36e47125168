// The wall palette's part of the selection handler.
#pragma once

#include "dispatcher/SelectedPart.hpp"

// Hands a selected wall-finish object (or the object a selected section
// element shows) to the wall palette's loader, which switches the other
// pages' object controls off; anything else switches them all off.
void DispatchWallSelection(const SelectedPart& selected);
