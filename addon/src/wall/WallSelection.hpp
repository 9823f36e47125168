// The wall palette's part of the selection handler.
#pragma once

#include "ACAPinc.h"

// The wall-finish objects that a selection loads into a page of the palette.
enum class WallObjectKind { None, Paving, Panel, Fabric, Veneer };

// Loads a selected wall-finish object into its page of the wall palette,
// switching that page's object controls on and the other pages' off; None
// switches them all off. A wall paving is read, then its parameter script
// runs.
void LoadWallSelection(WallObjectKind kind, const API_Guid& object);
