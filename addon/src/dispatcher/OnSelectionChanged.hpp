// The selection handler: a selected add-on object is loaded into the tab of
// its palette (the palettes install it through shell/SelectionDispatch.hpp).
#pragma once

#include "ACAPinc.h"

GSErrCode OnSelectionChanged(const API_Neig* selElemNeig);
