// ACAPI_Element_GetConnectedElements: a wall's doors and windows and the walls
// joined to it, an opening's wall.
#include "HostInternals.hpp"
#include "WallOutlines.hpp"

using namespace headless;

GSErrCode ACAPI_Element_GetConnectedElements(const API_Guid& guid, API_ElemTypeID connectedElemType,
                                             GS::Array<API_Guid>* connectedElements, API_ElemFilterFlags filterBits)
{
    Host* host = CurrentHost();
    // Any error EntryError reports for the host and the output array ends the call before the
    // model is read.
    if (GSErrCode err = EntryError(host, connectedElements))
        return err;
    Model& model = host->GetModel();
    const StoredElement* element = model.Find(guid);
    // An unknown guid returns before the output is cleared, so the caller's array keeps its old
    // contents.
    if (element == nullptr)
        return APIERR_BADID;
    connectedElements->Clear();
    std::vector<API_Guid> found;
    const API_ElemTypeID type = element->element.header.typeID;
    // Only three pairings are answered. Any other pair of element type and connected type leaves
    // the output empty and still returns NoError.
    if (type == API_WallID && (connectedElemType == API_DoorID || connectedElemType == API_WindowID)) {
        found = model.openings.Of(model, guid, connectedElemType);
    } else if (type == API_WallID && connectedElemType == API_WallID) {
        found = JoinedWalls(model, *element);
    } else if ((type == API_DoorID || type == API_WindowID) && connectedElemType == API_WallID) {
        // Doors are read through the window member too, so either opening kind names its wall in
        // window.owner. An owner that is missing or is not a wall adds nothing.
        const StoredElement* owner = model.Find(element->element.window.owner);
        if (owner != nullptr && owner->element.header.typeID == API_WallID)
            found.push_back(owner->element.header.guid);
    }
    for (const API_Guid& g : found) {
        // A zero filter keeps every found element; otherwise each one must pass PassesFilter.
        if (filterBits == 0 || PassesFilter(*host, *model.Find(g), filterBits))
            connectedElements->Push(g);
    }
    return NoError;
}
