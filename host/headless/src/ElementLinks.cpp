// Element links: a source element lists the targets linked to it, each with
// its flags. Links are part of the model and of its undo steps.
#include <algorithm>

#include "HostInternals.hpp"

namespace headless {
namespace {

// This is a linear search of the source's link list. The result is null when the source has no
// entry or no link to the target. The returned pointer goes stale once that list grows or shrinks.
Link* FindLink(Model& model, const API_Guid& from, const API_Guid& to)
{
    auto it = model.links.find(from);
    if (it == model.links.end())
        return nullptr;
    auto link = std::find_if(it->second.begin(), it->second.end(), [&](const Link& l) { return l.target == to; });
    return link == it->second.end() ? nullptr : &*link;
}

GSErrCode CheckLinkChange(Host& host, const API_Guid& from, const API_Guid& to)
{
    // Permission is checked before existence, so outside an undo scope even unknown GUIDs give
    // APIERR_NEEDSUNDOSCOPE.
    if (!ElementChangesAllowed(host))
        return APIERR_NEEDSUNDOSCOPE;
    if (host.GetModel().Find(from) == nullptr || host.GetModel().Find(to) == nullptr)
        return APIERR_BADID;
    return NoError;
}

}  // namespace
}  // namespace headless

using headless::CurrentHost;

GSErrCode ACAPI_Element_Link(const API_Guid& guid_linkFrom, const API_Guid& guid_linkTo, GSFlags linkFlags)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    const GSErrCode err = headless::CheckLinkChange(*host, guid_linkFrom, guid_linkTo);
    if (err != NoError)
        return err;
    // The self-link test comes after the existence checks, so a missing GUID gives APIERR_BADID
    // even when both GUIDs are equal.
    if (guid_linkFrom == guid_linkTo)
        return APIERR_BADPARS;
    // At most one link is kept per source and target pair, and a second call does not update the
    // flags.
    if (headless::FindLink(host->GetModel(), guid_linkFrom, guid_linkTo) != nullptr)
        return APIERR_LINKEXIST;
    // The source's link list is journalled before the push, so undo restores the list without the
    // new link.
    headless::JournalLinks(*host, guid_linkFrom);
    // operator[] creates the source's entry on its first link.
    host->GetModel().links[guid_linkFrom].push_back(headless::Link{guid_linkTo, linkFlags});
    return NoError;
}

GSErrCode ACAPI_Element_Unlink(const API_Guid& guid_linkFrom, const API_Guid& guid_linkTo)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    if (!headless::ElementChangesAllowed(*host))
        return APIERR_NEEDSUNDOSCOPE;
    headless::Model& model = host->GetModel();
    // Unlink does not check that either element exists, so a link stays removable after its
    // elements are gone.
    if (headless::FindLink(model, guid_linkFrom, guid_linkTo) == nullptr)
        return APIERR_LINKNOTEXIST;
    headless::JournalLinks(*host, guid_linkFrom);
    auto& links = model.links[guid_linkFrom];
    links.erase(std::remove_if(links.begin(), links.end(), [&](const headless::Link& l) { return l.target == guid_linkTo; }),
                links.end());
    // The emptied entry is erased, so model.links holds only sources that have at least one link.
    if (links.empty())
        model.links.erase(guid_linkFrom);
    return NoError;
}

GSErrCode ACAPI_Element_GetLinks(const API_Guid& guid_linkFrom, GS::Array<API_Guid>* guids_linkTo)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, guids_linkTo); err != NoError)
        return err;
    // The output is cleared before the source is checked, so an APIERR_BADID answer leaves it
    // empty.
    guids_linkTo->Clear();
    const headless::Model& model = host->GetModel();
    if (model.Find(guid_linkFrom) == nullptr)
        return APIERR_BADID;
    auto it = model.links.find(guid_linkFrom);
    if (it == model.links.end())
        return NoError;
    // Targets no longer in the model are skipped, so the result can be shorter than the stored
    // list.
    for (const headless::Link& link : it->second)
        if (model.Find(link.target) != nullptr)
            guids_linkTo->Push(link.target);
    return NoError;
}

GSErrCode ACAPI_Element_GetLinkFlags(const API_Guid& guid_linkFrom, const API_Guid& guid_linkTo, GSFlags* linkFlags)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, linkFlags); err != NoError)
        return err;
    // The flags look-up does not check that the elements exist, and any missing pair gives
    // APIERR_LINKNOTEXIST.
    const headless::Link* link = headless::FindLink(host->GetModel(), guid_linkFrom, guid_linkTo);
    if (link == nullptr)
        return APIERR_LINKNOTEXIST;
    *linkFlags = link->flags;
    return NoError;
}
