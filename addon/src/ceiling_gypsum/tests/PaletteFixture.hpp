// The BoardCeiling palette opened in a driver session, on a model with the
// layers and materials its pickers show and elements to select: the user's
// view of its items and the actions on them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "ceiling_gypsum/BoardCeiling.hpp"

namespace palettetest {

namespace dialogs = headless::dialogs;

constexpr short Palette = 32438;
constexpr short FacePage = 32610;
constexpr short KeelPage = 32630;
constexpr short LibraryMenu = 32511;
// The host's strip of tabs above the pages: a tab control is this much taller than its client area.
constexpr short TabStrip = 26;

// Two slabs, a zone and a slab on a locked layer, 2.9 m up on a story at 0.
inline std::string PaletteModel()
{
    return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "吊顶"}, {"index": 4, "name": "灯带"},
                         {"index": 5, "name": "锁定", "locked": true}],
               "building_materials": [{"index": 56, "name": "石膏板-白"}, {"index": 57, "name": "木饰面"}],
               "elements": [
                 {"type": "slab", "id": "slab", "layer": "吊顶", "level": 2.9, "thickness": 0.12, "offsetFromTop": 0.02,
                  "contours": [[[0, 0], [6, 0], [6, 4], [0, 4]]]},
                 {"type": "slab", "id": "slab2", "layer": "吊顶", "level": 3.2, "thickness": 0.15,
                  "contours": [[[10, 0], [14, 0], [14, 4], [10, 4]]]},
                 {"type": "zone", "id": "zone", "layer": "吊顶", "roomName": "客厅",
                  "contours": [[[0, 0], [6, 0], [6, 4], [0, 4]]]},
                 {"type": "slab", "id": "lockedSlab", "layer": "锁定", "level": 2.9, "thickness": 0.12,
                  "contours": [[[20, 0], [24, 0], [24, 4], [20, 4]]]}]})";
}

inline bool Visible(short resource)
{
    auto panel = dialogs::FindPanel(resource);
    return panel && panel->visible;
}
inline headless::DialogItem Item(short resource, short item) { return dialogs::FindItem(resource, item).value(); }
inline double Value(short resource, short item) { return Item(resource, item).value; }
inline headless::DialogPanel Panel(short resource) { return dialogs::FindPanel(resource).value(); }

// The object library loaded, the palette built as the ceiling palette's
// button builds it, and opened by the host's message 6.
inline void OpenPalette(driver::Session& session)
{
    session.Menu(LibraryMenu, 1);
    BoardCeiling::GetInstance();
    session.Run(R"([{"action": "palette_message", "palette": "BoardCeiling", "message": 6}])");
    ASSERT_TRUE(Visible(Palette));
}

// The palette open on the test model.
class BoardCeilingPalette : public ::testing::Test {
protected:
    void SetUp() override { OpenPalette(session); }

    // Runs one script action.
    void Run(const std::string& action) { session.Run("[" + action + "]"); }

    // Shows the keel page.
    void ShowKeelPage() { ASSERT_TRUE(dialogs::SelectTab(Palette, BoardCeiling::PageTabs, BoardCeiling::KeelTab)); }

    driver::Session session{PaletteModel()};
};

}  // namespace palettetest
