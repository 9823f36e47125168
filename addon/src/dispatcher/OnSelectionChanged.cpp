#include "dispatcher/OnSelectionChanged.hpp"

#include "ceiling_mineral/KMBCommands.hpp"

// Decides by the selected object's part name; so far the mineral-wool ceiling
// is recognised (its branch disables the ceiling tab first, on every change).
GSErrCode OnSelectionChanged(const API_Neig*)
{
    LoadSelectedKMBCeiling();
    return NoError;
}
