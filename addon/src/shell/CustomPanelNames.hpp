// The custom panel names a placed object offers, as the selection handler reads them.
#pragma once

#include "shell/PlacedPart.hpp"

// Appends every cell text of two characters or more of the object's
// "custom_panel_names" text array, in stored order; nothing when it has none.
void AppendCustomPanelNames(GS::Array<GS::UniString>& names, const PartParams& params);
