// The BoardCeiling palette as the user sees and drives it: its pages with the
// palette's defaults, the switches that disable their rows, the trough
// picture, the face material's name, the tab clicks and the fold button, and
// the host's palette messages with the hub's close request.
#include <gmock/gmock.h>

#include "PaletteFixture.hpp"

namespace palettetest {
namespace {

using testing::ElementsAre;

// Converts each text to UTF-8 so gmock's ElementsAre and vector comparisons can use string
// literals. Trailing blanks are kept, so the checks below see them.
std::vector<std::string> Texts(const std::vector<GS::UniString>& texts)
{
    std::vector<std::string> utf8;
    for (const GS::UniString& t : texts)
        utf8.push_back(t.ToUtf8());
    return utf8;
}

TEST_F(BoardCeilingPalette, OpensOnTheFacePageWithThePaletteDefaults)
{
    const headless::DialogPanel palette = Panel(Palette);
    // The title and the generate button's text include their trailing blanks, and the check is on
    // the exact text.
    EXPECT_EQ(palette.title.ToUtf8(), "石膏板天花吊顶 ");
    EXPECT_EQ(palette.width, 445);
    EXPECT_EQ(palette.height, 370);
    EXPECT_EQ(Item(Palette, 1).text.ToUtf8(), "拾取轮廓线生成 ");
    EXPECT_EQ(Item(Palette, 3).text.ToUtf8(), "折叠面板");
    EXPECT_THAT(Texts(Item(Palette, 2).entries), ElementsAre("天花面层", "龙骨基层"));
    // A value of 1 on the tab control (item 2) means the first tab, the face page, is selected.
    EXPECT_EQ(Value(Palette, 2), 1.0);
    EXPECT_TRUE(Visible(FacePage));
    EXPECT_FALSE(Visible(KeelPage));

    // Face page: switches, lengths, the area name, the trough pop-up and pictures.
    for (short check : {4, 31, 34})
        EXPECT_EQ(Value(FacePage, check), 1.0) << check;
    // Pairs of item and default value, compared exactly.
    const std::pair<short, double> faceEdits[] = {{6, 700}, {10, 0}, {12, 9.5}, {21, 200}, {23, 300}, {25, 500}};
    for (const auto& [item, value] : faceEdits)
        EXPECT_EQ(Value(FacePage, item), value) << item;
    // This range is why the gather test's typed 2000 is gathered as 1500.
    EXPECT_EQ(Item(FacePage, 6).minValue, 0.0);
    EXPECT_EQ(Item(FacePage, 6).maxValue, 1500.0);
    EXPECT_EQ(Item(FacePage, 14).text.ToUtf8(), "项目1");
    EXPECT_EQ(Item(FacePage, 7).text.ToUtf8(), "获取楼板高度");
    // The trough entries carry trailing blanks, which gathering strips.
    EXPECT_THAT(Texts(Item(FacePage, 19).entries), ElementsAre("类型1 ", "类型2 "));
    EXPECT_EQ(Value(FacePage, 19), 1.0);
    // For trough type 1, picture 27 is shown and 28 is hidden. The trough-type test swaps them for
    // type 2.
    EXPECT_TRUE(Item(FacePage, 27).visible);
    EXPECT_FALSE(Item(FacePage, 28).visible);

    // The attribute pop-ups: bound to the host's layer (18) and material (28) lists.
    const std::tuple<short, Int32, double> facePickers[] = {{2, 28, 56}, {3, 18, 3}, {26, 18, 3}, {30, 18, 3}};
    for (const auto& [item, list, value] : facePickers) {
        EXPECT_EQ(Item(FacePage, item).boundType, list) << item;
        EXPECT_EQ(Value(FacePage, item), value) << item;
    }
    // The list beside the material pop-up shows the material's name in one row.
    const headless::DialogItem names = Item(FacePage, 17);
    ASSERT_EQ(names.rows.size(), 1u);
    EXPECT_EQ(names.rows[0][0].ToUtf8(), "石膏板-白");
    ASSERT_EQ(names.tabFields.size(), 2u);
    EXPECT_EQ(names.tabFields[0], std::make_pair(short(0), short(91)));

    // Keel page: every switch on, every pop-up on its first entry, layers 3.
    for (short check : {2, 7, 60, 20, 30, 40, 62, 52, 56})
        EXPECT_EQ(Value(KeelPage, check), 1.0) << check;
    const std::pair<short, double> keelEdits[] = {{12, 1100}, {14, 200},  {23, 600}, {25, 200}, {32, 500},
                                                  {34, 200},  {44, 1000}, {46, 200}, {58, 10}};
    for (const auto& [item, value] : keelEdits)
        EXPECT_EQ(Value(KeelPage, item), value) << item;
    // Only the hanger spacing's upper bound is checked. The gather test shows that 0 is accepted.
    EXPECT_EQ(Item(KeelPage, 44).maxValue, 999999999.0);
    for (short picker : {6, 10, 19, 29, 39, 61, 51, 55}) {
        EXPECT_EQ(Item(KeelPage, picker).boundType, 18) << picker;
        EXPECT_EQ(Value(KeelPage, picker), 3.0) << picker;
    }
    // Each pop-up's entries are listed exactly, trailing blanks included, and each starts on its
    // first entry.
    const std::pair<short, std::vector<std::string>> popUps[] = {
        {5, {"C38x12", "C50x20", "C60x27", "CS45x15 ", "CS50x15 ", "CS60x20 ", "CS60x24 ", "CS60x27 "}},
        {9, {"C38-L ", "C50-L ", "C60-L "}},
        {18, {"C50x19", "C50x20", "C60x27", "DF47"}},
        {28, {"C50x19", "C50x20", "C60x27", "DF47"}},
        {38, {"4mm ", "6mm ", "8mm ", "10mm", "M6", "M8", "M10 "}},
        {42, {"C38 ", "C50 ", "CK38", "CSK50 ", "CSK60 ", "CS50", "CS60"}},
        {50, {"L形 ", "W形 "}},
        {54, {"DU27", "DU30", "1000.00"}},
    };
    for (const auto& [item, entries] : popUps) {
        EXPECT_EQ(Texts(Item(KeelPage, item).entries), entries) << item;
        EXPECT_EQ(Value(KeelPage, item), 1.0) << item;
    }
}

TEST_F(BoardCeilingPalette, TabsSizeThePaletteAndTheFoldButtonKeepsTheTab)
{
    // On the keel page the palette is 625 high and the page 585. The tab control is 545 plus the
    // strip, and the generate button sits at (300, 590).
    ShowKeelPage();
    EXPECT_TRUE(Visible(KeelPage));
    EXPECT_FALSE(Visible(FacePage));
    EXPECT_EQ(Panel(Palette).height, 625);
    EXPECT_EQ(Panel(KeelPage).height, 585);
    EXPECT_EQ(Item(Palette, 2).rect.height, 545 + TabStrip);
    EXPECT_EQ(Item(Palette, 1).rect.left, 300);
    EXPECT_EQ(Item(Palette, 1).rect.top, 590);

    // Folding keeps the width 445 but shrinks the palette to 35 and the tab control to its strip
    // alone. The button then reads "展开面板".
    Run(R"({"action": "click", "dialog": "BoardCeiling", "item": 3})");
    EXPECT_EQ(Panel(Palette).width, 445);
    EXPECT_EQ(Panel(Palette).height, 35);
    EXPECT_EQ(Item(Palette, 2).rect.height, TabStrip);
    EXPECT_EQ(Item(Palette, 3).text.ToUtf8(), "展开面板");

    // Unfolding restores the keel page's sizes and the button text, and the keel tab stays
    // selected.
    Run(R"({"action": "click", "dialog": "BoardCeiling", "item": 3})");
    EXPECT_EQ(Panel(Palette).height, 625);
    EXPECT_EQ(Item(Palette, 2).rect.height, 545 + TabStrip);
    EXPECT_EQ(Item(Palette, 3).text.ToUtf8(), "折叠面板");
    EXPECT_TRUE(Visible(KeelPage));

    // Opening the palette again resets only its client size.
    Run(R"({"action": "close", "dialog": "BoardCeiling"})");
    EXPECT_FALSE(Visible(Palette));
    Run(R"({"action": "palette_message", "palette": "BoardCeiling", "message": 6})");
    EXPECT_EQ(Panel(Palette).width, 445);
    EXPECT_EQ(Panel(Palette).height, 370);
    EXPECT_EQ(Item(Palette, 2).rect.height, 545 + TabStrip);
    EXPECT_EQ(Value(Palette, 2), 2.0);
    EXPECT_TRUE(Visible(KeelPage));

    // Back on the face page, folded and unfolded.
    ASSERT_TRUE(dialogs::SelectTab(Palette, 2, 1));
    EXPECT_EQ(Panel(Palette).height, 371);
    EXPECT_EQ(Panel(FacePage).height, 306);
    EXPECT_EQ(Item(Palette, 2).rect.height, 307 + TabStrip);
    EXPECT_EQ(Item(Palette, 1).rect.top, 341);
    // Fold and unfold on the face page and check that it returns to the same 371 sizes.
    ASSERT_TRUE(dialogs::Click(Palette, 3));
    ASSERT_TRUE(dialogs::Click(Palette, 3));
    EXPECT_EQ(Panel(Palette).height, 371);
    EXPECT_EQ(Item(Palette, 2).rect.height, 307 + TabStrip);

    // A tab click while folded unfolds it on that tab.
    ASSERT_TRUE(dialogs::Click(Palette, 3));
    ASSERT_TRUE(dialogs::SelectTab(Palette, 2, 2));
    EXPECT_EQ(Panel(Palette).height, 625);
    EXPECT_EQ(Item(Palette, 3).text.ToUtf8(), "折叠面板");
}

TEST_F(BoardCeilingPalette, FaceSwitchDisablesThePageAndEnablesItAgainWithTheStripsOn)
{
    // Items disabled by the face switch (item 4). Item 4 itself stays enabled so it can be turned
    // back on.
    const short faceItems[] = {2, 3, 17, 6, 7, 10, 12, 14, 19, 21, 23, 25, 26, 30, 31, 34};
    // Turning off item 31 disables item 30, and turning off item 34 disables items 25 and 26.
    // These are the row switches before the page switch.
    Run(R"({"action": "check", "dialog": "FirstRollDownTabPage", "item": 31, "checked": false})");
    EXPECT_FALSE(Item(FacePage, 30).enabled);
    Run(R"({"action": "check", "dialog": "FirstRollDownTabPage", "item": 34, "checked": false})");
    EXPECT_FALSE(Item(FacePage, 25).enabled);
    EXPECT_FALSE(Item(FacePage, 26).enabled);

    Run(R"({"action": "check", "dialog": "FirstRollDownTabPage", "item": 4, "checked": false})");
    for (short item : faceItems)
        EXPECT_FALSE(Item(FacePage, item).enabled) << item;
    // Click returns false on a disabled item, so the slab-elevation button cannot run while the
    // page is off.
    EXPECT_FALSE(dialogs::Click(FacePage, 7));
    EXPECT_TRUE(Item(FacePage, 4).enabled);

    // On again: everything enabled, the LED layout line layer too though its
    // switch stays off; the LED strips are switched on.
    Run(R"({"action": "check", "dialog": "FirstRollDownTabPage", "item": 4})");
    for (short item : faceItems)
        EXPECT_TRUE(Item(FacePage, item).enabled) << item;
    EXPECT_EQ(Value(FacePage, 31), 0.0);
    EXPECT_EQ(Value(FacePage, 34), 1.0);

    Run(R"({"action": "check", "dialog": "FirstRollDownTabPage", "item": 31})");
    EXPECT_TRUE(Item(FacePage, 30).enabled);
}

TEST_F(BoardCeilingPalette, KeelBaseSwitchDisablesThePageAndTurnsEveryRowOnAgain)
{
    ShowKeelPage();
    // Every keel-page item the base switch (item 2) disables. The two row switches turned off
    // below are among them.
    const short keelItems[] = {5,  6,  7,  60, 9,  10, 12, 14, 18, 19, 20, 23, 25, 28, 29, 30, 32,
                               34, 38, 39, 40, 42, 62, 61, 44, 46, 50, 51, 52, 54, 55, 56, 58};
    // A row switch alone disables nothing.
    Run(R"({"action": "check", "dialog": "ThirdRollDownTabPage", "item": 7, "checked": false})");
    Run(R"({"action": "check", "dialog": "ThirdRollDownTabPage", "item": 56, "checked": false})");
    for (short item : keelItems)
        EXPECT_TRUE(Item(KeelPage, item).enabled) << item;

    Run(R"({"action": "check", "dialog": "ThirdRollDownTabPage", "item": 2, "checked": false})");
    for (short item : keelItems)
        EXPECT_FALSE(Item(KeelPage, item).enabled) << item;
    EXPECT_EQ(Value(KeelPage, 7), 0.0);

    // Turning the base switch on again enables all items and sets every row switch to 1, including
    // 7 and 56 that were turned off earlier.
    Run(R"({"action": "check", "dialog": "ThirdRollDownTabPage", "item": 2})");
    for (short item : keelItems)
        EXPECT_TRUE(Item(KeelPage, item).enabled) << item;
    for (short rowSwitch : {7, 60, 20, 30, 40, 62, 52, 56})
        EXPECT_EQ(Value(KeelPage, rowSwitch), 1.0) << rowSwitch;
}

TEST_F(BoardCeilingPalette, TroughTypeShowsItsPictureAndTheMaterialPickerItsName)
{
    // Trough type 2 swaps the pictures, and type 1 swaps them back.
    Run(R"({"action": "popup", "dialog": "FirstRollDownTabPage", "item": 19, "entry": 2})");
    EXPECT_FALSE(Item(FacePage, 27).visible);
    EXPECT_TRUE(Item(FacePage, 28).visible);
    Run(R"({"action": "popup", "dialog": "FirstRollDownTabPage", "item": 19, "entry": 1})");
    EXPECT_TRUE(Item(FacePage, 27).visible);
    EXPECT_FALSE(Item(FacePage, 28).visible);

    // Setting material 57 through the picker updates the single row of the name list beside it.
    Run(R"({"action": "user_control", "dialog": "FirstRollDownTabPage", "item": 2, "value": 57})");
    const headless::DialogItem names = Item(FacePage, 17);
    ASSERT_EQ(names.rows.size(), 1u);
    EXPECT_EQ(names.rows[0][0].ToUtf8(), "木饰面");
}

// On a model that names no building materials the picker offers the host's
// own list, 1 to 56: the page's default 56 and its name, and nothing beyond.
TEST(BoardCeilingPaletteOnAPlainModel, TheMaterialPickerOffersTheHostsBuildingMaterials)
{
    // A model with two layers and no building materials, so the picker is bound to the host's
    // building-material list.
    driver::Session session(R"({"layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "吊顶"}]})");
    OpenPalette(session);
    EXPECT_EQ(Item(FacePage, 2).boundType, APIUserControlType_BuildingMaterial);
    EXPECT_EQ(Value(FacePage, 2), 56.0);
    const struct {
        Int32 picked;
        bool offered;
        const char* name;  // in the list beside the picker
    } cases[] = {{1, true, "Building Material 1"}, {56, true, "Building Material 56"}, {57, false, "Building Material 56"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        // SetUserControl's result, converted to bool, must equal whether the value was offered.
        EXPECT_EQ(bool(dialogs::SetUserControl(FacePage, 2, c.picked)), c.offered);
        const headless::DialogItem names = Item(FacePage, 17);
        ASSERT_EQ(names.rows.size(), 1u);
        EXPECT_EQ(names.rows[0][0].ToUtf8(), c.name);
    }
}

TEST_F(BoardCeilingPalette, HostMessagesHideDisableAndAnswerButNeverDestroyIt)
{
    // `value()` throws if the palette has no reference id, which ends the test there.
    const Int32 refId = dialogs::PaletteReferenceId(Palette).value();
    EXPECT_EQ(refId, BoardCeiling::GetRefId());
    bool visible = false;
    session.Host().SendPaletteMessage(refId, APIPalMsg_IsPaletteVisible, &visible);
    EXPECT_TRUE(visible);

    // A message naming another palette's reference id (the hub's) is not for it.
    Run(R"({"action": "menu", "menu": 32505, "item": 1})");
    Run(R"({"action": "palette_message", "palette": "BoardCeiling", "message": 2, "reference": "ZarvoMainPanel"})");
    EXPECT_TRUE(Visible(Palette));

    // The host's hiding hides it, and it stays hidden when the hiding ends.
    Run(R"({"action": "palette_message", "palette": "BoardCeiling", "message": 2})");
    EXPECT_FALSE(Visible(Palette));
    Run(R"({"action": "palette_message", "palette": "BoardCeiling", "message": 3})");
    EXPECT_FALSE(Visible(Palette));
    session.Host().SendPaletteMessage(refId, APIPalMsg_IsPaletteVisible, &visible);
    EXPECT_FALSE(visible);

    // Message 6 shows it, message 4 disables items 1 to 3, and message 5 enables them again.
    Run(R"({"action": "palette_message", "palette": "BoardCeiling", "message": 6})");
    Run(R"({"action": "palette_message", "palette": "BoardCeiling", "message": 4})");
    for (short item : {1, 2, 3})
        EXPECT_FALSE(Item(Palette, item).enabled) << item;
    Run(R"({"action": "palette_message", "palette": "BoardCeiling", "message": 5})");
    for (short item : {1, 2, 3})
        EXPECT_TRUE(Item(Palette, item).enabled) << item;

    // Message 1 closes it as its close box does: hidden, kept with its values.
    Run(R"({"action": "value", "dialog": "FirstRollDownTabPage", "item": 12, "real": 12})");
    Run(R"({"action": "palette_message", "palette": "BoardCeiling", "message": 1})");
    EXPECT_FALSE(Visible(Palette));
    EXPECT_TRUE(dialogs::IsBuilt(Palette));
    Run(R"({"action": "palette_message", "palette": "BoardCeiling", "message": 6})");
    EXPECT_EQ(Value(FacePage, 12), 12.0);
}

TEST(BoardCeilingPaletteFromTheHub, HubCloseBuildsItHiddenAndMessageSixOpensIt)
{
    driver::Session session(PaletteModel());
    // After menus 32511 and 32505 the palette is not built, so message 6 throws InputError.
    session.Run(R"([{"action": "menu", "menu": 32511, "item": 1}, {"action": "menu", "menu": 32505, "item": 1}])");
    ASSERT_FALSE(dialogs::IsBuilt(Palette));
    EXPECT_THROW(session.Run(R"([{"action": "palette_message", "palette": "BoardCeiling", "message": 6}])"), driver::InputError);

    // Closing the hub builds the palette hidden. Message 6 then shows it on the face page.
    session.Run(R"([{"action": "close", "dialog": "ZarvoMainPanel"},
                    {"action": "palette_message", "palette": "BoardCeiling", "message": 6}])");
    ASSERT_TRUE(dialogs::FindPanel(Palette)->visible);
    EXPECT_TRUE(dialogs::FindPanel(FacePage)->visible);

    // The hub's close request hides it with the other palettes.
    session.Run(R"([{"action": "menu", "menu": 32505, "item": 1}, {"action": "close", "dialog": "ZarvoMainPanel"}])");
    EXPECT_FALSE(dialogs::FindPanel(Palette)->visible);
    EXPECT_TRUE(session.Alerts().empty());
}

}  // namespace
}  // namespace palettetest
