// Creating a custom panel in the project's embedded library.
#include <cstring>

#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/HeldHandle.hpp"
#include "shell/Reports.hpp"

namespace {

// Returned after the alert when the section table has no "name" entry; the tests expect exactly
// this value back from CreateLibPartFromSections.
constexpr GSErrCode MissingNameError = -7004;

// The sections a table key becomes, in the order they are written.
struct SectionKey {
    const char* key;
    API_LibPartSectionType type;
};
// CreateLibPartFromSections writes these in array order and skips any key the table lacks. "name"
// is not listed because it becomes the part's document name. The parameter-definition section is
// added after these by AddParameterSection.
const SectionKey SectionKeys[] = {
    {"keywords", API_SectKeywords}, {"copyright", API_SectCopyright}, {"1D", API_Sect1DScript},
    {"3D", API_Sect3DScript},       {"2D", API_Sect2DScript},         {"param", API_SectVLScript},
};

// Logs one fixed debug line and hands the error back unchanged, so a caller can end with `return
// Failed(err)`.
GSErrCode Failed(GSErrCode err)
{
    DebugPrintf("Library Part creation failed");
    return err;
}

// Overwriting is switched on only around the create call. It is switched off again even when
// creation failed. The creation error wins over an error from switching off.
GSErrCode CreateWithOverwriting(API_LibPart& part)
{
    ACAPI_Environment(APIEnv_OverwriteLibPartID, reinterpret_cast<void*>(GS::IntPtr(1)));
    const GSErrCode created = ACAPI_LibPart_Create(&part);
    const GSErrCode switchedOff = ACAPI_Environment(APIEnv_OverwriteLibPartID, nullptr);
    return created != NoError ? created : switchedOff;
}

// Opens a new section of the part being created and writes the text into it. Once the section is
// open, it is always ended, so a failed write does not leave it open. The write error wins over
// the end error.
GSErrCode WriteSection(API_LibPartSectionType type, const GS::UniString& text)
{
    API_LibPartSection section;
    BNZeroMemory(section);
    section.sectType = type;
    GSErrCode err = ACAPI_LibPart_NewSection(&section);
    if (err != NoError)
        return err;
    const GS::UniString::CStr bytes = text.ToCStr();
    // The length is the byte count up to the first zero byte, so the terminator is not written
    // into the section.
    const Int32 length = Int32(std::strlen(bytes.Get()));
    err = ACAPI_LibPart_WriteSection(length, bytes.Get());
    const GSErrCode ended = ACAPI_LibPart_EndSection();
    return err != NoError ? err : ended;
}

// Converts the UTF-8 text to UniChar and copies it into a fixed buffer of `capacity` characters.
void SetUniText(UniChar* target, USize capacity, const char* utf8)
{
    GSUnicodeCopy(target, GS::UniString(utf8).ToUStr(), capacity);
}

// The parameter section: A and B, and the switch "use_stored_environment".
GSErrCode AddParameterSection(const API_LibPart& part, const LibPartSizeTable& sizes)
{
    // One parameter record is allocated cleared, so every field not set below is zero.
    const HeldHandle<API_AddParType> params(
        BMTypedHandle<API_AddParType>(BMAllocateHandle(GSSize(sizeof(API_AddParType)), ALLOCATE_CLEAR)));
    if (!params)
        return APIERR_MEMFULL;
    API_AddParType& param = params[0];
    param.typeID = APIParT_Boolean;
    param.typeMod = API_ParSimple;
    CHTruncate("use_stored_environment", param.name, Int32(sizeof(param.name)));
    SetUniText(param.uDescname, API_UAddParDescLen, "使用保存默认材料");
    param.value.real = 0.0;

    // A size missing from the table is passed as null rather than as 0.0.
    double a = 0.0, b = 0.0;
    const bool hasA = sizes.Get("a", &a);
    const bool hasB = sizes.Get("b", &b);
    HeldHandle<char> section;
    GSErrCode err =
        ACAPI_LibPart_GetSect_ParamDef(&part, params.Get(), hasA ? &a : nullptr, hasB ? &b : nullptr, nullptr, section.Fill());
    // Each following step runs only if the one before succeeded, and the first error is returned.
    if (err == NoError) {
        API_LibPartDetails details;
        BNZeroMemory(details);
        err = ACAPI_LibPart_SetDetails_ParamDef(&part, section.Get(), &details);
    }
    if (err == NoError) {
        API_LibPartSection header;
        BNZeroMemory(header);
        header.sectType = API_SectParamDef;
        err = ACAPI_LibPart_AddSection(&header, section.Get(), nullptr);
    }
    return err;
}

}  // namespace

// Always returns NoError. `location` stays null when the library list cannot be read or the
// embedded index is negative or past the list's end. Otherwise it points to a new Location that
// the caller must delete.
GSErrCode GetEmbeddedLibraryLocation(IO::Location*& location)
{
    location = nullptr;
    GS::Array<API_LibraryInfo> libraries;
    Int32 embedded = -1;
    if (ACAPI_Environment(APIEnv_GetLibrariesID, &libraries, &embedded) == NoError && embedded >= 0 &&
        USize(embedded) < libraries.GetSize())
        location = new IO::Location(libraries[USize(embedded)].location);
    return NoError;
}

GSErrCode CreateLibPartFromSections(LibPartSectionTable sections, LibPartSizeTable sizes, GS::UniString parentUnId)
{
    GS::UniString name;
    if (!sections.Get("name", &name)) {
        AlertPrintf("%s", "缺少构件名称输入名称");
        return MissingNameError;
    }

    API_LibPart part;
    BNZeroMemory(part);
    part.typeID = APILib_ObjectID;
    // The parent ID is truncated to fit parentUnID; it is what ties the new part to its
    // dispatcher.
    CHTruncate(parentUnId.ToCStr().Get(), part.parentUnID, Int32(sizeof(part.parentUnID)));
    GSUnicodeCopy(part.docu_UName, name.ToUStr(), USize(sizeof(part.docu_UName) / sizeof(UniChar)));
    // The result is ignored because it is always NoError; a null location is passed on to the
    // create call as it is.
    GetEmbeddedLibraryLocation(part.location);
    part.isPlaceable = true;

    // The part must exist before sections can be written. Once `err` is set, the loop writes
    // nothing more, and the parameter section and the save are skipped too.
    GSErrCode err = CreateWithOverwriting(part);
    for (const SectionKey& entry : SectionKeys) {
        GS::UniString text;
        if (err == NoError && sections.Get(entry.key, &text))
            err = WriteSection(entry.type, text);
    }
    if (err == NoError)
        err = AddParameterSection(part, sizes);
    // The location allocated above is freed on every path, before the save and whether or not an
    // earlier step failed.
    delete part.location;
    part.location = nullptr;
    if (err == NoError)
        err = ACAPI_LibPart_Save(&part);
    if (err != NoError)
        return Failed(err);
    DebugPrintf("Library Part \"%s\" created", name.ToCStr().Get());
    return NoError;
}
