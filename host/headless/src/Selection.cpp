// The selection of the current database, in the order elements were added to it. A change of it, by
// the user or by the add-on, calls the selection handler once the user
// action in progress has returned.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "HostInternals.hpp"

namespace headless {

std::vector<API_Guid> WithGroupMembers(const Model& model, const std::vector<API_Guid>& guids)
{
    if (model.suspendGroups)
        return guids;
    // The elements in the order they come in; a clicked member of a group
    // moves to the end, noted there once more and its earlier note passed over.
    std::vector<API_Guid> noted;
    GuidTable<bool> seen;
    std::unordered_map<API_Guid, std::size_t> movedOn;  // notes to pass over, by element
    GuidTable<bool> groupsTaken;                        // their members are all seen
    for (const API_Guid& guid : guids) {
        const StoredElement* element = model.Find(guid);
        auto group = element != nullptr ? model.groups.find(element->element.header.groupGuid) : model.groups.end();
        if (group == model.groups.end() || IsNullGuid(element->element.header.groupGuid)) {
            if (seen.TryInsert(guid, true))
                noted.push_back(guid);
            continue;
        }
        if (groupsTaken.TryInsert(group->first, true))
            for (const API_Guid& member : group->second)
                if (seen.TryInsert(member, true))
                    noted.push_back(member);
        // The clicked element comes last: it is the one the user added last.
        if (seen.Find(guid) && noted.back() != guid) {
            ++movedOn[guid];
            noted.push_back(guid);
        }
    }
    if (movedOn.empty())
        return noted;
    std::vector<API_Guid> result;
    result.reserve(seen.Size());
    for (const API_Guid& guid : noted) {
        auto moved = movedOn.find(guid);
        if (moved != movedOn.end() && moved->second != 0)
            --moved->second;
        else
            result.push_back(guid);
    }
    return result;
}

namespace {

bool AddToSelection(Host& host, const API_Guid& guid)
{
    Model& model = host.GetModel();
    const StoredElement* element = model.Find(guid);
    if (element == nullptr || !InCurrentDatabase(model, *element))
        return false;
    model.selection.Add(guid);
    MarkSelectionChanged(host, &guid);
    return true;
}

}  // namespace

void Host::UserSelect(const std::vector<API_Guid>& guids, bool add)
{
    UserAction action(*this);
    // A click that adds costs what it adds; one that replaces builds the new selection.
    ElementSelection replaced;
    ElementSelection& selection = add ? model.selection : replaced;
    // Without groups a click that replaces takes the elements as they come:
    // the new selection passes over a repeat, and the last element it takes
    // is the last one added.
    const bool plain = !add && !model.suspendGroups && model.groups.empty();
    const std::vector<API_Guid> grouped = plain ? std::vector<API_Guid>() : WithGroupMembers(model, guids);
    bool changed = false;
    API_Guid last{};
    bool added = false;
    if (plain)
        replaced.Reserve(guids.size());
    const auto ahead = [&](const API_Guid& guid) {
        model.elements.ReadAhead(guid, ReadAheadDistance);
        selection.Prefetch(guid);
    };
    VisitAhead(plain ? guids : grouped, ahead, [&](const API_Guid& guid) {
        const StoredElement* element = model.Find(guid);
        if (element == nullptr || !InCurrentDatabase(model, *element))
            return;
        const bool taken = selection.Add(guid);
        changed = taken || changed;
        if (taken || !plain) {
            last = guid;
            added = true;
        }
    });
    if (!add) {
        changed = replaced != model.selection;
        model.selection = std::move(replaced);
    }
    if (changed)
        MarkSelectionChanged(*this, added ? &last : nullptr);
}

std::optional<API_Guid> Host::ElementAtClick(const API_Coord& point) const
{
    const StoredElement* element = ElementAt(*this, point, API_ZombieElemID, APIFilt_OnVisLayer | APIFilt_OnActFloor);
    if (element == nullptr)
        return std::nullopt;
    return element->element.header.guid;
}

std::vector<API_Guid> Host::ElementsToSelectAll() const
{
    std::vector<API_Guid> all;
    for (const API_Guid& guid : model.ElementsInOrder()) {
        const StoredElement& element = *model.Find(guid);
        if (InCurrentDatabase(model, element) && PassesFilter(*this, element, APIFilt_OnVisLayer | APIFilt_OnActFloor))
            all.push_back(guid);
    }
    return all;
}

}  // namespace headless

using headless::CurrentHost;

GSErrCode ACAPI_Selection_Get(API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs, bool onlyEditable, bool, Int32)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    if (selectionInfo != nullptr) {
        BNZeroMemory(*selectionInfo);
        // The marquee's polygon comes as a handle, empty without a marquee;
        // the caller kills it whatever the call returns.
        headless::HandedOver handedOver("the selection's marquee (ACAPI_Selection_Get)");
        selectionInfo->marquee.coords = reinterpret_cast<API_Coord**>(BMAllocateHandle(0, ALLOCATE_CLEAR));
    }
    const headless::Model& model = host->GetModel();
    if (selNeigs != nullptr) {
        selNeigs->Clear();
        selNeigs->EnsureCapacity(USize(model.selection.size()));
    }
    bool taken = false;
    Int32 all = 0;
    Int32 editable = 0;
    bool first = true;
    // One pass over the selection, in its order, so that each element is read
    // once (Model::ReadAhead reads ahead along it).
    for (const API_Guid& guid : model.selection.Items()) {
        const headless::StoredElement* element = model.Find(guid);
        if (element == nullptr)
            continue;
        ++all;
        const bool isEditable = headless::IsEditable(model, *element);
        editable += isEditable ? 1 : 0;
        if (onlyEditable && !isEditable)
            continue;
        if (selNeigs != nullptr)
            selNeigs->Push(headless::NeigOfElement(*element));
        API_Box box;
        if (selectionInfo != nullptr && headless::ElementBox(*element, box)) {
            API_Box3D& bounds = selectionInfo->bounds;
            if (first) {
                bounds = API_Box3D{box.xMin, box.yMin, 0.0, box.xMax, box.yMax, 0.0};
                first = false;
            } else {
                bounds.xMin = std::min(bounds.xMin, box.xMin);
                bounds.yMin = std::min(bounds.yMin, box.yMin);
                bounds.xMax = std::max(bounds.xMax, box.xMax);
                bounds.yMax = std::max(bounds.yMax, box.yMax);
            }
        }
        taken = true;
    }
    if (!taken)
        return APIERR_NOSEL;
    if (selectionInfo != nullptr) {
        selectionInfo->typeID = API_SelElems;
        selectionInfo->sel_nElem = all;
        selectionInfo->sel_nElemEdit = editable;
    }
    return NoError;
}

GSErrCode ACAPI_Selection_GetInfo(API_SelectionInfo* selectionInfo) { return ACAPI_Selection_Get(selectionInfo, nullptr, false); }

GSErrCode ACAPI_Element_Select(const GS::Array<API_Neig>& selNeigs, bool add)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    headless::Model& model = host->GetModel();
    bool anyKnown = selNeigs.IsEmpty();
    if (add) {
        for (const API_Neig& neig : selNeigs)
            anyKnown = headless::AddToSelection(*host, neig.guid) || anyKnown;
        return anyKnown ? NoError : APIERR_BADID;
    }
    std::unordered_set<API_Guid> leaving;
    for (const API_Neig& neig : selNeigs) {
        leaving.insert(neig.guid);
        anyKnown = anyKnown || model.Find(neig.guid) != nullptr;
    }
    if (model.selection.RemoveIf([&](const API_Guid& guid) { return leaving.count(guid) != 0; }) != 0)
        headless::MarkSelectionChanged(*host, nullptr);
    return anyKnown ? NoError : APIERR_BADID;
}

GSErrCode ACAPI_Element_DeselectAll()
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    if (!host->GetModel().selection.empty()) {
        host->GetModel().selection.clear();
        headless::MarkSelectionChanged(*host, nullptr);
    }
    return NoError;
}
