// Deleting elements as the host does: a wall takes its doors and windows
// with it, an element its labels; links and group memberships that name a
// deleted element are released, so nothing names an element that is gone.
#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "HostInternals.hpp"

namespace headless {
namespace {

// Takes the removed elements out of the links' target lists.
void ReleaseLinkTargets(Host& host, const std::unordered_set<API_Guid>& removed)
{
    Model& model = host.GetModel();
    for (auto it = model.links.begin(); it != model.links.end();) {
        std::vector<Link>& targets = it->second;
        const auto named = [&](const Link& link) { return removed.count(link.target) != 0; };
        if (std::none_of(targets.begin(), targets.end(), named)) {
            ++it;
            continue;
        }
        JournalLinks(host, it->first);
        targets.erase(std::remove_if(targets.begin(), targets.end(), named), targets.end());
        it = targets.empty() ? model.links.erase(it) : std::next(it);
    }
}

// Takes the removed elements out of every group that lists them; a group
// emptied by that leaves the groups that list it, and so on.
void ReleaseGroupMemberships(Host& host, std::unordered_set<API_Guid> leaving)
{
    Model& model = host.GetModel();
    while (!leaving.empty()) {
        std::unordered_set<API_Guid> groups;
        for (const auto& group : model.groups)
            for (const API_Guid& member : group.second)
                if (leaving.count(member) != 0)
                    groups.insert(group.first);
        LeaveGroups(host, groups, leaving);
        leaving.clear();
        for (const API_Guid& group : groups)
            if (model.groups.count(group) == 0)
                leaving.insert(group);
    }
}

}  // namespace

std::vector<API_Guid> WithDependents(const Model& model, const std::vector<API_Guid>& guids)
{
    std::vector<API_Guid> all = guids;
    std::unordered_set<API_Guid> taken(guids.begin(), guids.end());
    bool anyWall = false;
    for (const API_Guid& guid : guids) {
        const StoredElement* element = model.Find(guid);
        anyWall = anyWall || (element != nullptr && element->element.header.typeID == API_WallID);
    }
    if (anyWall) {
        for (const auto& entry : model.elements)
            if (IsOpening(entry.second) && taken.count(entry.second.element.window.owner) != 0 &&
                taken.insert(entry.first).second)
                all.push_back(entry.first);
    }
    for (const auto& entry : model.elements)
        if (entry.second.element.header.typeID == API_LabelID && taken.count(entry.second.element.label.parent) != 0 &&
            taken.insert(entry.first).second)
            all.push_back(entry.first);
    return all;
}

void RemoveElements(Host& host, const std::vector<API_Guid>& guids)
{
    Model& model = host.GetModel();
    std::unordered_set<API_Guid> removed;
    for (const API_Guid& guid : guids) {
        if (model.Find(guid) == nullptr || !removed.insert(guid).second)
            continue;
        if (model.links.count(guid) != 0) {
            JournalLinks(host, guid);
            model.links.erase(guid);
        }
        JournalElement(host, guid);
        model.openings.Forget(guid);
        model.elements.erase(guid);
    }
    ReleaseLinkTargets(host, removed);
    ReleaseGroupMemberships(host, removed);
    DropMissingFromSelection(host);
}

}  // namespace headless
