// Loaded library parts: search by name, read by index, their parameter lists
// and their script sections. Parts are indexed 1..n in loading order; a
// deleted part keeps its index. A part with a password shows and takes its
// sections only with that password.
#include <cstring>

#include "HostInternals.hpp"

namespace headless {
namespace {

void Describe(const LibraryPart& part, API_LibPart& libPart)
{
    libPart.typeID = part.type;
    libPart.index = part.index;
    // Identifiers are cut to the fixed array sizes of API_LibPart.
    CHTruncate(part.ownUnID.c_str(), libPart.ownUnID, Int32(sizeof(libPart.ownUnID)));
    CHTruncate(part.parentUnID.c_str(), libPart.parentUnID, Int32(sizeof(libPart.parentUnID)));
    const USize capacity = USize(sizeof(libPart.docu_UName) / sizeof(libPart.docu_UName[0]));
    GSUnicodeCopy(libPart.docu_UName, part.name.ToUStr(), capacity);
    // The file name is always the document name plus ".gsm", whatever the stored location says.
    const GS::UniString fileName = part.name + GS::UniString(".gsm");
    GSUnicodeCopy(libPart.file_UName, fileName.ToUStr(), capacity);
    // Allocates a new IO::Location for the caller; nothing in this code frees it.
    libPart.location = new IO::Location(part.location);
    libPart.isPlaceable = part.placeable;
    libPart.isTemplate = false;
}

const LibraryPart* PartByIndex(const Host& host, Int32 index, GSErrCode& err)
{
    const auto& parts = const_cast<Host&>(host).LibraryParts();
    // Indices are 1-based: index 3 reads parts[2], while 0 or anything above the count gives
    // APIERR_BADINDEX. err is set on every path.
    if (index < 1 || std::size_t(index) > parts.size()) {
        err = APIERR_BADINDEX;
        return nullptr;
    }
    const LibraryPart& part = parts[std::size_t(index - 1)];
    err = part.deleted ? APIERR_DELETED : NoError;
    return part.deleted ? nullptr : &part;
}

// The password check of a protected part; the password never reaches the log.
bool MayAccessSections(const LibraryPart& part, const GS::UniString* password)
{
    // A part without a password is open to everyone; a protected part needs an exact UTF-8 match,
    // and a null password is refused.
    return part.password.empty() || (password != nullptr && password->ToUtf8() == part.password);
}

}  // namespace

GS::UniString DocumentNameOf(const API_LibPart& libPart)
{
    const USize capacity = USize(sizeof(libPart.docu_UName) / sizeof(libPart.docu_UName[0]));
    USize length = 0;
    // Stops at the first zero or at the array's end, so a completely filled name still converts.
    while (length < capacity && libPart.docu_UName[length] != 0)
        ++length;
    return GS::UniString(libPart.docu_UName, length);
}

void ReindexParts(Host& host)
{
    Host::Internals& inner = host.Inner();
    inner.partsByName.clear();
    auto& parts = host.LibraryParts();
    // Every part, deleted or not, is renumbered by position, but only live parts enter the name
    // map. emplace keeps the first entry for a name, so the earliest loaded part of that name
    // wins.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i].index = Int32(i + 1);
        if (!parts[i].deleted)
            inner.partsByName.emplace(parts[i].name.GetUtf16(), Int32(i + 1));
    }
    // The recorded count lets FindPartByName spot parts added since this rebuild.
    inner.indexedParts = parts.size();
}

const LibraryPart* Host::FindPart(Int32 index) const
{
    GSErrCode err = NoError;
    return PartByIndex(*this, index, err);
}

LibraryPart* Host::FindPart(Int32 index) { return const_cast<LibraryPart*>(static_cast<const Host*>(this)->FindPart(index)); }

// The first loaded part of that document name. The index by name is rebuilt
// when parts were added or renamed behind it.
const LibraryPart* Host::FindPartByName(const GS::UniString& name) const
{
    Host& self = const_cast<Host&>(*this);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The first attempt trusts the map unless parts were added since the last rebuild; the
        // second always rebuilds. For example, a part renamed from "A" to "B" still sits in the
        // map under "A": a lookup of "A" finds a name mismatch, rebuilds and returns null, while a
        // lookup of "B" misses, rebuilds and then finds it.
        if (attempt == 1 || inner->indexedParts != parts.size())
            ReindexParts(self);
        auto it = inner->partsByName.find(name.GetUtf16());
        if (it == inner->partsByName.end()) {
            if (attempt == 1)
                return nullptr;
            continue;
        }
        const LibraryPart& part = parts[std::size_t(it->second - 1)];
        if (!part.deleted && part.name == name)
            return &part;
    }
    return nullptr;
}

}  // namespace headless

using headless::CurrentHost;

GSErrCode ACAPI_LibPart_Search(API_LibPart* ancestor, bool, bool onlyPlaceable)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, ancestor); err != NoError)
        return err;
    const GS::UniString name = headless::DocumentNameOf(*ancestor);
    const headless::LibraryPart* found = nullptr;
    // A document name takes precedence; the identifier is searched linearly only when the name is
    // empty.
    if (!name.IsEmpty()) {
        found = host->FindPartByName(name);
    } else if (ancestor->ownUnID[0] != '\0') {
        for (const headless::LibraryPart& part : host->LibraryParts())
            if (!part.deleted && part.ownUnID == ancestor->ownUnID) {
                found = &part;
                break;
            }
    }
    // A typeID of 0 accepts any type. No match, a wrong type and a non-placeable part all report
    // APIERR_BADNAME.
    if (found == nullptr || (ancestor->typeID != 0 && found->type != ancestor->typeID) || (onlyPlaceable && !found->placeable))
        return APIERR_BADNAME;
    headless::Describe(*found, *ancestor);
    return NoError;
}

GSErrCode ACAPI_LibPart_Get(API_LibPart* libPart)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, libPart); err != NoError)
        return err;
    GSErrCode err = NoError;
    const headless::LibraryPart* part = headless::PartByIndex(*host, libPart->index, err);
    if (part == nullptr)
        return err;
    headless::Describe(*part, *libPart);
    return NoError;
}

GSErrCode ACAPI_LibPart_GetNum(Int32* count)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, count); err != NoError)
        return err;
    *count = Int32(host->LibraryParts().size());
    return NoError;
}

GSErrCode ACAPI_LibPart_GetParams(Int32 libInd, double* a, double* b, Int32* addParNum, API_AddParType*** addPars)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, addPars); err != NoError)
        return err;
    *addPars = nullptr;
    GSErrCode err = NoError;
    const headless::LibraryPart* part = headless::PartByIndex(*host, libInd, err);
    if (part == nullptr)
        return err;
    if (a != nullptr)
        *a = part->a;
    if (b != nullptr)
        *b = part->b;
    *addPars = headless::BuildParamList(*part, nullptr);
    // A null list counts as a memory failure only when the part has parameters; an empty list
    // legitimately gives null.
    if (*addPars == nullptr && !part->params.empty())
        return APIERR_MEMFULL;
    if (addParNum != nullptr)
        *addParNum = Int32(part->params.size());
    return NoError;
}

GSErrCode ACAPI_LibPart_GetSection(Int32 libInd, API_LibPartSection* section, GSHandle* sectionHdl, GS::UniString* sectionStr,
                                   GS::UniString* password)
{
    headless::HandedOver handedOver("a library part section (ACAPI_LibPart_GetSection)");
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, section); err != NoError)
        return err;
    if (sectionHdl != nullptr)
        *sectionHdl = nullptr;
    GSErrCode err = NoError;
    const headless::LibraryPart* part = headless::PartByIndex(*host, libInd, err);
    if (part == nullptr)
        return err;
    // The password is checked before the section lookup, so a protected part never shows which
    // sections it has.
    if (!headless::MayAccessSections(*part, password))
        return APIERR_NOACCESSRIGHT;
    auto it = part->sections.find(section->sectType);
    if (it == part->sections.end())
        return APIERR_NOLIBSECT;
    if (sectionHdl != nullptr) {
        *sectionHdl = BMAllocateHandle(GSSize(it->second.size()));
        if (!it->second.empty())
            std::memcpy(**sectionHdl, it->second.data(), it->second.size());
    }
    if (sectionStr != nullptr)
        *sectionStr = GS::UniString(it->second);
    return NoError;
}

GSErrCode ACAPI_LibPart_UpdateSection(Int32 libInd, const API_LibPartSection* section, GSHandle sectionHdl,
                                      GS::UniString* sectionStr, GS::UniString* password)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    if (section == nullptr || (sectionHdl == nullptr && sectionStr == nullptr))
        return APIERR_BADPARS;
    GSErrCode err = NoError;
    headless::LibraryPart* part = const_cast<headless::LibraryPart*>(headless::PartByIndex(*host, libInd, err));
    if (part == nullptr)
        return err;
    if (!headless::MayAccessSections(*part, password))
        return APIERR_NOACCESSRIGHT;
    // The string wins over the handle. The section is created when it is absent, and unlike
    // ACAPI_LibPart_AddSection, a parameter section is stored as text and does not change the
    // parameter list.
    if (sectionStr != nullptr)
        part->sections[section->sectType] = sectionStr->ToUtf8();
    else
        part->sections[section->sectType] = std::string(*sectionHdl, std::size_t(BMGetHandleSize(sectionHdl)));
    return NoError;
}
