#include "dispatcher/OnSelectionChanged.hpp"

#include "ceiling_mineral/KMBCommands.hpp"
#include "dispatcher/WallSelection.hpp"

namespace {

// The object the neig names, or the object a section element of it shows;
// false for anything else.
bool SelectedObject(const API_Neig* neig, API_Guid& object, GS::UniString& partName)
{
    if (neig == nullptr || neig->neigID == 0)
        return false;
    API_Element element;
    BNZeroMemory(element);
    element.header.guid = neig->guid;
    if (ACAPI_Element_Get(&element) != NoError)
        return false;
    if (element.header.typeID == API_SectElemID && element.sectElem.parentType == API_ObjectID) {
        const API_Guid parent = element.sectElem.parentGuid;
        BNZeroMemory(element);
        element.header.guid = parent;
        if (ACAPI_Element_Get(&element) != NoError)
            return false;
    }
    if (element.header.typeID != API_ObjectID)
        return false;
    API_LibPart part;
    BNZeroMemory(part);
    part.index = element.object.libInd;
    const bool read = ACAPI_LibPart_Get(&part) == NoError;
    delete part.location;
    if (!read)
        return false;
    object = element.header.guid;
    partName = GS::UniString(part.docu_UName);
    return true;
}

}  // namespace

// Decides by the selected object's part name: the wall palette's parts, and
// the mineral-wool ceiling (whose branch greys its page out first, then loads
// a ceiling the selection holds).
GSErrCode OnSelectionChanged(const API_Neig* selElemNeig)
{
    API_Guid object{};
    GS::UniString partName;
    SelectedObject(selElemNeig, object, partName);
    DispatchWallSelection(object, partName);
    LoadSelectedKMBCeiling();
    return NoError;
}
