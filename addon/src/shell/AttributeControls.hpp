// The host's attribute pickers: a user control of a dialog or tab page,
// bound to one of the host's attribute lists (layers, materials, profiles,
// building materials), shows and picks an attribute by its index.
#pragma once

#include "ACAPinc.h"

// Binds the user control `item` of dialog or page `dialogId` to the host's
// attribute list of `listType`.
void BindAttributeControl(short dialogId, short item, API_UCTypeID listType);
