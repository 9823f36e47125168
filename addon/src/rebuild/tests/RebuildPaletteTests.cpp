// The rebuild palette through the driver: layer picks, the wall dialog and
// command, and named configurations saved, loaded, deleted and refused.
#include <filesystem>
#include <fstream>

#include "HeadlessDialogs.hpp"
#include "RebuildFixture.hpp"
#include "rebuild/RebuildConfigurations.hpp"
#include "rebuild/RebuildInputDialogs.hpp"
#include "rebuild/VurezudoRebuildMainPanel.hpp"
#include "rebuild/WallBuilding.hpp"

namespace rebuildtest {
namespace {

namespace dialogs = headless::dialogs;

// Dialog ids used by the helpers below: the palette, its wall and slab pages, and the name dialog
// that every save button opens. The beam and column pages (32403, 32404) and the wall build dialog
// (32424) appear only as literals in the tests.
constexpr short Palette = 32401, WallPage = 32402, SlabPage = 32405, NameDialog = 32429;

// Reads the second cell of each row as UTF-8 text, so the result is the list's shown names in row
// order. A row with fewer than two cells gives an empty string, so the count still equals the row
// count. The item is dereferenced without a check, so the list must exist on that page.
std::vector<std::string> RowTexts(short page, short list)
{
    std::vector<std::string> texts;
    const headless::DialogItem item = *dialogs::FindItem(page, list);
    for (const auto& row : item.rows)
        texts.push_back(row.size() > 1 ? row[1].ToUtf8() : "");
    return texts;
}

// The pop-up's value is a 1-based entry index. For example, value 2 with entries {"未命名", "A"}
// gives "A". A value of 0 or one past the end gives an empty string instead of reading outside the
// entries.
std::string SelectedEntry(short page, short popUp)
{
    const headless::DialogItem item = *dialogs::FindItem(page, popUp);
    const int selected = int(item.value);
    return selected >= 1 && size_t(selected) <= item.entries.size() ? item.entries[size_t(selected - 1)].ToUtf8() : "";
}

// Each test starts from its own session on the small plan. SetUp opens the library menu, creates
// the main panel and sends palette message 6, in that order, and stops the test unless the palette
// is then visible.
class RebuildPalette : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.Menu(LibraryMenu, 1);
        VurezudoRebuildMainPanel::GetInstance();
        Run(R"({"action": "palette_message", "palette": "VurezudoRebuildMainPanel", "message": 6})");
        ASSERT_TRUE(dialogs::FindPanel(Palette)->visible);
    }
    // The session takes a JSON array of actions, so a single action object is wrapped in brackets.
    void Run(const std::string& action) { session.Run("[" + action + "]"); }
    void Click(short page, short item)
    {
        Run(R"({"action": "click", "dialog": )" + std::to_string(page) + R"(, "item": )" + std::to_string(item) + "}");
    }
    // Selects the elements on one drawing layer and picks into the list of that pick button.
    void PickLayer(short layer, short pickButton, short page = WallPage)
    {
        // Gathers every element whose header layer equals the drawing layer, in creation order. It
        // then selects exactly those elements, replacing the earlier selection, so the pick button
        // sees only that layer.
        std::vector<API_Guid> on;
        for (const API_Guid& g : session.Model().ElementsInOrder())
            if (session.Element(g).element.header.layer == layer)
                on.push_back(g);
        session.Select(on);
        Click(page, pickButton);
    }
    void PickSmallPlanLayers()
    {
        // Clears check box 4 of the wall page first. It then fills the four wall-tab lists through
        // pick buttons 13, 16, 19 and 25. Each button's list is the item two ids after it (15, 18,
        // 21, 27), as the first test reads them.
        Run(R"({"action": "check", "dialog": 32402, "item": 4, "checked": false})");
        PickLayer(ConcreteLayer, 13);
        PickLayer(WallLayer, 16);
        PickLayer(DoorLayer, 19);
        PickLayer(TextLayer, 25);
    }
    void SaveAs(const std::string& name, short page = WallPage, short saveButton = 10)
    {
        Run(R"({"action": "dialog", "dialog": 32429, "steps": [{"action": "value", "item": 4, "text": ")" + name +
            R"("}], "button": 1})");
        Click(page, saveButton);
    }
    void CheckBox(short page, short item, bool checked)
    {
        Run(R"({"action": "check", "dialog": )" + std::to_string(page) + R"(, "item": )" + std::to_string(item) +
            R"(, "checked": )" + (checked ? "true" : "false") + "}");
    }
    std::string FileOf(ConfigKind kind, const char* name)
    {
        // Both paths go through the session host's path mapping. A null name gives the kind's list
        // file; a name gives that configuration's own file.
        return session.Host().MapPath(name == nullptr ? ConfigurationListPath(kind) : ConfigurationFilePath(kind, name));
    }

    // Built from the fixture's small plan: wall lines with door and window gaps, their symbols,
    // number texts and concrete fills.
    driver::Session session{SmallPlan()};
};

TEST_F(RebuildPalette, WallTabPicksLayersAndBuildsThroughItsDialog)
{
    PickSmallPlanLayers();
    // The wall layer is picked a second time, so the check on list 18 shows that a repeat pick
    // adds no second row.
    PickLayer(WallLayer, 16);
    EXPECT_EQ(RowTexts(WallPage, 15), std::vector<std::string>{"COLU"});
    EXPECT_EQ(RowTexts(WallPage, 18), std::vector<std::string>{"WALL"}) << "a layer picked twice is listed once";
    EXPECT_EQ(RowTexts(WallPage, 21), std::vector<std::string>{"DOOR"});
    EXPECT_EQ(RowTexts(WallPage, 27), std::vector<std::string>{"TEXT"});
    // List 31 is the wall tab's code preset list (see Tabs below). Picking layers leaves its 11
    // starting rows as they were.
    EXPECT_EQ(RowTexts(WallPage, 31).size(), 11u);

    SelectAll(session);
    // Every element is selected and the wall dialog's answer is queued before the build button
    // (item 3) is clicked. The four values 7, 5, 6, 2 are the small plan's concrete and brick
    // target layers and its concrete and brick material indexes.
    Run(R"({"action": "dialog", "dialog": 32424, "steps": [
              {"action": "user_control", "item": 9, "value": 7}, {"action": "user_control", "item": 10, "value": 5},
              {"action": "user_control", "item": 11, "value": 6}, {"action": "user_control", "item": 12, "value": 2}],
            "button": 1})");
    Click(WallPage, 3);
    EXPECT_EQ(session.ElementsOfType(API_WallID).size(), 3u);
    EXPECT_EQ(session.ElementsOfType(API_DoorID).size(), 2u);
    EXPECT_EQ(session.ElementsOfType(API_WindowID).size(), 1u);
    // The whole build, walls plus openings, is recorded as one undo step.
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"speedcreate wall"});
    // Each wall's layer follows its kind: concrete walls land on layer 7, all others on layer 6,
    // as answered in the dialog.
    for (const API_Guid& g : session.ElementsOfType(API_WallID)) {
        const API_WallType& w = session.Element(g).element.wall;
        EXPECT_EQ(w.head.layer, w.kind == ConcreteWallKind ? ConcreteTarget : BrickTarget);
    }
}

TEST_F(RebuildPalette, CancellingTheWallDialogBuildsNothing)
{
    PickSmallPlanLayers();
    SelectAll(session);
    // Button 2 closes the wall dialog without accepting it. The following build click must then
    // create no element and record no undo step.
    Run(R"({"action": "dialog", "dialog": 32424, "button": 2})");
    Click(WallPage, 3);
    EXPECT_TRUE(session.ElementsOfType(API_WallID).empty());
    EXPECT_TRUE(session.UndoSteps().empty());
}

TEST_F(RebuildPalette, WallConfigurationsAreSavedLoadedAndDeleted)
{
    PickSmallPlanLayers();
    SaveAs("户型A");
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"保存成功"});
    EXPECT_EQ(SelectedEntry(WallPage, 9), "户型A");
    ASSERT_TRUE(std::filesystem::exists(FileOf(ConfigKind::Wall, "户型A")));
    GS::Array<GS::UniString> listed;
    ASSERT_TRUE(ReadConfigurationList(ConfigKind::Wall, listed));
    // The list file keeps the unnamed entry first and appends each saved name after it.
    EXPECT_EQ(listed, (GS::Array<GS::UniString>{"未命名", "户型A"}));

    // After the clear, choosing pop-up entry 2 reloads the saved lists. Layers come back by index
    // and take their names again from the model's layers.
    Click(WallPage, 2);  // 清空拾取
    EXPECT_TRUE(RowTexts(WallPage, 18).empty());
    EXPECT_EQ(SelectedEntry(WallPage, 9), "未命名");
    Run(R"({"action": "popup", "dialog": 32402, "item": 9, "entry": 2})");
    EXPECT_EQ(RowTexts(WallPage, 18), std::vector<std::string>{"WALL"}) << "loaded by layer index and named anew";
    EXPECT_EQ(RowTexts(WallPage, 31).size(), 11u);

    // The confirmation answer (button 1) is queued before the delete click on item 12. After it,
    // the configuration file is gone and only the unnamed entry is left in the pop-up.
    Run(R"({"action": "alert", "button": 1})");
    Click(WallPage, 12);
    EXPECT_FALSE(std::filesystem::exists(FileOf(ConfigKind::Wall, "户型A")));
    EXPECT_EQ(dialogs::FindItem(WallPage, 9)->entries.size(), 1u);
}

TEST_F(RebuildPalette, OverwritingAsksAndKeepsOneEntry)
{
    PickSmallPlanLayers();
    SaveAs("A");
    // The first save raises no question. Button 2 then declines the overwrite on the second save
    // and button 1 accepts it on the third. Either way the pop-up holds the unnamed entry and a
    // single "A".
    Run(R"({"action": "alert", "button": 2})");
    SaveAs("A");
    EXPECT_EQ(dialogs::FindItem(WallPage, 9)->entries.size(), 2u);
    Run(R"({"action": "alert", "button": 1})");
    SaveAs("A");
    EXPECT_EQ(dialogs::FindItem(WallPage, 9)->entries.size(), 2u);
    // After an overwrite the selection follows the saved name. It does not fall to whichever entry
    // is last in the pop-up.
    EXPECT_EQ(SelectedEntry(WallPage, 9), "A") << "the saved name, not the last entry";
}

TEST_F(RebuildPalette, UnsafeNamesAreRefusedAndNothingIsWritten)
{
    struct Case {
        const char* name;
        const char* alert;
    };
    // Names with path steps or separators and a reserved device name get one alert. Reusing the
    // unnamed configuration's own name gets another.
    for (const Case& c : {Case{"..\\\\..\\\\evil", UnsafeNameAlert}, Case{"a/b", UnsafeNameAlert}, Case{"CON", UnsafeNameAlert},
                          Case{"未命名", UnnamedNameAlert}}) {
        // Clearing the log before each save makes the alerts checked below only those of this
        // save.
        session.Log().Clear();
        SaveAs(c.name);
        EXPECT_EQ(session.Alerts(), std::vector<std::string>{c.alert}) << c.name;
    }
    // Not even the list file is written, and the pop-up keeps only its unnamed entry.
    EXPECT_FALSE(std::filesystem::exists(FileOf(ConfigKind::Wall, nullptr)));
    EXPECT_EQ(dialogs::FindItem(WallPage, 9)->entries.size(), 1u);
}

TEST_F(RebuildPalette, AMissingOrBrokenConfigurationLeavesTheListsAsTheyWere)
{
    PickSmallPlanLayers();
    SaveAs("B");
    SaveAs("C");
    // B's file is deleted and C's is overwritten with text that is not JSON. Pop-up entries 2 and
    // 3 are B and C in save order, and each raises its own alert.
    std::filesystem::remove(FileOf(ConfigKind::Wall, "B"));
    std::ofstream(FileOf(ConfigKind::Wall, "C")) << "{ not json";
    for (const auto& [entry, alert] : {std::pair{2, "获取失败，本地文件丢失"}, std::pair{3, "获取失败，配置文件无法读取"}}) {
        session.Log().Clear();
        Run(R"({"action": "popup", "dialog": 32402, "item": 9, "entry": )" + std::to_string(entry) + "}");
        EXPECT_EQ(session.Alerts(), std::vector<std::string>{alert});
        // A failed load changes no list: the wall list keeps the WALL row from the picks.
        EXPECT_EQ(RowTexts(WallPage, 18), std::vector<std::string>{"WALL"});
    }
}

// The beam, column and slab tabs each in their own ways: a pick drops the
// beam and slab tabs back to the unnamed configuration, the column tab keeps
// its name and loads nothing from its pop-up; the slab's configurations
// leave its hide box alone.
TEST_F(RebuildPalette, TheBeamColumnAndSlabTabsPickSaveAndLoadEachInItsOwnWay)
{
    struct Tab {
        const char* name;
        short tab, page, pickButton, list, hideBox, saveButton, configPopUp;
        // pickUnnames: a pick drops the pop-up to the unnamed entry. choiceLoads: choosing an
        // entry loads that configuration. savesHideBox: a load also restores the hide box.
        bool pickUnnames, choiceLoads, savesHideBox;  // the slab's configuration files hold no hide box
    };
    const Tab tabs[] = {
        {"beams", 2, 32403, 14, 16, 5, 11, 10, true, true, true},
        {"columns", 3, 32404, 12, 14, 5, 9, 8, false, false, true},
        {"slabs", 4, 32405, 11, 13, 4, 8, 7, true, true, false},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.name);
        // Switches the palette's tab control (item 1) to the tab under test. All three tabs are
        // run in one session, one after another.
        Run(R"({"action": "tab", "dialog": 32401, "item": 1, "tab": )" + std::to_string(t.tab) + "}");
        // The hide box is unchecked before the first save, so the saved configuration holds it
        // unchecked.
        CheckBox(t.page, t.hideBox, false);
        PickLayer(ConcreteLayer, t.pickButton, t.page);
        EXPECT_EQ(RowTexts(t.page, t.list), std::vector<std::string>{"COLU"});
        SaveAs("甲", t.page, t.saveButton);
        EXPECT_EQ(SelectedEntry(t.page, t.configPopUp), "甲");

        // The box is checked again before the second pick, so the final check can see whether a
        // load set it back to unchecked.
        CheckBox(t.page, t.hideBox, true);
        PickLayer(WallLayer, t.pickButton, t.page);
        EXPECT_EQ(RowTexts(t.page, t.list), (std::vector<std::string>{"COLU", "WALL"}));
        EXPECT_EQ(SelectedEntry(t.page, t.configPopUp), t.pickUnnames ? "未命名" : "甲");

        // Choosing entry 1 and then entry 2 loads the unnamed and then the saved configuration on
        // tabs that load on choice. That leaves only the COLU row. The column tab keeps both rows.
        for (const char* entry : {"1", "2"})
            Run(R"({"action": "popup", "dialog": )" + std::to_string(t.page) + R"(, "item": )" + std::to_string(t.configPopUp) +
                R"(, "entry": )" + entry + "}");
        EXPECT_EQ(RowTexts(t.page, t.list),
                  t.choiceLoads ? std::vector<std::string>{"COLU"} : (std::vector<std::string>{"COLU", "WALL"}));
        // The box ends unchecked only where a choice loads and the configuration holds the box
        // (the beam tab). The column tab loads nothing and the slab's files hold no box, so both
        // stay checked.
        EXPECT_EQ(dialogs::FindItem(t.page, t.hideBox)->value != 0, !(t.choiceLoads && t.savesHideBox));
    }
}

// Item ids of one preset tab: its save button and configuration pop-up, the length list with its
// add button and in-place editor, and the code list with its delete button and editor.
struct PresetTab {
    const char* name;
    short tab, page, saveButton, configPopUp;
    short lengthAdd, lengthList, lengthEditor;
    short codeDelete, codeList, codeEditor;
    size_t lengths, codes;  // the rows a new palette shows
};

// The wall tab starts with 5 lengths and 11 codes; the beam tab starts with 8 and 7.
const PresetTab Tabs[] = {
    {"walls", 1, 32402, 10, 9, 22, 24, 7, 30, 31, 28, 5, 11},
    {"beams", 2, 32403, 11, 10, 29, 31, 28, 25, 26, 23, 8, 7},
};

// The preset lists of the wall and beam tabs (lengths and codes): adding and
// deleting rows, each change dropping the tab back to the unnamed configuration.
TEST(RebuildPaletteLists, AddAndDeleteRowsAndDropToTheUnnamedConfiguration)
{
    for (const PresetTab& tab : Tabs) {
        SCOPED_TRACE(tab.name);
        // A new session and palette for each tab, so both lists start at the row counts in the
        // table.
        driver::Session session{SmallPlan()};
        session.Menu(LibraryMenu, 1);
        VurezudoRebuildMainPanel::GetInstance();
        const std::string page = std::to_string(tab.page);
        auto run = [&](const std::string& actions) { session.Run("[" + actions + "]"); };
        // Builds one action on this tab's page; rest holds any further fields, written with a
        // leading comma.
        auto item = [&](const char* action, short id, const std::string& rest = "") {
            return R"({"action": ")" + std::string(action) + R"(", "dialog": )" + page + R"(, "item": )" + std::to_string(id) +
                   rest + "}";
        };
        run(R"({"action": "palette_message", "palette": "VurezudoRebuildMainPanel", "message": 6})");
        run(R"({"action": "tab", "dialog": 32401, "item": 1, "tab": )" + std::to_string(tab.tab) + "}");
        int saved = 0;
        // Saves as P1, P2 and so on, each on a fresh name. Every later change therefore starts
        // from a named configuration, and its drop to the unnamed entry can be seen.
        auto saveNamed = [&] {
            const std::string name = "P" + std::to_string(++saved);
            run(R"({"action": "dialog", "dialog": 32429, "steps": [{"action": "value", "item": 4, "text": ")" + name +
                R"("}], "button": 1}, )" + item("click", tab.saveButton));
            ASSERT_EQ(SelectedEntry(tab.page, tab.configPopUp), name);
        };
        ASSERT_EQ(RowTexts(tab.page, tab.lengthList).size(), tab.lengths);
        ASSERT_EQ(RowTexts(tab.page, tab.codeList).size(), tab.codes);
        const std::vector<std::string> codes = RowTexts(tab.page, tab.codeList);

        saveNamed();
        run(item("click", tab.lengthAdd));
        std::vector<std::string> lengths = RowTexts(tab.page, tab.lengthList);
        ASSERT_EQ(lengths.size(), tab.lengths + 1);
        // The added row copies the last row. For the walls, row 6 equals row 5.
        EXPECT_EQ(lengths.back(), lengths[tab.lengths - 1]) << "a copy of the last row";
        EXPECT_EQ(SelectedEntry(tab.page, tab.configPopUp), "未命名");

        saveNamed();
        // Rows are 1-based: selecting row 1 and deleting removes the first code, so codes[1]
        // becomes the first row.
        run(item("row", tab.codeList, R"(, "row": 1)"));
        EXPECT_EQ(SelectedEntry(tab.page, tab.configPopUp), "P2") << "selecting a row changes nothing";
        saveNamed();
        run(item("click", tab.codeDelete));
        std::vector<std::string> left = RowTexts(tab.page, tab.codeList);
        ASSERT_EQ(left.size(), tab.codes - 1) << "the selected row deleted";
        EXPECT_EQ(left[0], codes[1]);
        EXPECT_EQ(SelectedEntry(tab.page, tab.configPopUp), "未命名");
        EXPECT_EQ(RowTexts(tab.page, tab.lengthList), lengths) << "the other list untouched";

        // The hidden in-place editors sit over the selected row and edit it.
        saveNamed();
        // The code editor's text replaces the selected first row with "ZZ". This also drops the
        // tab to the unnamed configuration.
        run(item("row", tab.codeList, R"(, "row": 1)") + ", " + item("value", tab.codeEditor, R"(, "text": "ZZ")"));
        left[0] = "ZZ";
        EXPECT_EQ(RowTexts(tab.page, tab.codeList), left);
        EXPECT_EQ(SelectedEntry(tab.page, tab.configPopUp), "未命名");
        // The length editor on row 2 rewrites only that row; row 1 keeps its text.
        run(item("row", tab.lengthList, R"(, "row": 2)") + ", " + item("value", tab.lengthEditor, R"(, "length": 0.35)"));
        EXPECT_NE(RowTexts(tab.page, tab.lengthList)[1], lengths[1]);
        EXPECT_EQ(RowTexts(tab.page, tab.lengthList)[0], lengths[0]) << "only the selected row";
    }
}

TEST(RebuildPaletteFiles, ListFileNamesUnsafeForAFileNameAreNotOffered)
{
    driver::Session session(SmallPlan());
    // The slab tab's list file is written before the panel exists. It holds a path-like name, a
    // reserved device name and a repeated "ok".
    const std::string listPath = session.Host().MapPath(ConfigurationListPath(ConfigKind::Slab));
    // The list's folder is created first, so the write reaches a fresh session's mapped path.
    std::filesystem::create_directories(std::filesystem::path(listPath).parent_path());
    std::ofstream(listPath) << R"({"m_ConfigurationList": ["未命名", "ok", "..\\..\\x", "CON", "ok"]})";
    // The panel is built after the file is written and fills its pop-up from it. Only the unnamed
    // entry and one "ok" are offered.
    VurezudoRebuildMainPanel::GetInstance();
    std::vector<std::string> entries;
    const headless::DialogItem popUp = *dialogs::FindItem(SlabPage, 7);
    for (const GS::UniString& e : popUp.entries)
        entries.push_back(e.ToUtf8());
    EXPECT_EQ(entries, (std::vector<std::string>{"未命名", "ok"}));
}

}  // namespace
}  // namespace rebuildtest
