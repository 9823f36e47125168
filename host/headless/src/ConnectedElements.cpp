// ACAPI_Element_GetConnectedElements: a wall's doors and windows and the walls
// joined to it, an opening's wall.
#include <algorithm>

#include "HostInternals.hpp"
#include "WallOutlines.hpp"

using namespace headless;

namespace {

// The doors or windows a wall owns, in creation order. Looked up without
// listing the whole model: tools ask this of every wall of a floor.
std::vector<API_Guid> OpeningsOf(const Model& model, const API_Guid& wall, API_ElemTypeID openingType)
{
    std::vector<API_Guid> owned;
    for (const auto& [g, e] : model.elements)
        if (e.element.header.typeID == openingType && e.element.window.owner == wall) owned.push_back(g);
    if (owned.size() < 2) return owned;
    std::vector<API_Guid> ordered;
    ordered.reserve(owned.size());
    for (const API_Guid& g : model.order) {
        if (std::find(owned.begin(), owned.end(), g) == owned.end()) continue;
        if (std::find(ordered.begin(), ordered.end(), g) == ordered.end()) ordered.push_back(g);
        if (ordered.size() == owned.size()) break;
    }
    return ordered;
}

}  // namespace

GSErrCode ACAPI_Element_GetConnectedElements(const API_Guid& guid, API_ElemTypeID connectedElemType,
                                             GS::Array<API_Guid>* connectedElements, API_ElemFilterFlags filterBits)
{
    Host* host = CurrentHost();
    if (GSErrCode err = EntryError(host, connectedElements)) return err;
    const Model& model = host->GetModel();
    const StoredElement* element = model.Find(guid);
    if (element == nullptr) return APIERR_BADID;
    connectedElements->Clear();
    std::vector<API_Guid> found;
    const API_ElemTypeID type = element->element.header.typeID;
    if (type == API_WallID && (connectedElemType == API_DoorID || connectedElemType == API_WindowID)) {
        found = OpeningsOf(model, guid, connectedElemType);
    } else if (type == API_WallID && connectedElemType == API_WallID) {
        found = JoinedWalls(model, *element);
    } else if ((type == API_DoorID || type == API_WindowID) && connectedElemType == API_WallID) {
        const StoredElement* owner = model.Find(element->element.window.owner);
        if (owner != nullptr && owner->element.header.typeID == API_WallID) found.push_back(owner->element.header.guid);
    }
    for (const API_Guid& g : found) {
        if (filterBits == 0 || PassesFilter(*host, *model.Find(g), filterBits)) connectedElements->Push(g);
    }
    return NoError;
}
