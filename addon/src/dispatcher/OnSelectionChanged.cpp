#include "dispatcher/OnSelectionChanged.hpp"

#include "ceiling_mineral/KMBCommands.hpp"
#include "dispatcher/FloorSelection.hpp"
#include "dispatcher/SelectedPart.hpp"
#include "dispatcher/WallSelection.hpp"
#include "tools/SweepSelection.hpp"

// Decides by the selected object's library part first: anything that is not
// one of the add-on's objects is read no further, and only disables the
// tabs' object controls. Each palette's loader reads the object it is handed.
GSErrCode OnSelectionChanged(const API_Neig* selElemNeig)
{
    SelectedPart selected;
    GSErrCode result = NoError;
    if (!RecogniseSelectedPart(selElemNeig, selected, result))
        return result;

    LoadSweepSelection(selected.kind == SelectedPartKind::Sweep ? selected.object : APINULLGuid);
    DispatchFloorSelection(selected);
    LoadKMBCeilingSelection(selected.kind == SelectedPartKind::Ceiling ? selected.object : APINULLGuid);
    DispatchWallSelection(selected);
    return NoError;
}
