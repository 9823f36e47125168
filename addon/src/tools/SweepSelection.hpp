// The other-tools tab's part of the selection handler.
#pragma once

#include "ACAPinc.h"

// Disables the tab's sweep controls (items 5 to 14); for a selected sweep (a
// null GUID for none), enables them again and shows its values, those it
// cannot read as the controls' zero.
void LoadSweepSelection(const API_Guid& sweep);
