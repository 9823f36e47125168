// The custom-panel management dialog as a tab's management button runs it:
// the scripted user selects rows, deletes them and saves or cancels, and
// answers the confirmation.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AddOnFixture.hpp"
#include "DispatcherScriptText.hpp"
#include "HeadlessDialogs.hpp"
#include "custom_parts/CustomLibraryParts.hpp"
#include "custom_parts/SubtypeDeletePanel.hpp"

namespace dialogs = headless::dialogs;
using zarvotest::AddOnHost;
using zarvotest::DispatcherCallText;

namespace {

constexpr short Dialog = SubtypeDeletePanel::ResourceId;
constexpr short NameList = SubtypeDeletePanel::NameList;

// Each test starts from four custom panels of the ceiling dispatcher plus one panel of another
// dispatcher, all in the embedded library.
class CustomPanelManagement : public ::testing::Test {
protected:
    CustomPanelManagement()
    {
        // The menu command must succeed before any panel can be made.
        EXPECT_EQ(env.Menu(32511), NoError);
        for (const char* name : {"面板1", "面板2", "面板3", "面板4"})
            MakePanel(name, "KMBPanel");
        MakePanel("瓷砖1", "FloorTilesPanel");
        // The dispatcher's scripts list the four panels, so each test can compare them against
        // DispatcherCallText.
        WriteSubtypeDispatcher("KMBPanel", {"面板1", "面板2", "面板3", "面板4"});
        // Cleared so Confirmations sees only alerts raised during the test itself.
        env.Log().Clear();
    }

    // A custom panel of that dispatcher in the embedded library, as a save button makes it.
    void MakePanel(const char* name, const char* dispatcher)
    {
        GS::UniString parent;
        // The dispatcher must already exist, since its unique ID becomes the new part's parent.
        ASSERT_TRUE(GetLibPartUnIdByName(dispatcher, parent));
        LibPartSectionTable sections;
        sections.Put("name", name);
        sections.Put("3D", "block A, B, ZZYZX\n del top");
        ASSERT_EQ(CreateLibPartFromSections(sections, {}, parent), NoError);
    }

    // Runs the dialog for the ceiling tab's panels: the steps, then `button`.
    bool Run(SubtypeDeletePanel& dialog, std::vector<std::function<void()>> steps, Int32 button,
             const GS::Array<GS::UniString>& names = {"面板1", "面板2", "面板3", "面板4"})
    {
        // Setters run before Invoke; the getters are checked afterwards in the first test.
        dialog.SetPanelKind(144);
        dialog.SetDispatcherName("KMBPanel");
        dialog.SetSubtypeNames(names);
        headless::DialogAnswer answer;
        answer.resourceId = Dialog;
        answer.actions = std::move(steps);
        answer.button = button;
        // The answer is queued before Invoke: the headless host runs the steps while the dialog is
        // open, then presses `button`.
        env.Host().QueueDialog(answer);
        // In the tests below, button 1 returns true and button 2 returns false.
        return dialog.Invoke();
    }

    // Rows are numbered from 1, as the list shows them; a step that fails stops that step only.
    static std::function<void()> DeleteRow(short row)
    {
        return [row] {
            ASSERT_TRUE(dialogs::SelectRow(Dialog, NameList, row));
            ASSERT_TRUE(dialogs::Click(Dialog, SubtypeDeletePanel::DeleteButton));
        };
    }

    // Each row as UTF-8 cells: the running number, then the name.
    static std::vector<std::vector<std::string>> Rows()
    {
        std::vector<std::vector<std::string>> rows;
        const std::optional<headless::DialogItem> list = dialogs::FindItem(Dialog, NameList);
        for (const auto& row : list->rows) {
            rows.emplace_back();
            for (const GS::UniString& field : row)
                rows.back().push_back(field.ToUtf8());
        }
        return rows;
    }

    bool Exists(const char* name) { return env.Host().FindPartByName(GS::UniString(name)) != nullptr; }
    std::string Script(const char* part, UInt32 section)
    {
        // Throws when the part lacks that section, because of at().
        return env.Host().FindPartByName(GS::UniString(part))->sections.at(section);
    }

    // Only alerts that carry a title count, in the order they were raised.
    std::vector<std::string> Confirmations()
    {
        std::vector<std::string> asked;
        for (const headless::LogEntry& entry : env.Log().Entries())
            if (entry.kind == "alert" && entry.fields.count("title") != 0)
                asked.push_back(entry.fields.at("title"));
        return asked;
    }

    AddOnHost env;
};

}  // namespace

TEST_F(CustomPanelManagement, ListsTheNamesNumberedUnderItsHeaderAndRenumbersAfterADeletion)
{
    SubtypeDeletePanel dialog;
    std::vector<std::vector<std::string>> shown, afterDelete;
    std::string header;
    ASSERT_FALSE(Run(dialog,
                     {[&] {
                          shown = Rows();
                          // Read while the dialog is open, before any deletion changes the list.
                          header = dialogs::FindItem(Dialog, NameList)->header.at(0).ToUtf8();
                      },
                      DeleteRow(2), [&] { afterDelete = Rows(); }},
                     2));
    EXPECT_EQ(header, "自定义面板名称:");
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"1", "面板1"}, {"2", "面板2"}, {"3", "面板3"}, {"4", "面板4"}}));
    // Removing row 2 drops 面板2, and the rows after it move up and are renumbered 2 and 3.
    EXPECT_EQ(afterDelete, (std::vector<std::vector<std::string>>{{"1", "面板1"}, {"2", "面板3"}, {"3", "面板4"}}));
    EXPECT_EQ(dialog.GetPanelKind(), 144);
    EXPECT_EQ(dialog.GetDispatcherName(), GS::UniString("KMBPanel"));
}

TEST_F(CustomPanelManagement, SaveWithoutARemovalAsksNothingAndLeavesTheDispatcherAlone)
{
    SubtypeDeletePanel dialog;
    std::vector<std::vector<std::string>> rows;
    EXPECT_TRUE(
        Run(dialog, {[] { ASSERT_TRUE(dialogs::Click(Dialog, SubtypeDeletePanel::DeleteButton)); }, [&] { rows = Rows(); }}, 1));
    EXPECT_EQ(rows.size(), 4u);  // delete with no row selected does nothing
    EXPECT_TRUE(Confirmations().empty());
    EXPECT_EQ(Script("KMBPanel", API_Sect3DScript), DispatcherCallText({"面板1", "面板2", "面板3", "面板4"}));
}

TEST_F(CustomPanelManagement, RemovingTwoAndConfirmingDeletesBothAndTheDispatcherListsTheRest)
{
    SubtypeDeletePanel dialog;
    // Answer 1 picks the first button, 确定.
    env.Session().QueueAlertAnswer(1);
    // After row 1 (面板1) goes, the list reads 面板2, 面板3, 面板4, so row 2 is then 面板3.
    EXPECT_TRUE(Run(dialog, {DeleteRow(1), DeleteRow(2)}, 1));
    // Two removals still raise only one confirmation.
    ASSERT_EQ(Confirmations(), std::vector<std::string>{"确认删除自定义构件？"});
    for (const headless::LogEntry& entry : env.Log().Entries()) {
        if (entry.kind != "alert")
            continue;
        EXPECT_EQ(entry.fields.at("type"), "-3");
        EXPECT_EQ(entry.fields.at("large"), "");
        EXPECT_EQ(entry.fields.at("small"), "点击确定将执行您在界面上删除自定义构件的操作\n点击取消将不执行删除操作");
        EXPECT_EQ(entry.fields.at("button1"), "确定");
        EXPECT_EQ(entry.fields.at("button2"), "取消");
        EXPECT_EQ(entry.fields.count("button3"), 0u);
    }
    EXPECT_FALSE(Exists("面板1"));
    EXPECT_FALSE(Exists("面板3"));
    EXPECT_TRUE(Exists("面板2"));
    EXPECT_EQ(Script("KMBPanel", API_Sect3DScript), DispatcherCallText({"面板2", "面板4"}));
    // The 1D script declares the array with the number of names that remain, here 2.
    EXPECT_EQ(Script("KMBPanel", API_Sect1DScript), "\ndim pt[2]\npt[1]='面板2'\npt[2]='面板4'\n");
}

TEST_F(CustomPanelManagement, AnsweringCancelDeletesNothingAndLeavesTheDispatcherAlone)
{
    SubtypeDeletePanel dialog;
    // Answer 2 picks 取消; the dialog still returns true because Save was pressed.
    env.Session().QueueAlertAnswer(2);
    EXPECT_TRUE(Run(dialog, {DeleteRow(3)}, 1));
    EXPECT_EQ(Confirmations(), std::vector<std::string>{"确认删除自定义构件？"});
    for (const char* name : {"面板1", "面板2", "面板3", "面板4"})
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_EQ(Script("KMBPanel", API_Sect3DScript), DispatcherCallText({"面板1", "面板2", "面板3", "面板4"}));
}

TEST_F(CustomPanelManagement, CancelLeavesTheLibraryAndTheDispatcherAsTheyWere)
{
    SubtypeDeletePanel dialog;
    // Rows removed and then cancelled raise no confirmation.
    EXPECT_FALSE(Run(dialog, {DeleteRow(1), DeleteRow(1)}, 2));
    EXPECT_TRUE(Confirmations().empty());
    EXPECT_TRUE(Exists("面板1") && Exists("面板2"));
    EXPECT_EQ(Script("KMBPanel", API_Sect3DScript), DispatcherCallText({"面板1", "面板2", "面板3", "面板4"}));
}

TEST_F(CustomPanelManagement, TheDispatcherKeepsThePanelsTheListDidNotShow)
{
    // An object offering only one of the four: deleting it keeps the other three.
    SubtypeDeletePanel dialog;
    env.Session().QueueAlertAnswer(1);
    // Only 面板2 is listed, yet the dispatcher is rebuilt with the three panels that were not shown.
    EXPECT_TRUE(Run(dialog, {DeleteRow(1)}, 1, {"面板2"}));
    EXPECT_FALSE(Exists("面板2"));
    EXPECT_EQ(Script("KMBPanel", API_Sect3DScript), DispatcherCallText({"面板1", "面板3", "面板4"}));
}

TEST_F(CustomPanelManagement, DeletingEveryPanelEmptiesTheDispatcher)
{
    SubtypeDeletePanel dialog;
    env.Session().QueueAlertAnswer(1);
    EXPECT_TRUE(Run(dialog, {DeleteRow(1), DeleteRow(1), DeleteRow(1), DeleteRow(1)}, 1));
    // With no panels left, each of the three scripts is empty.
    for (UInt32 section : {API_Sect3DScript, API_Sect2DScript, API_Sect1DScript})
        EXPECT_EQ(Script("KMBPanel", section), "");
}

TEST_F(CustomPanelManagement, OnlyCustomPanelsOfThatDispatcherInTheEmbeddedLibraryAreDeleted)
{
    // Names come from objects' parameters: another kind's panel, a part of the
    // object library and a part of the host's standard library are listed.
    SubtypeDeletePanel dialog;
    env.Session().QueueAlertAnswer(1);
    // Four deletions at row 1 remove every listed name, but only 面板1 is a custom panel of this
    // dispatcher.
    EXPECT_TRUE(Run(dialog, {DeleteRow(1), DeleteRow(1), DeleteRow(1), DeleteRow(1)}, 1,
                    {"瓷砖1", "ZARVOversioncheck", "FloorTilesPanel", "面板1"}));
    EXPECT_TRUE(Exists("瓷砖1"));
    EXPECT_TRUE(Exists("ZARVOversioncheck"));
    EXPECT_TRUE(Exists("FloorTilesPanel"));
    EXPECT_FALSE(Exists("面板1"));
    // A direct call with the right dispatcher deletes the part, so only the dialog passed it over.
    EXPECT_EQ(DeleteLibPartByName("瓷砖1", "FloorTilesPanel"), NoError);
    EXPECT_FALSE(Exists("瓷砖1"));
}

TEST_F(CustomPanelManagement, TheDialogSetsTheCharacterCodeWhileItLives)
{
    {
        SubtypeDeletePanel dialog;
        // While the dialog exists the host's default character code is 34; it is back to 99 once
        // the dialog is destroyed.
        EXPECT_EQ(env.Host().DefaultCharCode(), 34);
    }
    EXPECT_EQ(env.Host().DefaultCharCode(), 99);
}
