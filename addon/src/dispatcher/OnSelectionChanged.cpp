#include "dispatcher/OnSelectionChanged.hpp"

// Decides by the selected object's part name; for now no part is recognised.
GSErrCode OnSelectionChanged(const API_Neig*) { return NoError; }
