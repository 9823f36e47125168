// The custom panels of a kind: the subtypes of its dispatcher part, and the
// dispatcher's scripts rewritten to list and call them.
#include <string>

#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/LibPartRecords.hpp"
#include "shell/Reports.hpp"

namespace {

constexpr std::size_t UniqueIdChars = 127;

// Names that would break the dispatcher's scripts are left out of them.
GS::Array<GS::UniString> CallableNames(const GS::Array<GS::UniString>& names)
{
    GS::Array<GS::UniString> callable;
    for (const GS::UniString& name : names) {
        if (IsValidCustomPanelName(name))
            callable.Push(name);
        else
            DebugPrintf("Custom panel left out of the dispatcher, its name is refused: %s", name.ToCStr().Get());
    }
    return callable;
}

// Reads the section with the password, then replaces its text; the host's
// error of the read or the write.
GSErrCode RewriteSection(Int32 index, API_LibPartSectionType type, const GS::UniString& text, GS::UniString& password)
{
    API_LibPartSection section;
    BNZeroMemory(section);
    section.sectType = type;
    GS::UniString current;
    if (const GSErrCode err = ACAPI_LibPart_GetSection(index, &section, nullptr, &current, &password); err != NoError)
        return err;
    GS::UniString replacement = text;
    return ACAPI_LibPart_UpdateSection(index, &section, nullptr, &replacement, &password);
}

}  // namespace

void CollectSubtypeNames(GS::UniString parentUnId, GS::Array<GS::UniString>& names)
{
    const std::string parent = parentUnId.ToUtf8().substr(0, UniqueIdChars);
    if (parent.empty())
        return;
    Int32 count = 0;
    if (ACAPI_LibPart_GetNum(&count) != NoError)
        return;
    for (Int32 index = 1; index <= count; ++index) {
        API_LibPart part;
        if (GetLibPartRecord(index, part) != NoError)
            continue;
        if (ParentUnId(part) == parent)
            names.Push(DocumentName(part));
    }
}

GSErrCode WriteSubtypeDispatcher(GS::UniString dispatcherName, GS::Array<GS::UniString> names)
{
    API_LibPart found;
    if (const GSErrCode err = SearchLibPart(dispatcherName, APILib_ObjectID, found); err != NoError)
        return err;
    API_LibPart dispatcher;
    IO::Location location;
    if (const GSErrCode err = GetLibPartRecord(found.index, dispatcher, &location); err != NoError)
        return err;
    GS::UniString password = DispatcherPassword(location);

    const GS::Array<GS::UniString> callable = CallableNames(names);
    const GS::UniString calls = DispatcherCallScript(callable);
    const std::pair<API_LibPartSectionType, GS::UniString> sections[] = {
        {API_Sect3DScript, calls}, {API_Sect2DScript, calls}, {API_Sect1DScript, DispatcherMasterScript(callable)}};
    for (const auto& [type, text] : sections)
        if (const GSErrCode err = RewriteSection(dispatcher.index, type, text, password); err != NoError)
            return err;
    return NoError;
}
