// Making library parts: ACAPI_LibPart_Create starts a part, the section calls
// fill it, ACAPI_LibPart_Save loads it and writes it as a one-part container
// file at its location. New parts go to the project's embedded library, a
// folder of the sandbox; only its parts can be deleted, and only they and
// parts saved as files of their own can be overwritten.
#include <cstring>
#include <filesystem>

#include "HostInternals.hpp"

namespace headless {
namespace {

// Returns a pointer into the host's optional part under construction, or null when no
// ACAPI_LibPart_Create is pending; the pointer stays valid only until newPart is reset by
// ACAPI_LibPart_Save or replaced by the next ACAPI_LibPart_Create.
PartUnderConstruction* PartInProgress(Host& host)
{
    auto& part = host.Inner().newPart;
    return part.has_value() ? &*part : nullptr;
}

// A part of a loaded library container is read-only; a part of the embedded
// library and a part saved as a file of its own ('SAVE') can be overwritten.
bool IsContainerPart(const Host& host, const LibraryPart& part)
{
    // The folder that holds the part decides the answer: a part at "A/B/Door.gsm" gives "A/B",
    // which is mapped into the sandbox and compared with each loaded library path. A location with
    // no separator cannot lose its last name, so it counts as not being a container part.
    IO::Location folder(part.location);
    if (part.embedded || folder.DeleteLastLocalName() != NoError)
        return false;
    const std::string container = host.MapPath(folder.GetPath().ToUtf8());
    for (const std::string& loaded : host.LoadedLibraries())
        if (loaded == container)
            return true;
    return false;
}

void CloseSection(PartUnderConstruction& building)
{
    // A no-op when nothing is open, so ACAPI_LibPart_NewSection and ACAPI_LibPart_Save can call
    // this unconditionally.
    if (!building.openSection.has_value())
        return;
    // The collected text replaces any earlier text of the same section type, even when it is
    // empty.
    building.part.sections[*building.openSection] = building.sectionText;
    building.openSection.reset();
    building.sectionText.clear();
}

}  // namespace

std::string NewUniqueId(Host& host)
{
    // Two fresh GUIDs, each in braces, joined by a hyphen.
    return "{" + APIGuidToString(NewGuid(host)).ToUtf8() + "}-{" + APIGuidToString(NewGuid(host)).ToUtf8() + "}";
}

std::string EmbeddedLibraryFolder(const Host& host) { return host.MapPath("Embedded Library"); }

}  // namespace headless

using headless::CurrentHost;

GSErrCode ACAPI_LibPart_Create(const API_LibPart* libPart)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, libPart); err != NoError)
        return err;
    const GS::UniString name = headless::DocumentNameOf(*libPart);
    if (name.IsEmpty())
        return APIERR_BADNAME;
    // Without a location the part goes to the embedded library; with one, the caller's path is
    // mapped into the sandbox before it is compared and stored.
    const std::string folder = libPart->location != nullptr ? host->MapPath(libPart->location->GetPath().ToUtf8())
                                                            : headless::EmbeddedLibraryFolder(*host);
    const bool embedded = folder == headless::EmbeddedLibraryFolder(*host);
    // A name clash is accepted only when overwriting is switched on and the existing part is not
    // inside a loaded container; the actual replacement happens in ACAPI_LibPart_Save.
    if (const headless::LibraryPart* existing = host->FindPartByName(name)) {
        if (!host->Inner().overwriteLibParts)
            return APIERR_NAMEALREADYUSED;
        if (headless::IsContainerPart(*host, *existing))
            return APIERR_READONLY;
    }
    headless::PartUnderConstruction building;
    headless::LibraryPart& part = building.part;
    // A type of 0 falls back to an object.
    part.type = libPart->typeID != 0 ? libPart->typeID : APILib_ObjectID;
    part.name = name;
    // strnlen keeps the copy inside the fixed array even when the caller's identifier fills it
    // with no terminating zero.
    part.parentUnID = std::string(libPart->parentUnID, strnlen(libPart->parentUnID, sizeof(libPart->parentUnID)));
    part.ownUnID = headless::NewUniqueId(*host);
    // For example, folder "X" and name "Door" give "X/Door.gsm", the file ACAPI_LibPart_Save
    // writes.
    part.location = GS::UniString(folder + "/" + name.ToUtf8() + ".gsm");
    part.embedded = embedded;
    part.placeable = true;
    // Replaces any part still in progress, whose sections are then lost.
    host->Inner().newPart = std::move(building);
    return NoError;
}

GSErrCode ACAPI_LibPart_NewSection(const API_LibPartSection* section)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    headless::PartUnderConstruction* building = headless::PartInProgress(*host);
    if (building == nullptr || section == nullptr)
        return APIERR_BADPARS;
    // Text written since the previous ACAPI_LibPart_NewSection is stored under that earlier
    // section type before the new type becomes the target of ACAPI_LibPart_WriteSection.
    headless::CloseSection(*building);
    building->openSection = section->sectType;
    return NoError;
}

GSErrCode ACAPI_LibPart_WriteSection(Int32 nByte, GSConstPtr data)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    headless::PartUnderConstruction* building = headless::PartInProgress(*host);
    // A write needs an open section; zero bytes with null data is allowed and appends nothing.
    if (building == nullptr || !building->openSection.has_value() || nByte < 0 || (nByte > 0 && data == nullptr))
        return APIERR_BADPARS;
    // The bytes are appended raw, so several writes build one section in call order.
    building->sectionText.append(data != nullptr ? data : "", std::size_t(nByte));
    return NoError;
}

GSErrCode ACAPI_LibPart_EndSection()
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    headless::PartUnderConstruction* building = headless::PartInProgress(*host);
    if (building == nullptr || !building->openSection.has_value())
        return APIERR_BADPARS;
    headless::CloseSection(*building);
    return NoError;
}

GSErrCode ACAPI_LibPart_GetSect_ParamDef(const API_LibPart*, API_AddParType** addPars, double* a, double* b, GSHandle,
                                         GSHandle* sectionHdl, GS::UniString*)
{
    headless::HandedOver handedOver("a library part section (ACAPI_LibPart_GetSect_ParamDef)");
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, sectionHdl); err != NoError)
        return err;
    std::vector<headless::ParamDef> params;
    const GSSize count = BMTypedCount(addPars);
    // Each parameter record becomes a ParamDef; the name and the description are read only up to
    // their array bounds, so unterminated fields do not overrun.
    for (GSSize i = 0; i < count; ++i) {
        const API_AddParType& record = (*addPars)[i];
        headless::ParamDef def;
        def.name = std::string(record.name, strnlen(record.name, sizeof(record.name)));
        def.type = record.typeID;
        def.isArray = record.typeMod == API_ParArray;
        def.flags = record.flags;
        std::size_t descriptionLength = 0;
        while (descriptionLength < API_UAddParDescLen && record.uDescname[descriptionLength] != 0)
            ++descriptionLength;
        def.description.assign(record.uDescname, descriptionLength);
        def.value = headless::ParamValueOf(record);
        params.push_back(def);
    }
    // A null a or b is written as 1.0.
    const std::string text = headless::ParamsToText(params, a != nullptr ? *a : 1.0, b != nullptr ? *b : 1.0);
    *sectionHdl = BMAllocateHandle(GSSize(text.size()));
    if (*sectionHdl == nullptr)
        return APIERR_MEMFULL;
    std::memcpy(**sectionHdl, text.data(), text.size());
    return NoError;
}

GSErrCode ACAPI_LibPart_SetDetails_ParamDef(const API_LibPart*, GSHandle paramHdl, const API_LibPartDetails*)
{
    // Only the handle is checked; the details are not stored anywhere.
    return paramHdl != nullptr ? NoError : APIERR_BADPARS;
}

GSErrCode ACAPI_LibPart_AddSection(const API_LibPartSection* section, GSConstHandle sectionHdl, const GS::UniString* sectionStr)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    headless::PartUnderConstruction* building = headless::PartInProgress(*host);
    if (building == nullptr || section == nullptr || (sectionHdl == nullptr && sectionStr == nullptr))
        return APIERR_BADPARS;
    // When both a string and a handle are given, the string wins; the handle is read over its full
    // size.
    const std::string text =
        sectionStr != nullptr ? sectionStr->ToUtf8() : std::string(*sectionHdl, std::size_t(BMGetHandleSize(sectionHdl)));
    // A parameter section is parsed into the part's parameter list instead of being kept as
    // section text; other section types overwrite any earlier text of that type.
    if (section->sectType == API_SectParamDef)
        return headless::ParamsFromText(text, building->part) ? NoError : APIERR_BADPARS;
    building->part.sections[section->sectType] = text;
    return NoError;
}

GSErrCode ACAPI_LibPart_Save(API_LibPart* libPart)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    headless::PartUnderConstruction* building = headless::PartInProgress(*host);
    if (building == nullptr)
        return APIERR_BADPARS;
    // A section left open is stored first, so a missing ACAPI_LibPart_EndSection loses no text.
    headless::CloseSection(*building);
    headless::LibraryPart part = std::move(building->part);
    // The part in progress is dropped before the file is written, so a failed write also discards
    // it.
    host->Inner().newPart.reset();
    // The name is copied because the part itself is moved into the library below.
    const GS::UniString name = part.name;
    if (part.params.empty())
        headless::ParamsFromText("{\"params\":[]}", part);

    const std::string path = part.location.ToUtf8();
    std::error_code ignored;
    // Errors here are ignored; a missing folder then shows up as a failed write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!headless::WriteLibraryContainer(path, {&part}))
        return APIERR_GENERAL;

    auto& parts = host->LibraryParts();
    headless::LibraryPart* existing = const_cast<headless::LibraryPart*>(host->FindPartByName(part.name));
    // An overwritable namesake is replaced in place, keeping its index and identifier; otherwise
    // the part is appended with the next 1-based index.
    if (existing != nullptr && !headless::IsContainerPart(*host, *existing)) {
        part.index = existing->index;
        part.ownUnID = existing->ownUnID;
        *existing = std::move(part);
    } else {
        part.index = Int32(parts.size() + 1);
        parts.push_back(std::move(part));
    }
    // Rebuilds the index by name so the new or replaced part can be found at once.
    headless::ReindexParts(*host);
    if (libPart != nullptr)
        libPart->index = host->FindPartByName(name)->index;
    return NoError;
}
