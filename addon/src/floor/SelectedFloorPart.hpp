// A selected stone-floor, wood-floor or wave-line object: its values, read by
// the field tables, and its tab.
#pragma once

#include <optional>

#include "floor/FloorPaving.hpp"
#include "shell/PlacedPart.hpp"

// The values of the object's parameters for its kind (stone floor, wood
// floor or wave line); fields whose parameter is absent keep theirs. Counts
// are bounded by the arrays they index. An object with a value its field
// cannot hold is unreadable, and the values stay as they were.
void ReadFloorValues(const PlacedPart& part, FloorKind kind, FloorPavingValues& values);

// Disables the three floor pages' object controls; for a floor kind (none:
// any other object), shows its tab (at its height unless the palette is
// collapsed) and loads the object's values into it: those it held before its
// parameter script, which runs once it is read.
void LoadSelectedFloorPart(std::optional<FloorKind> kind, const API_Guid& object);
