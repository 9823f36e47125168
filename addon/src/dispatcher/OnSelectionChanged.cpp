#include "dispatcher/OnSelectionChanged.hpp"

#include "ceiling_mineral/KMBCommands.hpp"
#include "dispatcher/FloorSelection.hpp"
#include "dispatcher/SelectedPart.hpp"
#include "dispatcher/WallSelection.hpp"
#include "tools/SweepSelection.hpp"

namespace {

// The kinds whose values the handler reads itself; the sweep's and the wall
// pages' own loaders read theirs.
bool ReadsParams(SelectedPartKind kind)
{
    switch (kind) {
        case SelectedPartKind::StoneFloor:
        case SelectedPartKind::WoodFloor:
        case SelectedPartKind::WaveLine:
        case SelectedPartKind::Ceiling:
        case SelectedPartKind::WallPaving: return true;
        default: return false;
    }
}

void RunParameterScript(const API_Guid& object)
{
    API_Elem_Head head;
    BNZeroMemory(head);
    head.typeID = API_ObjectID;
    head.guid = object;
    ACAPI_Goodies(APIAny_RunGDLParScriptID, &head);
}

}  // namespace

// Decides by the selected object's library part first: anything that is not
// one of the add-on's objects is read no further, and only disables the
// tabs' object controls.
GSErrCode OnSelectionChanged(const API_Neig* selElemNeig)
{
    SelectedPart selected;
    GSErrCode result = NoError;
    if (!RecogniseSelectedPart(selElemNeig, selected, result))
        return result;

    PlacedPart params;
    if (ReadsParams(selected.kind)) {
        params.Read(selected.object);
        // The values come from the memo as read before the script ran.
        RunParameterScript(selected.object);
    }

    LoadSweepSelection(selected.kind == SelectedPartKind::Sweep ? selected.object : APINULLGuid);
    DispatchFloorSelection(selected.kind, params);
    LoadKMBCeilingSelection(selected.kind == SelectedPartKind::Ceiling ? &params : nullptr);
    DispatchWallSelection(selected);
    return NoError;
}
