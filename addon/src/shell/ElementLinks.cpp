// Linking generated objects to their source and observing the source.
#include "shell/ElementLinks.hpp"

#include <cstdio>
#include <string>

#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

namespace {

// Listed in place of the flags of a link whose flags could not be read.
constexpr GSFlags UnreadLinkFlags = 0xFFFFFFFF;

// The GUID's usual text form, as APIGuidToString writes it, without going
// through the host's string type: a generator links every object it makes.
std::string GuidText(const API_Guid& guid)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    // Writes the lowest `count` hex digits of the value, most significant first; for example, 0xAB
    // with count 4 gives 00AB.
    auto hex = [&](unsigned long value, int count) {
        for (int shift = 4 * (count - 1); shift >= 0; shift -= 4)
            text.push_back(digits[(value >> shift) & 0xF]);
    };
    hex(guid.time_low, 8);
    text.push_back('-');
    hex(guid.time_mid, 4);
    text.push_back('-');
    hex(guid.time_hi_and_version, 4);
    text.push_back('-');
    // The two clock-sequence bytes form one group of four digits, and the node bytes make up the
    // last group.
    hex(guid.clock_seq_hi_and_reserved, 2);
    hex(guid.clock_seq_low, 2);
    text.push_back('-');
    for (const auto byte : guid.node)
        hex(byte, 2);
    return text;
}

// A listing longer than a debug line is cut when it is written: what lies
// past the line is never formatted.
bool ListingFull(const std::string& list) { return list.size() > DebugLineBytes; }

void AppendListed(std::string& list, const std::string& entry)
{
    if (!list.empty())
        list += ", ";
    list += entry;
}

// "<guid> [0x........]" for each element linked to the source now.
std::string PreviousLinksListing(const API_Guid& source, const GS::Array<API_Guid>& linked)
{
    std::string list;
    for (const API_Guid& target : linked) {
        GSFlags flags = 0;
        const GSErrCode err = ACAPI_Element_GetLinkFlags(source, target, &flags);
        if (err != NoError) {
            flags = UnreadLinkFlags;
            BeepApiError("ACAPI_Element_GetLinkFlags", err);
        }
        // Flags are still read, and failures still beeped, for every target; only the formatting
        // stops once the listing is full.
        if (ListingFull(list))
            continue;
        char flagText[16];
        // Ten characters plus the terminator fit in the 16 bytes.
        std::snprintf(flagText, sizeof(flagText), "[0x%08x]", unsigned(flags));
        AppendListed(list, GuidText(target) + " " + flagText);
    }
    return list;
}

}  // namespace

GS::UniString GetElementTypeName(API_ElemTypeID type)
{
    GS::UniString name;
    // The type is passed inside the pointer argument itself, as an integer cast to a pointer.
    if (ACAPI_Goodies(APIAny_GetElemTypeNameID, reinterpret_cast<void*>(GS::IntPtr(type)), &name) != NoError)
        return GS::UniString();
    return name;
}

void LinkElementsToSource(const ElementLinkSet& set)
{
    API_Element source;
    GSErrCode err = NoError;
    // The source is read only to name its type in the listing; a source that cannot be read links
    // nothing.
    if (!ReadElement(set.source, source, &err)) {
        BeepApiError("ACAPI_Element_Get", err);
        return;
    }
    GS::Array<API_Guid> linked;
    // These are the links that exist before this call, listed for comparison with those made
    // below.
    err = ACAPI_Element_GetLinks(set.source, &linked);
    if (err != NoError) {
        BeepApiError("ACAPI_Element_GetLinks", err);
        return;
    }

    const std::string typeName = GetElementTypeName(source.header.typeID).ToUtf8();
    const std::string sourceText = GuidText(set.source);
    const std::string previous = PreviousLinksListing(set.source, linked);
    if (previous.empty())
        DebugPrintf("LINK - No elements were previously linked to %s {%s}", typeName.c_str(), sourceText.c_str());
    else
        DebugPrintf("LINK - Elements previously linked to %s {%s}: %s", typeName.c_str(), sourceText.c_str(), previous.c_str());

    std::string current;
    for (const API_Guid& target : set.targets) {
        // A failed link is left out of the listing without a report, and linking goes on for every
        // target even after the listing is full.
        if (ACAPI_Element_Link(set.source, target, 0) == NoError && !ListingFull(current))
            AppendListed(current, GuidText(target));
    }
    if (current.empty())
        DebugPrintf("       No elements are currently linked to %s {%s}", typeName.c_str(), sourceText.c_str());
    else
        DebugPrintf("       Elements currently linked to %s {%s}: %s", typeName.c_str(), sourceText.c_str(), current.c_str());
}

void ObserveSourceElement(const API_Guid& source, bool on)
{
    API_Element element;
    GSErrCode err = NoError;
    // The source must be readable for either switch; otherwise the error is beeped and nothing is
    // attached or detached.
    if (!ReadElement(source, element, &err)) {
        BeepApiError("ACAPI_Element_Get", err);
        return;
    }
    if (on) {
        // The observer is installed on every call that turns observation on, before the source is
        // attached.
        ACAPI_Notify_InstallElementObserver(OnElementEvent);
        ACAPI_Element_AttachObserver(source, 0);
    } else {
        ACAPI_Element_DetachObserver(source);
    }
}
