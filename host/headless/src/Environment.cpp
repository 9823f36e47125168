// Environment services: libraries, group suspension and stories.
#include <cstring>

#include "HostInternals.hpp"

namespace headless {
namespace {

GSErrCode AddLibrary(Host& host, const IO::Location* location)
{
    if (location == nullptr || location->IsEmpty())
        return APIERR_BADPARS;
    // The mapped path is the one loaded. The path as given is passed alongside it.
    const std::string named = location->GetPath().ToUtf8();
    return host.LoadLibraryContainer(host.MapPath(named), named);
}

// Each listed location is reported read-only and not embedded, named after its last path
// component. The embedded library is always appended last. With two locations, for example,
// embeddedIndex becomes 2.
GSErrCode GetLibraries(Host& host, GS::Array<API_LibraryInfo>* list, Int32* embeddedIndex)
{
    if (list == nullptr)
        return APIERR_BADPARS;
    list->Clear();
    for (const std::string& location : host.Inner().libraryLocations) {
        API_LibraryInfo info;
        info.location = IO::Location(GS::UniString(location));
        IO::Name name;
        info.location.GetLastLocalName(&name);
        info.name = name.ToString();
        info.readOnly = true;
        info.embedded = false;
        list->Push(info);
    }
    API_LibraryInfo embedded;
    embedded.location = IO::Location(GS::UniString(EmbeddedLibraryFolder(host)));
    embedded.name = GS::UniString("Embedded Library");
    embedded.readOnly = false;
    embedded.embedded = true;
    list->Push(embedded);
    if (embeddedIndex != nullptr)
        *embeddedIndex = Int32(list->GetSize() - 1);
    return NoError;
}

// Only parts of the project's embedded library can be deleted.
GSErrCode DeleteEmbeddedItem(Host& host, const IO::Location* location)
{
    if (location == nullptr || location->IsEmpty())
        return APIERR_BADPARS;
    // Both sides are mapped, so the same file written two different ways still matches. Deleted
    // parts are skipped, and the first live match decides the result. A non-embedded part gives
    // APIERR_READONLY. No match at all gives APIERR_BADPARS.
    const std::string path = host.MapPath(location->GetPath().ToUtf8());
    for (LibraryPart& part : host.LibraryParts()) {
        if (part.deleted || host.MapPath(part.location.ToUtf8()) != path)
            continue;
        if (!part.embedded)
            return APIERR_READONLY;
        part.deleted = true;
        // Parts are reindexed right after the part is marked deleted.
        ReindexParts(host);
        return NoError;
    }
    return APIERR_BADPARS;
}

GSErrCode GetStories(const Host& host, API_StoryInfo* info)
{
    HandedOver handedOver("the story list (ACAPI_Environment)");
    if (info == nullptr)
        return APIERR_BADPARS;
    const std::vector<Story> stories = host.GetModel().EffectiveStories();
    // The record is zeroed first, so every field not set below reads as zero.
    BNZeroMemory(*info);
    info->firstStory = stories.front().index;
    info->lastStory = stories.back().index;
    info->actStory = host.GetModel().currentStory;
    // The handle is allocated cleared, with one API_StoryType for each effective story.
    info->data = BMTypedHandle<API_StoryType>(BMAllocateHandle(GSSize(stories.size() * sizeof(API_StoryType)), ALLOCATE_CLEAR));
    if (info->data == nullptr)
        return APIERR_MEMFULL;
    for (std::size_t i = 0; i < stories.size(); ++i) {
        API_StoryType& record = (*info->data)[i];
        record.index = stories[i].index;
        // floorId is given the same value as index.
        record.floorId = stories[i].index;
        record.level = stories[i].level;
        // The name is cut to the capacity of uName.
        GSUnicodeCopy(record.uName, stories[i].name.ToUStr(), USize(sizeof(record.uName) / sizeof(record.uName[0])));
    }
    return NoError;
}

// Only APIStory_GoTo is handled, and only for an index that is one of the effective stories. Any
// other action gives APIERR_NOTSUPPORTED, and an unknown index gives APIERR_BADINDEX.
GSErrCode ChangeStory(Host& host, const API_StoryCmdType* command)
{
    if (command == nullptr)
        return APIERR_BADPARS;
    if (command->action != APIStory_GoTo)
        return APIERR_NOTSUPPORTED;
    for (const Story& story : host.GetModel().EffectiveStories()) {
        if (story.index == command->index) {
            host.GetModel().currentStory = command->index;
            return NoError;
        }
    }
    return APIERR_BADINDEX;
}

}  // namespace
}  // namespace headless

// Every code needs a host. The meaning of par1 and par2 depends on the code, and codes not listed
// give APIERR_NOTSUPPORTED.
GSErrCode ACAPI_Environment(API_EnvironmentID code, void* par1, void* par2, void*)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    switch (code) {
        case APIEnv_AddLibrariesID: return headless::AddLibrary(*host, static_cast<const IO::Location*>(par1));
        case APIEnv_GetLibrariesID:
            return headless::GetLibraries(*host, static_cast<GS::Array<API_LibraryInfo>*>(par1), static_cast<Int32*>(par2));
        case APIEnv_DeleteEmbeddedLibItemID: return headless::DeleteEmbeddedItem(*host, static_cast<const IO::Location*>(par1));
        // Only whether par1 is null matters here; what it points to is never read.
        case APIEnv_OverwriteLibPartID: host->Inner().overwriteLibParts = par1 != nullptr; return NoError;
        case APIEnv_IsSuspendGroupOnID:
            if (par1 == nullptr)
                return APIERR_BADPARS;
            *static_cast<bool*>(par1) = host->GetModel().suspendGroups;
            return NoError;
        case APIEnv_GetStorySettingsID: return headless::GetStories(*host, static_cast<API_StoryInfo*>(par1));
        case APIEnv_ChangeStorySettingsID: return headless::ChangeStory(*host, static_cast<const API_StoryCmdType*>(par1));
        default: return APIERR_NOTSUPPORTED;
    }
}
