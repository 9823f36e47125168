// Which library part each door and window code places.
#include <gtest/gtest.h>

#include <string>

#include "rebuild/OpeningParts.hpp"

namespace {

// Each case gives a code, whether the opening has two leaves and whether they are unequal, and a
// width, with the kind and the part it should place.
TEST(ChooseOpeningPart, ByCodeLeavesAndWidth)
{
    struct Case {
        const char* code;
        bool two, unequal;
        double width;
        OpeningKind kind;
        const char* part;
    };
    // Width alone separates the two "C" rows (1.2 gives 双层窗, 1.0 gives 窗), and unequal leaves only
    // change the part for "FM", not for "M"; "FM甲" and "TDC" give no opening.
    const Case cases[] = {
        {"M", false, false, 0.9, OpeningKind::Door, "门 24"},
        {"M", true, false, 1.5, OpeningKind::Door, "双扇门 24"},
        {"M", true, true, 1.5, OpeningKind::Door, "双扇门 24"},
        {"FM", true, true, 1.5, OpeningKind::Door, "双扇门，不对称 24"},
        {"GFM", true, false, 1.5, OpeningKind::Door, "双扇门 24"},
        {"TLM", false, false, 1.5, OpeningKind::Door, "滑动门 24"},
        {"MC", true, false, 1.8, OpeningKind::Door, "双扇门，带２侧窗和顶窗 24"},
        {"MLC", false, false, 1.2, OpeningKind::Door, "带侧窗2的门 24"},
        {"MD", true, true, 1.2, OpeningKind::Door, "矩形门洞口 24"},
        {"C", false, false, 1.2, OpeningKind::Window, "双层窗 24"},
        {"C", false, false, 1.0, OpeningKind::Window, "窗 24"},
        {"GC", false, false, 1.5, OpeningKind::Window, "窗 24"},
        {"FM甲", false, false, 1.0, OpeningKind::None, nullptr},
        {"TDC", false, false, 1.0, OpeningKind::None, nullptr},
    };
    for (const Case& c : cases) {
        const OpeningPart p = ChooseOpeningPart(c.code, c.two, c.unequal, c.width);
        EXPECT_EQ(p.kind, c.kind) << c.code;
        // Cases with kind None carry no part, so for them only the kind is compared.
        if (c.part != nullptr) {
            EXPECT_EQ(std::string(p.part), c.part) << c.code;
        }
    }
}

}  // namespace
