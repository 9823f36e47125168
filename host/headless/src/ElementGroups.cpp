// Element tools: grouping and ungrouping (a group GUID in each member's
// header, the members listed under the group), group suspension and locks.
#include <algorithm>
#include <unordered_set>

#include "HostInternals.hpp"

namespace headless {
namespace {

// An element the tool works on, looked up once.
struct ToolMember {
    API_Guid guid;
    StoredElement* element;
};

// The given elements, each once in the order first given; an error when one
// is missing or may not change.
GSErrCode FindToolMembers(Host& host, const GS::Array<API_Guid>& guids, std::vector<ToolMember>& members)
{
    // The look-ups first, one after another, then the checks in order: the
    // first refusal in the given order is the answer.
    Model& model = host.GetModel();
    members.reserve(guids.GetSize());
    for (const API_Guid& guid : guids)
        members.push_back({guid, model.Find(guid)});
    for (const ToolMember& member : members) {
        if (member.element == nullptr)
            return APIERR_BADID;
        const GSErrCode err = CheckElementChange(host, *member.element);
        if (err != NoError)
            return err;
    }
    // A GUID given twice names the same element: the later ones go.
    std::vector<std::pair<const StoredElement*, std::size_t>> byElement;
    byElement.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i)
        byElement.emplace_back(members[i].element, i);
    std::sort(byElement.begin(), byElement.end());
    std::vector<bool> repeated(members.size(), false);
    bool anyRepeated = false;
    for (std::size_t i = 1; i < byElement.size(); ++i) {
        if (byElement[i].first == byElement[i - 1].first) {
            repeated[byElement[i].second] = true;
            anyRepeated = true;
        }
    }
    if (anyRepeated) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < members.size(); ++i)
            if (!repeated[i])
                members[kept++] = members[i];
        members.resize(kept);
    }
    return NoError;
}

GSErrCode Group(Host& host, const std::vector<ToolMember>& members)
{
    Model& model = host.GetModel();
    // A member of another group leaves it.
    std::unordered_set<API_Guid> formerGroups;
    for (const ToolMember& member : members) {
        const API_Guid former = member.element->element.header.groupGuid;
        if (!IsNullGuid(former))
            formerGroups.insert(former);
    }
    if (!formerGroups.empty()) {
        std::unordered_set<API_Guid> leaving;
        for (const ToolMember& member : members)
            leaving.insert(member.guid);
        LeaveGroups(host, formerGroups, leaving);
    }
    const API_Guid group = NewGuid(host);
    JournalGroup(host, group);
    // Every member journalled before any changes: one look-up after another.
    for (const ToolMember& member : members)
        JournalElement(host, member.guid);
    std::vector<API_Guid>& list = model.groups[group];
    list.reserve(members.size());
    for (const ToolMember& member : members) {
        member.element->element.header.groupGuid = group;
        list.push_back(member.guid);
    }
    return NoError;
}

void Ungroup(Host& host, const std::vector<ToolMember>& members)
{
    Model& model = host.GetModel();
    std::unordered_set<API_Guid> groups;
    for (const ToolMember& member : members) {
        const API_Guid group = member.element->element.header.groupGuid;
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
    std::vector<headless::ToolMember> members;
    const GSErrCode err = headless::FindToolMembers(*host, elemGuids, members);
    if (err != NoError)
        return err;
    switch (typeID) {
        case APITool_Group: return headless::Group(*host, members);
        case APITool_Ungroup: headless::Ungroup(*host, members); return NoError;
        case APITool_Lock:
        case APITool_Unlock:
            for (const headless::ToolMember& member : members)
                headless::JournalElement(*host, member.guid);
            for (const headless::ToolMember& member : members)
                member.element->element.header.locked = typeID == APITool_Lock;
            return NoError;
        default: return APIERR_BADPARS;
    }
}
