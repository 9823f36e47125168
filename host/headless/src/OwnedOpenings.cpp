// The doors and windows of each wall, kept as the model changes.
#include "OwnedOpenings.hpp"

#include <algorithm>

#include "HeadlessHost.hpp"

namespace headless {

bool IsOpening(const StoredElement& element)
{
    const API_ElemTypeID type = element.element.header.typeID;
    return type == API_DoorID || type == API_WindowID;
}

// Only notes the guid, for CatchUp to file later. An element that is not an opening is forgotten
// at once, since a changed element may have stopped being one.
void OwnedOpenings::Note(const Model& model, const StoredElement& element)
{
    // Only a door or a window is filed; any other element at most leaves the files.
    if (!IsOpening(element)) {
        Forget(element.element.header.guid);
        return;
    }
    // The notes stay within the model's size: beyond it they are taken in.
    if (noted.size() > model.order.size() + 1024)
        CatchUp(model);
    noted.push_back(element.element.header.guid);
}

// Files an opening under its owner wall. The same wall leaves things as they are; a new wall takes
// it off the old wall's list and adds it to the new one, so each guid stands in one list once.
void OwnedOpenings::File(const StoredElement& element)
{
    const API_Elem_Head& head = element.element.header;
    if (!IsOpening(element)) {
        Forget(head.guid);
        return;
    }
    const API_Guid& wall = element.element.window.owner;
    auto [it, fresh] = wallOf.try_emplace(head.guid, wall);
    if (!fresh) {
        if (it->second == wall)
            return;
        Forget(head.guid);
        // Forget erased the entry that try_emplace found, so it is put back with the new wall.
        wallOf.emplace(head.guid, wall);
    }
    byWall[wall].push_back(head.guid);
}

void OwnedOpenings::Forget(const API_Guid& guid)
{
    auto it = wallOf.find(guid);
    if (it == wallOf.end())
        return;
    auto owned = byWall.find(it->second);
    if (owned != byWall.end()) {
        std::vector<API_Guid>& list = owned->second;
        list.erase(std::remove(list.begin(), list.end(), guid), list.end());
        if (list.empty())
            byWall.erase(owned);
    }
    wallOf.erase(it);
}

void OwnedOpenings::Clear()
{
    byWall.clear();
    wallOf.clear();
    position.clear();
    seen = 0;
    noted.clear();
}

// seen counts the order entries already handled. Elements created since then are filed in creation
// order, with each guid's first position recorded; then the noted elements are filed again, or
// forgotten if they are gone.
void OwnedOpenings::CatchUp(const Model& model)
{
    // The creation order only grows, unless the model was emptied.
    if (model.order.size() < seen)
        Clear();
    for (; seen < model.order.size(); ++seen) {
        const API_Guid& guid = model.order[seen];
        position.try_emplace(guid, seen);
        if (const StoredElement* element = model.Find(guid))
            File(*element);
    }
    for (const API_Guid& guid : noted) {
        if (const StoredElement* element = model.Find(guid))
            File(*element);
        else
            Forget(guid);
    }
    noted.clear();
}

// Catches up first, then checks type, owner and position again for each listed guid, and returns
// the matches in creation order.
std::vector<API_Guid> OwnedOpenings::Of(const Model& model, const API_Guid& wall, API_ElemTypeID type)
{
    CatchUp(model);
    std::vector<API_Guid> found;
    auto owned = byWall.find(wall);
    if (owned == byWall.end())
        return found;
    for (const API_Guid& guid : owned->second) {
        const StoredElement* element = model.Find(guid);
        if (element != nullptr && element->element.header.typeID == type && element->element.window.owner == wall &&
            position.count(guid) != 0)
            found.push_back(guid);
    }
    std::sort(found.begin(), found.end(),
              [this](const API_Guid& a, const API_Guid& b) { return position.at(a) < position.at(b); });
    return found;
}

}  // namespace headless
