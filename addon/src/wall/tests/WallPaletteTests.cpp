// The wall palette through the driver: its frame and sizes, the selection
// loading a selected object (or the object of a selected section element)
// into its page, value changes written into the selection in a section and
// an elevation, the buttons' group-suspension gate, and the list dialogs.
#include <gmock/gmock.h>

#include "HeadlessDialogs.hpp"
#include "WallTestModel.hpp"

using testing::ElementsAre;
using walltest::WallSession;
namespace dialogs = headless::dialogs;

namespace {

// Resource ids of the palette and of its paving, wall-panel and fabric pages; the runs below also
// name these pages as HeaderTabPageSC, HeaderTabPageHQB and HeaderTabPageMB.
constexpr short Palette = 32416;
constexpr short PavingPage = 32414;
constexpr short PanelPage = 32415;
constexpr short FabricPage = 32463;

// Two wall panels 3 and 2 long, one fabric, and two pavings, wp1 4 long with pingjie 5 and wp2 2
// long. It also holds an elevation and a section whose contours run across them, and a polyline h1
// drawn in the section's view. Its four points close a triangle by repeating the first one.
const char* const Finishes = R"([
  {"type": "object", "id": "p1", "part": "ZARVO_护墙板", "pos": [0, 0], "xRatio": 3, "params": {"A": 3}},
  {"type": "object", "id": "p2", "part": "ZARVO_护墙板", "pos": [3, 0], "xRatio": 2, "params": {"A": 2}},
  {"type": "object", "id": "f1", "part": "ZARVO_扪布", "pos": [6, 0]},
  {"type": "object", "id": "wp1", "part": "ZARVO_墙面铺装", "pos": [1, -1], "params": {"wall_length": 4, "pingjie": 5}},
  {"type": "object", "id": "wp2", "part": "ZARVO_墙面铺装", "pos": [5, -1], "params": {"wall_length": 2}},
  {"type": "elevation", "id": "el1", "contours": [[[-1, -3], [10, -3]], [[-1, 3], [10, 3]]]},
  {"type": "section", "id": "sec1", "contours": [[[-1, -2], [10, -2]], [[-1, -0.5], [10, -0.5]]]},
  {"type": "polyline", "id": "h1", "view": "sec1", "contours": [[[2, 0.5], [3, 0.5], [3, 1.5], [2, 0.5]]]}
])";

// Every test starts here: the model is built with group suspension on or off, then menu 32505 and
// item 2 of ZarvoMainPanel open the palette. CreateAndSyncRefuseWhileGroupSuspensionIsOff passes
// false so that the buttons meet the suspension gate.
std::unique_ptr<driver::Session> PaletteSession(bool suspendGroups = true)
{
    auto session = WallSession(Finishes, suspendGroups);
    session->Run(R"([{"action": "menu", "menu": 32505}, {"action": "check", "dialog": "ZarvoMainPanel", "item": 2}])");
    return session;
}

// Reads the enabled flag of the headless item, for controls that should only be on while a
// matching object is selected.
bool Enabled(short resource, short item) { return dialogs::FindItem(resource, item)->enabled; }

}  // namespace

// The first tab gives 545 by 670. Tab 3 shortens it to 560, the collapse box shrinks it to 415 by
// 38 with the box moved to 335, and opening it again restores the current tab's 560 rather than
// the first size.
TEST(WallPalette, ItsSizesFollowTheTabAndTheCollapseBox)
{
    auto session = PaletteSession();
    ASSERT_TRUE(dialogs::FindPanel(Palette)->visible);
    EXPECT_EQ(dialogs::FindPanel(Palette)->width, 545);
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 670);
    // Nothing is selected yet, so the object controls and the list buttons start disabled.
    EXPECT_FALSE(Enabled(PavingPage, 20)) << "object controls start off";
    EXPECT_FALSE(Enabled(PavingPage, 65)) << "so do the lists' buttons";
    session->Run(R"([{"action": "tab", "dialog": "WallModelPanel", "item": 1, "tab": 3}])");
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 560);
    session->Run(R"([{"action": "check", "dialog": "WallModelPanel", "item": 2}])");
    EXPECT_EQ(dialogs::FindPanel(Palette)->width, 415);
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 38);
    EXPECT_EQ(dialogs::FindItem(Palette, 2)->rect.left, 335);
    session->Run(R"([{"action": "check", "dialog": "WallModelPanel", "item": 2, "checked": false}])");
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 560);
    EXPECT_EQ(dialogs::FindItem(Palette, 2)->rect.left, 465);
    // Closing the palette leaves item 2 of resource 32400 unchecked.
    session->Run(R"([{"action": "close", "dialog": "WallModelPanel"}])");
    EXPECT_EQ(dialogs::FindItem(32400, 2)->value, 0.0);
}

// Only p2 gets th 0.015 beforehand, so the shown 0.015 proves the page loads the last selected
// panel. Every later value edit then goes into both selected panels.
TEST(WallPalette, InAnElevationASelectedPanelLoadsAndAValueGoesIntoBothPanels)
{
    auto session = PaletteSession();
    session->Run(R"([{"action": "change", "element": "p2", "set": {"params": {"th": 0.015}}},
                     {"action": "view", "marker": "el1"}, {"action": "select", "elements": ["p1", "p2"]}])");
    EXPECT_EQ(dialogs::FindItem(Palette, 1)->value, 2.0) << "the wall-panel tab";
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 560);
    EXPECT_TRUE(Enabled(PanelPage, 31));
    EXPECT_DOUBLE_EQ(dialogs::FindItem(PanelPage, 31)->value, 0.015) << "the last selected panel's values";
    EXPECT_FALSE(Enabled(PavingPage, 20));
    // The radio items 3 and 4 only switch the page's mode. The picker value 7 is a
    // building-material index.
    session->Run(R"([{"action": "value", "dialog": "HeaderTabPageHQB", "item": 31, "length": 0.018},
                     {"action": "popup", "dialog": "HeaderTabPageHQB", "item": 46, "entry": 2},
                     {"action": "radio", "dialog": "HeaderTabPageHQB", "item": 3},
                     {"action": "user_control", "dialog": "HeaderTabPageHQB", "item": 39, "value": 7},
                     {"action": "radio", "dialog": "HeaderTabPageHQB", "item": 4}])");
    EXPECT_DOUBLE_EQ(session->ParamReal("p1", "th"), 0.018);
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "th"), 0.018);
    EXPECT_DOUBLE_EQ(session->ParamReal("p1", "helpline_get"), 2.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "mat_in"), 7.0) << "the picker lists the building materials";
    // h keeps its 0.1, and the whole batch of edits adds a single Change undo step.
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "h"), 0.1) << "nothing else is written";
    EXPECT_THAT(session->UndoSteps(), ElementsAre("Change", "create slab", "create slab", "create slab"));

    // The lower list dialog: two rows added to the one the panel has.
    session->Run(
        R"([{"action": "dialog", "dialog": 32445, "steps": [{"action": "click", "item": 6}, {"action": "click", "item": 6}], "button": 1},
                     {"action": "click", "dialog": "HeaderTabPageHQB", "item": 21}])");
    EXPECT_EQ(session->Param("p1", "X1").dim1, 3);
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "number_down"), 3.0);
    session->Run(R"([{"action": "dialog", "dialog": 32445, "steps": [{"action": "click", "item": 6}], "button": 2},
                     {"action": "click", "dialog": "HeaderTabPageHQB", "item": 21}])");
    EXPECT_EQ(session->Param("p1", "X1").dim1, 3) << "a cancelled dialog changes nothing";
}

// The two pushradio buttons 3 and 4 exclude each other. The page opens in detail mode, and
// clicking the active button again keeps its mode.
TEST(WallPalette, ThePanelPagesTwoModeButtonsAreOneGroupStartingOnTheDetails)
{
    auto session = PaletteSession();
    session->Run(R"([{"action": "tab", "dialog": "WallModelPanel", "item": 1, "tab": 2}])");
    // These item ids are the icon and one sample control of each mode.
    const short styleIcon = 1, detailIcon = 2, startType = 5, skirting = 16;
    // The mode buttons and what each mode shows: its icon and its controls.
    auto expectMode = [](bool style) {
        EXPECT_EQ(dialogs::FindItem(PanelPage, 3)->value, style ? 1.0 : 0.0) << "墙板样式";
        EXPECT_EQ(dialogs::FindItem(PanelPage, 4)->value, style ? 0.0 : 1.0) << "墙板细部尺寸";
        EXPECT_EQ(dialogs::FindItem(PanelPage, styleIcon)->visible, style);
        EXPECT_EQ(dialogs::FindItem(PanelPage, startType)->visible, style);
        EXPECT_EQ(dialogs::FindItem(PanelPage, detailIcon)->visible, !style);
        EXPECT_EQ(dialogs::FindItem(PanelPage, skirting)->visible, !style);
    };
    EXPECT_EQ(dialogs::FindItem(PanelPage, 3)->kind, "pushradio");
    expectMode(false);
    const struct {
        short clicked;
        bool style;
    } clicks[] = {{3, true}, {3, true}, {4, false}, {4, false}, {3, true}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.clicked);
        session->Run(R"([{"action": "radio", "dialog": "HeaderTabPageHQB", "item": )" + std::to_string(click.clicked) + "}]");
        expectMode(click.style);
    }
    EXPECT_TRUE(session->UndoSteps().empty()) << "a mode writes nothing";
}

// With suspension off, the four clicks are the panel page's 34, the fabric page's 35 and the
// paving page's 86 and 81. Each one gives the same alert, and no panel is created.
TEST(WallPalette, CreateAndSyncRefuseWhileGroupSuspensionIsOff)
{
    auto session = PaletteSession(false);
    session->Run(R"([{"action": "select", "elements": ["p1"]}, {"action": "click", "dialog": "HeaderTabPageHQB", "item": 34},
                     {"action": "select", "elements": ["f1"]}, {"action": "click", "dialog": "HeaderTabPageMB", "item": 35},
                     {"action": "select", "elements": ["wp1"]}, {"action": "click", "dialog": "HeaderTabPageSC", "item": 86},
                     {"action": "click", "dialog": "HeaderTabPageSC", "item": 81}])");
    EXPECT_THAT(session->Alerts(), ElementsAre("请先暂停组合！", "请先暂停组合！", "请先暂停组合！", "请先暂停组合！"));
    EXPECT_EQ(session->ObjectsOfPart("ZARVO_护墙板").size(), 2u);

    // After suspension is turned on, a point and an open polygon of three points are given, dialog
    // 32422 is confirmed, and button 34 takes the panel count from 2 to 4.
    session->Run(R"([{"action": "suspend_groups", "on": true}, {"action": "select", "elements": ["p1"]},
                     {"action": "point", "at": [0, 5]}, {"action": "polygon", "points": [[0, 5], [2, 5], [2, 7]], "open": true},
                     {"action": "dialog", "dialog": 32422, "button": 1},
                     {"action": "click", "dialog": "HeaderTabPageHQB", "item": 34}])");
    EXPECT_EQ(session->ObjectsOfPart("ZARVO_护墙板").size(), 4u);
}

// The pop-ups store codes rather than entries. Entry 3 of the corner gives start_jiao 2 - 3 = -1
// together with start_jiao_dist -0.025, and entry 5 of the right type gives righttype 5 - 1 = 4.
TEST(WallPalette, FabricPopUpsWriteTheirCodes)
{
    auto session = PaletteSession();
    session->Run(R"([{"action": "select", "elements": ["f1"]},
                     {"action": "popup", "dialog": "HeaderTabPageMB", "item": 8, "entry": 3},
                     {"action": "popup", "dialog": "HeaderTabPageMB", "item": 29, "entry": 5},
                     {"action": "check", "dialog": "HeaderTabPageMB", "item": 13, "checked": true}])");
    EXPECT_DOUBLE_EQ(session->ParamReal("f1", "start_jiao"), -1.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("f1", "start_jiao_dist"), -0.025);
    EXPECT_DOUBLE_EQ(session->ParamReal("f1", "righttype"), 4.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("f1", "TOP_open"), 1.0);
    EXPECT_TRUE(Enabled(FabricPage, 14)) << "the switch turns its picker on";
    EXPECT_FALSE(Enabled(FabricPage, 10)) << "the width is never edited";
}

// Selecting the section's polyline with wp1 switches the palette to the paving tab. Its pingjie
// code 5 shows as the third entry.
TEST(WallPalette, InASectionThePavingPageCutsOpeningsAndWritesItsValues)
{
    auto session = PaletteSession();
    session->Run(R"([{"action": "view", "marker": "sec1"}, {"action": "select", "elements": ["h1", "wp1"]}])");
    EXPECT_EQ(dialogs::FindItem(Palette, 1)->value, 1.0);
    EXPECT_EQ(dialogs::FindItem(PavingPage, 48)->value, 3.0) << "U形 shows as the third entry";
    EXPECT_TRUE(Enabled(PavingPage, 65)) << "the stagger list's add button goes on with the values";
    // Button 87 cuts h1 out of wp1: holepolynum {0, 4} counts the polyline's four points, the
    // first repeated at the end.
    session->Run(R"([{"action": "click", "dialog": "HeaderTabPageSC", "item": 87}])");
    EXPECT_EQ(session->Param("wp1", "holepolynum").reals, (std::vector<double>{0, 4}));

    // Choosing the kind writes type_wall in both pavings and also sets CZ_TH to 0.01. Entry 3 of
    // shujie stores the code 5.
    session->Run(R"([{"action": "select", "elements": ["wp1", "wp2"]},
                     {"action": "popup", "dialog": "HeaderTabPageSC", "item": 4, "entry": 2},
                     {"action": "popup", "dialog": "HeaderTabPageSC", "item": 53, "entry": 3}])");
    for (const char* ref : {"wp1", "wp2"}) {
        EXPECT_DOUBLE_EQ(session->ParamReal(ref, "type_wall"), 2.0);
        EXPECT_DOUBLE_EQ(session->ParamReal(ref, "CZ_TH"), 0.01);
        EXPECT_DOUBLE_EQ(session->ParamReal(ref, "shujie"), 5.0);
    }
    EXPECT_DOUBLE_EQ(dialogs::FindItem(PavingPage, 20)->value, 0.01) << "the thickness edit shows what the kind set";

    // The log is cleared so that the next alert is the only one. wp1 has no custom panel names, so
    // the check box is refused and stays off.
    session->Log().Clear();
    session->Run(R"([{"action": "check", "dialog": "HeaderTabPageSC", "item": 98, "checked": true}])");
    EXPECT_THAT(session->Alerts(), ElementsAre("当前构件类型没有自定义面板，请先自定义面板"));
    EXPECT_EQ(dialogs::FindItem(PavingPage, 98)->value, 0.0);
}

// Entry 3 of average_sp makes the row heights editable. The clicks are 61 to fetch the list, 59 to
// add a row and 62 to write it back. The added row is edited to 0.8 in editor 57, which list 58
// puts on its value column, giving H_dist {0.6, 0.8}.
TEST(WallPalette, TheRowListsEditTheRecordAndApplyWritesThem)
{
    auto session = PaletteSession();
    session->Run(R"([{"action": "select", "elements": ["wp1"]},
                     {"action": "popup", "dialog": "HeaderTabPageSC", "item": 24, "entry": 3},
                     {"action": "click", "dialog": "HeaderTabPageSC", "item": 61},
                     {"action": "click", "dialog": "HeaderTabPageSC", "item": 59},
                     {"action": "value", "dialog": "HeaderTabPageSC", "item": 57, "length": 0.8},
                     {"action": "click", "dialog": "HeaderTabPageSC", "item": 62}])");
    EXPECT_EQ(dialogs::FindItem(PavingPage, 58)->rows.size(), 2u);
    EXPECT_EQ(dialogs::FindItem(PavingPage, 58)->onTabItems.at(2), 57) << "the editor on the value column";
    EXPECT_EQ(session->Param("wp1", "H_dist").reals, (std::vector<double>{0.6, 0.8}));
}

// Entry 2 of stone_type makes the base layers editable. Dialog 32446 adds rows with item 6, edits
// the selected row's width in item 4, and button 100 on the page writes the record into the
// paving.
TEST(WallPalette, TheBaseLayerDialogAddsEditsAndDeletesRows)
{
    auto session = PaletteSession();
    // Two rows added to the one there is (the first at the end and selected, the second its copy after it),
    // the selected row's width edited.
    session->Run(R"([{"action": "select", "elements": ["wp1"]},
                     {"action": "popup", "dialog": "HeaderTabPageSC", "item": 22, "entry": 2},
                     {"action": "dialog", "dialog": 32446, "steps": [{"action": "click", "item": 6}, {"action": "click", "item": 6},
                      {"action": "value", "item": 4, "length": 0.05}], "button": 1},
                     {"action": "click", "dialog": "HeaderTabPageSC", "item": 100}])");
    EXPECT_EQ(session->Param("wp1", "basic_thick").reals, (std::vector<double>{0.02, 0.05, 0.02}));
    EXPECT_EQ(session->Param("wp1", "basic_bmat").reals, (std::vector<double>{2, 2, 2}));
    // Without a selected row the last one goes; the last row is never deleted.
    session->Run(
        R"([{"action": "dialog", "dialog": 32446, "steps": [{"action": "click", "item": 7}, {"action": "click", "item": 7}],
                      "button": 1},
                     {"action": "click", "dialog": "HeaderTabPageSC", "item": 100}])");
    EXPECT_EQ(session->Param("wp1", "basic_thick").reals, (std::vector<double>{0.02}));
}

// wp2 is turned a quarter turn at its position. Button 81 on both pavings then gives wp1
// right_jiao 1, and checking ac_refside writes 1 into both and stores their shared corner as -1.
TEST(WallPalette, TheFlipRewritesTheCornersWithTheOtherSign)
{
    auto session = PaletteSession();
    session->Run(R"([{"action": "change", "element": "wp2", "set": {"pos": [5, -1], "angle": 1.5707963267948966}},
                     {"action": "select", "elements": ["wp1", "wp2"]},
                     {"action": "click", "dialog": "HeaderTabPageSC", "item": 81}])");
    EXPECT_DOUBLE_EQ(session->ParamReal("wp1", "right_jiao"), 1.0);
    session->Run(R"([{"action": "check", "dialog": "HeaderTabPageSC", "item": 102, "checked": true}])");
    EXPECT_DOUBLE_EQ(session->ParamReal("wp1", "ac_refside"), 1.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("wp2", "ac_refside"), 1.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("wp1", "right_jiao"), -1.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("wp2", "left_jiao"), -1.0);
}

// Two embedded parts are added to the host library: 瓷砖A is a child of FloorTilesPanel and 其他 has
// no parent. Both appear in wp1's custom_panel_names.
TEST(WallPalette, PanelManagementOffersAndDeletesOnlyTheDispatchersOwnPanels)
{
    auto session = PaletteSession();
    std::vector<headless::LibraryPart>& parts = session->Host().LibraryParts();
    const headless::LibraryPart* dispatcher = session->Host().FindPartByName(GS::UniString("FloorTilesPanel"));
    ASSERT_NE(dispatcher, nullptr);
    const std::string dispatcherId = dispatcher->ownUnID;
    for (const char* name : {"瓷砖A", "其他"}) {
        headless::LibraryPart part;
        part.index = Int32(parts.size()) + 1;
        part.name = GS::UniString(name);
        // The last digit comes from the library's size, which grows by one each turn, so the two
        // parts get different ids.
        part.ownUnID = "{00000000-0000-4000-8000-00000000000" + std::to_string(parts.size() % 10) +
                       "}-{00000000-0000-0000-0000-000000000000}";
        part.parentUnID = std::string(name) == "瓷砖A" ? dispatcherId : std::string();
        part.embedded = true;
        part.location = GS::UniString(std::string("Embedded\\") + name + ".gsm");
        parts.push_back(part);
    }
    // Dialog 32432 selects row 1 and clicks item 4 twice, the alert is confirmed, and button 84
    // applies. Only 其他 is then checked to be still present.
    session->Run(R"([{"action": "change", "element": "wp1", "set": {"params": {"custom_panel_names": ["其他", "瓷砖A"]}}},
                     {"action": "select", "elements": ["wp1"]},
                     {"action": "dialog", "dialog": 32432, "steps": [{"action": "row", "item": 3, "row": 1}, {"action": "click", "item": 4},
                      {"action": "row", "item": 3, "row": 1}, {"action": "click", "item": 4}], "button": 1},
                     {"action": "alert", "button": 1},
                     {"action": "click", "dialog": "HeaderTabPageSC", "item": 84}])");
    const headless::LibraryPart* other = session->Host().FindPartByName(GS::UniString("其他"));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->deleted) << "not a panel of the dispatcher: neither offered nor deleted";
}
