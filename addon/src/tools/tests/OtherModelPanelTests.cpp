// The other-tools palette's frame: its pages, its size per tab, folding, the
// host's hiding messages, and the first page's controls as built.
#include "OtherToolsFixture.hpp"

using namespace toolstest;

namespace {

class OtherPalette : public OtherTools {
protected:
    void SetUp() override { Start(ToolsModel("")); }

    // Width and height of the palette; value() throws std::bad_optional_access if no palette is
    // found.
    std::pair<short, short> Size()
    {
        const headless::DialogPanel panel = dialogs::FindPanel(Palette).value();
        return {panel.width, panel.height};
    }
    headless::DialogItem Item(short resource, short item) { return dialogs::FindItem(resource, item).value(); }
    // Wraps one action in the JSON array that Run takes.
    void Run(const std::string& action) { session->Run("[" + action + "]"); }
};

}  // namespace

TEST_F(OtherPalette, TheTabsSizeThePaletteAndFoldingKeepsTheTab)
{
    EXPECT_EQ(dialogs::FindPanel(Palette)->title.ToUtf8(), "ZARVO-其他工具");
    // Tab 1 gives 450 x 200 and tab 2 gives 450 x 400.
    EXPECT_EQ(Size(), (std::pair<short, short>{450, 200}));
    Run(R"({"action": "tab", "dialog": "OtherModelPanel", "item": 1, "tab": 2})");
    EXPECT_EQ(Size(), (std::pair<short, short>{450, 400}));
    Run(R"({"action": "check", "dialog": "OtherModelPanel", "item": 2})");
    // Checking item 2 folds the palette to 415 x 38. The box keeps a distance of 80 from the right
    // edge at either width.
    EXPECT_EQ(Size(), (std::pair<short, short>{415, 38}));
    EXPECT_EQ(Item(Palette, 2).rect.left, 415 - 80);
    Run(R"({"action": "check", "dialog": "OtherModelPanel", "item": 2, "checked": false})");
    EXPECT_EQ(Size(), (std::pair<short, short>{450, 400}));
    EXPECT_EQ(Item(Palette, 2).rect.left, 450 - 80);
    Run(R"({"action": "tab", "dialog": "OtherModelPanel", "item": 1, "tab": 1})");
    EXPECT_EQ(Size(), (std::pair<short, short>{450, 200}));
}

TEST_F(OtherPalette, HidingMessagesCollapseAndExpandWithTheBoxDisabledBetween)
{
    // Message 2 folds like the box does but also disables the box. Message 3 unfolds back to 450 x
    // 200 and enables it again.
    Run(R"({"action": "palette_message", "palette": "OtherModelPanel", "message": 2})");
    EXPECT_EQ(Size(), (std::pair<short, short>{415, 38}));
    EXPECT_FALSE(Item(Palette, 2).enabled);
    EXPECT_EQ(Item(Palette, 2).value, 1);
    Run(R"({"action": "palette_message", "palette": "OtherModelPanel", "message": 3})");
    EXPECT_EQ(Size(), (std::pair<short, short>{450, 200}));
    EXPECT_TRUE(Item(Palette, 2).enabled);
    EXPECT_EQ(Item(Palette, 2).value, 0);
}

TEST_F(OtherPalette, TheSweepControlsStartDisabledAndZoomOn)
{
    // These are the sweep controls that a selected sweep enables.
    for (short item : {5, 6, 7, 8, 13})
        EXPECT_FALSE(Item(OtherPage, item).enabled) << item;
    EXPECT_EQ(Item(OtherPage, 20).value, 1);
    // Item 20 starts checked, and item 5 holds 5.
    EXPECT_EQ(Item(OtherPage, 5).value, 5);
    // Closing with nothing hidden alerts nothing and unchecks the hub's item.
    Run(R"({"action": "close", "dialog": "OtherModelPanel"})");
    EXPECT_TRUE(session->Alerts().empty());
    EXPECT_FALSE(dialogs::FindPanel(Palette)->visible);
}
