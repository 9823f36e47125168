// Which standard library part a door or window code places, and the add-on's
// number marker every opening carries.
#pragma once

#include <string>

constexpr const char* OpeningMarkerPart = "施工图门窗编号";

enum class OpeningKind { None, Door, Window };

struct OpeningPart {
    OpeningKind kind = OpeningKind::None;
    const char* part = nullptr;  // the library part's name
};

// The part for the code (compared byte for byte), the number of leaves and the width.
OpeningPart ChooseOpeningPart(const std::string& code, bool twoLeaves, bool unequalLeaves, double width);
