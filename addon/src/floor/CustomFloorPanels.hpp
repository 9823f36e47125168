// Custom floor panels: the current view saved as a panel of a kind (stone
// 141, tile 142, wood floor 143) and listed by the kind's dispatcher part,
// and the management dialog for a kind.
#pragma once

#include "ACAPinc.h"

// Makes one custom panel; each step runs only when the one before succeeded.
void SaveCustomFloorPanel(const GS::UniString& proposedName, short kindNumber, const GS::UniString& dispatcherName);

// The management dialog of a kind, offering the names given.
void ManageCustomFloorPanels(short kindNumber, const GS::UniString& dispatcherName, const GS::Array<GS::UniString>& names);
