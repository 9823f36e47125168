// Hiding selected elements on the hide layer and showing them again on the
// layers they came from, batch by batch.
#pragma once

#include "ACAPinc.h"

// One hidden element and the layer it was on.
struct o_type {
    API_Guid guid;
    short layer;
};

// The elements one press of the hide button moved, in selection order.
using HideBatch = GS::Array<o_type>;
// One batch per press of the hide button, oldest first.
using HideHistory = GS::Array<HideBatch>;

extern const char* const HideLayerName;
extern const char* const HideCommandName;

// Moves the editable selected elements to the hide layer (made and hidden
// first) and records each element moved. An element already on the hide layer
// stays where it is and is not recorded again.
void HideSelectedElements(HideBatch& batch);

// Moves the batch's elements back to their recorded layers; the hide layer is
// hidden again afterwards, with its other flags as they were. Returns the
// records that could not be restored (an element that no longer exists is
// dropped: there is nothing left to restore).
HideBatch RestoreHiddenElements(const HideBatch& batch);

// One undo step that restores the batch, or alerts when it is empty.
void RunUnhideCommand(const HideBatch& batch);

// The hide, show-all and show-last buttons, each one undo step.
void HideSelectionIntoHistory(HideHistory& history);
void ShowAllHidden(HideHistory& history);
void ShowLastHidden(HideHistory& history);
