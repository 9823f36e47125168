// The preset lists of the wall and beam tabs (lengths and codes) through the
// driver: adding and deleting rows, each change dropping the tab back to the
// unnamed configuration.
#include "HeadlessDialogs.hpp"
#include "RebuildFixture.hpp"
#include "rebuild/VurezudoRebuildMainPanel.hpp"

namespace rebuildtest {
namespace {

namespace dialogs = headless::dialogs;

// Item ids of one preset tab; lengths and codes are the rows a new palette shows.
struct PresetTab {
    const char* name;
    short tab, page, saveButton, configPopUp;
    short lengthAdd, lengthList, lengthEditor;
    short codeDelete, codeList, codeEditor;
    size_t lengths, codes;   // the rows a new palette shows
};

const PresetTab Tabs[] = {
    {"walls", 1, 32402, 10, 9, 22, 24, 7, 30, 31, 28, 5, 11},
    {"beams", 2, 32403, 11, 10, 29, 31, 28, 25, 26, 23, 8, 7},
};

// Second cell of each row as UTF-8. A row shorter than two cells gives an empty string, so the
// count matches the row count.
std::vector<std::string> Column(short page, short list)
{
    std::vector<std::string> texts;
    const headless::DialogItem item = *dialogs::FindItem(page, list);
    for (const auto& row : item.rows) texts.push_back(row.size() > 1 ? row[1].ToUtf8() : "");
    return texts;
}

// Pop-up value as a 1-based entry index. Zero or past the end gives an empty string.
std::string SelectedEntry(short page, short popUp)
{
    const headless::DialogItem item = *dialogs::FindItem(page, popUp);
    const int selected = int(item.value);
    return selected >= 1 && size_t(selected) <= item.entries.size() ? item.entries[size_t(selected - 1)].ToUtf8() : "";
}

// Each tab runs on its own session and palette, shown by message 6 and switched to through the
// palette's tab control.
TEST(RebuildPresetLists, AddAndDeleteRowsAndDropToTheUnnamedConfiguration)
{
    for (const PresetTab& tab : Tabs) {
        SCOPED_TRACE(tab.name);
        driver::Session session{SmallPlan()};
        session.Menu(LibraryMenu, 1);
        VurezudoRebuildMainPanel::GetInstance();
        const std::string page = std::to_string(tab.page);
        auto run = [&](const std::string& actions) { session.Run("[" + actions + "]"); };
        auto item = [&](const char* action, short id, const std::string& rest = "") {
            return R"({"action": ")" + std::string(action) + R"(", "dialog": )" + page + R"(, "item": )" +
                   std::to_string(id) + rest + "}";
        };
        run(R"({"action": "palette_message", "palette": "VurezudoRebuildMainPanel", "message": 6})");
        run(R"({"action": "tab", "dialog": 32401, "item": 1, "tab": )" + std::to_string(tab.tab) + "}");
        int saved = 0;
        // Saves under P1, P2 and so on, and asserts the pop-up then shows that name. Each change
        // below therefore starts from a named configuration.
        auto saveNamed = [&] {
            const std::string name = "P" + std::to_string(++saved);
            run(R"({"action": "dialog", "dialog": 32429, "steps": [{"action": "value", "item": 4, "text": ")" + name +
                R"("}], "button": 1}, )" + item("click", tab.saveButton));
            ASSERT_EQ(SelectedEntry(tab.page, tab.configPopUp), name);
        };
        ASSERT_EQ(Column(tab.page, tab.lengthList).size(), tab.lengths);
        ASSERT_EQ(Column(tab.page, tab.codeList).size(), tab.codes);
        const std::vector<std::string> codes = Column(tab.page, tab.codeList);

        saveNamed();
        // The added length row copies the last one, and the change drops the tab to the unnamed
        // entry.
        run(item("click", tab.lengthAdd));
        std::vector<std::string> lengths = Column(tab.page, tab.lengthList);
        ASSERT_EQ(lengths.size(), tab.lengths + 1);
        EXPECT_EQ(lengths.back(), lengths[tab.lengths - 1]) << "a copy of the last row";
        EXPECT_EQ(SelectedEntry(tab.page, tab.configPopUp), "未命名");

        saveNamed();
        // Selecting code row 1 alone leaves P2 selected. Only the following delete drops the tab
        // to unnamed.
        run(item("row", tab.codeList, R"(, "row": 1)"));
        EXPECT_EQ(SelectedEntry(tab.page, tab.configPopUp), "P2") << "selecting a row changes nothing";
        saveNamed();
        // Deleting the selected first code shifts codes[1] up to row 1 and leaves the length list
        // exactly as it was.
        run(item("click", tab.codeDelete));
        std::vector<std::string> left = Column(tab.page, tab.codeList);
        ASSERT_EQ(left.size(), tab.codes - 1) << "the selected row deleted";
        EXPECT_EQ(left[0], codes[1]);
        EXPECT_EQ(SelectedEntry(tab.page, tab.configPopUp), "未命名");
        EXPECT_EQ(Column(tab.page, tab.lengthList), lengths) << "the other list untouched";
    }
}

}  // namespace
}  // namespace rebuildtest
