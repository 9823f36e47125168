// The face page's "获取楼板高度": the selected slab's bottom elevation becomes
// the ceiling's top elevation A, in millimetres; any other selection alerts
// and leaves the value as it was.
#include "PaletteFixture.hpp"

namespace palettetest {
namespace {

TEST(BoardCeilingSlabElevation, ButtonReadsTheSelectedSlabsBottom)
{
    struct Case {
        const char* what;
        std::vector<std::string> selection;
        double topElevation;  // item 10 afterwards, mm
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        // level 2.9 - thickness 0.12 + offset from top 0.02
        {"one slab", {"slab"}, 2800.0, {}},
        {"another slab", {"slab2"}, 3050.0, {}},
        {"nothing selected", {}, 1234.0, {"只能选取一个板"}},
        {"two slabs", {"slab", "slab2"}, 1234.0, {"只能选取一个板"}},
        {"a slab on a locked layer is not editable", {"lockedSlab"}, 1234.0, {"只能选取一个板"}},
        {"a zone", {"zone"}, 1234.0, {"只能选取板"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        driver::Session fresh(PaletteModel());
        OpenPalette(fresh);
        fresh.Run(R"([{"action": "value", "dialog": "FirstRollDownTabPage", "item": 10, "real": 1234}])");
        fresh.Select(c.selection);
        fresh.Run(R"([{"action": "click", "dialog": "FirstRollDownTabPage", "item": 7}])");
        EXPECT_DOUBLE_EQ(Value(FacePage, 10), c.topElevation);
        EXPECT_EQ(fresh.Alerts(), c.alerts);
        EXPECT_TRUE(fresh.UndoSteps().empty());
        EXPECT_DOUBLE_EQ(BoardCeiling::GetInstance().GatherSettings().topElevation, c.topElevation);
    }
}

}  // namespace
}  // namespace palettetest
