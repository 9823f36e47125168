// Element tools: grouping and ungrouping (a group GUID in each member's
// header, the members listed under the group), group suspension and locks.
#include <algorithm>
#include <unordered_set>

#include "HostInternals.hpp"

namespace headless {
namespace {

GSErrCode Group(Host& host, const std::vector<API_Guid>& members)
{
    Model& model = host.GetModel();
    // A member of another group leaves it.
    std::unordered_set<API_Guid> formerGroups;
    for (const API_Guid& guid : members) {
        const API_Guid former = model.Find(guid)->element.header.groupGuid;
        if (!IsNullGuid(former))
            formerGroups.insert(former);
    }
    LeaveGroups(host, formerGroups, std::unordered_set<API_Guid>(members.begin(), members.end()));
    const API_Guid group = NewGuid(host);
    JournalGroup(host, group);
    std::vector<API_Guid>& list = model.groups[group];
    list.reserve(members.size());
    for (const API_Guid& guid : members) {
        JournalElement(host, guid);
        model.Find(guid)->element.header.groupGuid = group;
        list.push_back(guid);
    }
    return NoError;
}

void Ungroup(Host& host, const std::vector<API_Guid>& members)
{
    Model& model = host.GetModel();
    std::unordered_set<API_Guid> groups;
    for (const API_Guid& guid : members) {
        const API_Guid group = model.Find(guid)->element.header.groupGuid;
        if (!IsNullGuid(group))
            groups.insert(group);
    }
    for (const API_Guid& group : groups) {
        auto it = model.groups.find(group);
        if (it == model.groups.end())
            continue;
        JournalGroup(host, group);
        for (const API_Guid& member : it->second) {
            if (StoredElement* element = model.Find(member)) {
                JournalElement(host, member);
                element->element.header.groupGuid = APINULLGuid;
            }
        }
        model.groups.erase(it);
    }
}

}  // namespace

void LeaveGroups(Host& host, const std::unordered_set<API_Guid>& groups, const std::unordered_set<API_Guid>& leaving)
{
    Model& model = host.GetModel();
    for (const API_Guid& group : groups) {
        auto it = model.groups.find(group);
        if (it == model.groups.end())
            continue;
        JournalGroup(host, group);
        auto& members = it->second;
        members.erase(std::remove_if(members.begin(), members.end(), [&](const API_Guid& g) { return leaving.count(g) != 0; }),
                      members.end());
        if (members.empty())
            model.groups.erase(it);
    }
}

}  // namespace headless

GSErrCode ACAPI_Element_Tool(const GS::Array<API_Guid>& elemGuids, API_ToolCmdID typeID, void*)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    headless::Model& model = host->GetModel();
    if (typeID == APITool_SuspendGroups) {
        model.suspendGroups = !model.suspendGroups;
        return NoError;
    }
    if (typeID == APITool_BringToFront || typeID == APITool_SendToBack)
        return NoError;
    if (elemGuids.IsEmpty())
        return APIERR_BADPARS;
    std::unordered_set<API_Guid> seen;
    std::vector<API_Guid> members;
    members.reserve(elemGuids.GetSize());
    for (const API_Guid& guid : elemGuids) {
        const headless::StoredElement* element = model.Find(guid);
        if (element == nullptr)
            return APIERR_BADID;
        const GSErrCode err = headless::CheckElementChange(*host, *element);
        if (err != NoError)
            return err;
        if (seen.insert(guid).second)
            members.push_back(guid);
    }
    switch (typeID) {
        case APITool_Group: return headless::Group(*host, members);
        case APITool_Ungroup: headless::Ungroup(*host, members); return NoError;
        case APITool_Lock:
        case APITool_Unlock:
            for (const API_Guid& guid : members) {
                headless::JournalElement(*host, guid);
                model.Find(guid)->element.header.locked = typeID == APITool_Lock;
            }
            return NoError;
        default: return APIERR_BADPARS;
    }
}
