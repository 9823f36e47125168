/*
 * Maps a door or window code to the library part it places. Door codes pick a part by whether
 * there are two leaves and, for two leaves, whether they are unequal. The window codes "C", "LDC"
 * and "TLC" pick by width. Any other code gives a part of kind None with a null name.
 */
#include "rebuild/OpeningParts.hpp"

#include <initializer_list>

namespace {

bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == c)
            return true;
    return false;
}

// A door part by leaves: one, two equal, two unequal.
OpeningPart Door(bool twoLeaves, bool unequalLeaves, const char* one, const char* two, const char* twoUnequal)
{
    // One leaf wins: with twoLeaves false the first name is returned even when unequalLeaves is
    // true.
    return OpeningPart{OpeningKind::Door, !twoLeaves ? one : unequalLeaves ? twoUnequal : two};
}

}  // namespace

OpeningPart ChooseOpeningPart(const std::string& code, bool twoLeaves, bool unequalLeaves, double width)
{
    if (IsOneOf(code, {"M", "DM"}))
        return Door(twoLeaves, unequalLeaves, "门 24", "双扇门 24", "双扇门 24");
    if (IsOneOf(code, {"FM", "FHM", "FDM", "GFM"}))
        return Door(twoLeaves, unequalLeaves, "门 24", "双扇门 24", "双扇门，不对称 24");
    if (IsOneOf(code, {"TLM", "DTM"}))
        return Door(twoLeaves, unequalLeaves, "滑动门 24", "滑动门 24", "滑动门 24");
    if (IsOneOf(code, {"MLC", "MC"}))
        return Door(twoLeaves, unequalLeaves, "带侧窗2的门 24", "双扇门，带２侧窗和顶窗 24", "双扇门，带２侧窗和顶窗 24");
    if (IsOneOf(code, {"DK", "MD"}))
        return Door(twoLeaves, unequalLeaves, "矩形门洞口 24", "矩形门洞口 24", "矩形门洞口 24");
    if (IsOneOf(code, {"C", "LDC", "TLC"}))
        return OpeningPart{OpeningKind::Window, width < 1.19 ? "窗 24" : "双层窗 24"};
    if (IsOneOf(code, {"GC", "BYC", "BY"}))
        return OpeningPart{OpeningKind::Window, "窗 24"};
    return OpeningPart{};
}
