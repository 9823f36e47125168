// Deleting a custom panel. Names come from the user's list and from objects'
// parameters, so only a part that is a custom panel of that dispatcher, in
// the project's embedded library, is deleted.
#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/LibPartRecords.hpp"
#include "shell/Reports.hpp"

namespace {

bool IsInEmbeddedLibrary(const IO::Location& partLocation)
{
    IO::Location* embedded = nullptr;
    GetEmbeddedLibraryLocation(embedded);
    IO::Location folder = partLocation;
    const bool inside = embedded != nullptr && folder.DeleteLastLocalName() == NoError && folder == *embedded;
    delete embedded;
    return inside;
}

bool IsSubtypeOf(const API_LibPart& part, const GS::UniString& dispatcherName)
{
    GS::UniString dispatcherUnId;
    if (!GetLibPartUnIdByName(dispatcherName, dispatcherUnId))
        return false;
    return ParentUnId(part) == dispatcherUnId.ToUtf8();
}

}  // namespace

GSErrCode DeleteLibPartByName(GS::UniString name, GS::UniString dispatcherName)
{
    API_LibPart part;
    IO::Location location;
    const GSErrCode err = SearchLibPart(name, API_LibTypeID(0), part, &location);
    if (err != NoError)
        return err;
    if (!IsSubtypeOf(part, dispatcherName) || !IsInEmbeddedLibrary(location)) {
        DebugPrintf("Library part \"%s\" is not a custom panel of %s: not deleted", name.ToCStr().Get(),
                    dispatcherName.ToCStr().Get());
        return APIERR_NOTSUBTYPEOF;
    }
    return ACAPI_Environment(APIEnv_DeleteEmbeddedLibItemID, &location);
}
