// Unique IDs of library parts: the parent ID of a new custom panel is its
// dispatcher part's own unique ID.
#include <cstring>

#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/LibraryParts.hpp"

namespace {

constexpr std::size_t UniqueIdBytes = 128;

}  // namespace

bool GetLibPartUnIdByName(const GS::UniString& name, GS::UniString& unId)
{
    const Int32 index = GetLibPartIndexByName(name);
    if (index <= 0)
        return false;
    char text[UniqueIdBytes] = {};
    if (ACAPI_Goodies(APIAny_GetLibPartUnIDStrID, reinterpret_cast<void*>(GS::IntPtr(index)), text) != NoError)
        return false;
    const std::size_t length = strnlen(text, UniqueIdBytes);
    if (length == 0)
        return false;
    unId = GS::UniString(std::string(text, length));
    return true;
}

bool GetLibPartUnIdByIndex(short kindNumber, GS::UniString& unId)
{
    const CustomPanelKind* kind = FindCustomPanelKind(kindNumber);
    return kind != nullptr && GetLibPartUnIdByName(GS::UniString(kind->dispatcherName), unId);
}
