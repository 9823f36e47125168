// Custom panels saved as library parts under their kind's dispatcher part,
// as the save buttons of the ceiling and floor tabs run it: the scripted user
// answers the library-part save dialog, the view is saved, and the
// dispatcher's scripts are rewritten.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "AddOnFixture.hpp"
#include "DispatcherScriptText.hpp"
#include "custom_parts/CustomLibraryParts.hpp"

using zarvotest::AddOnHost;
using zarvotest::DispatcherCallText;

namespace {

// The menu command LoadObjectLibrary sends to load the library that holds the dispatcher parts.
// Tests that skip it run without any dispatcher.
constexpr short LibraryMenu = 32511;

// Packs a four-character section name such as "3DSC" into the host's four-character code. `type`
// must have at least four characters.
UInt32 Section(const char* type) { return GS_FOURCC(type[0], type[1], type[2], type[3]); }

class CustomLibraryParts : public ::testing::Test {
protected:
    // Each test starts with one 0.6 by 1.2 slab selected. The save stores that selection, and its
    // extents come back as the panel's A and B.
    CustomLibraryParts()
    {
        env.Session().LoadModel(R"({"elements": [
            {"type": "slab", "id": "panel", "contours": [[[0, 0], [0.6, 0], [0.6, 1.2], [0, 1.2]]]}]})");
        env.Session().Select(std::vector<std::string>{"panel"});
    }

    void LoadObjectLibrary() { ASSERT_EQ(env.Menu(LibraryMenu), NoError); }

    const headless::LibraryPart* Part(const char* name) { return env.Host().FindPartByName(GS::UniString(name)); }
    // Returns marker texts instead of failing, so a missing part or section shows up in the
    // expectation's message.
    std::string SectionOf(const char* part, const char* type)
    {
        const headless::LibraryPart* found = Part(part);
        if (found == nullptr)
            return "<no part>";
        auto it = found->sections.find(Section(type));
        return it == found->sections.end() ? "<no section>" : it->second;
    }

    // Answers are queued in order, one per opening of the save dialog. `std::nullopt` stands for a
    // cancelled dialog.
    void Save(std::vector<std::optional<std::string>> answers, short kind = CustomPanelKindNumber::MineralWool)
    {
        for (auto& answer : answers)
            env.Host().QueueLibPartSaveAnswer(answer);
        SaveCustomPanel(kind);
    }

    std::size_t PartCount() { return env.Host().LibraryParts().size(); }

    // The dispatchers' password as the installed object library holds it.
    std::string LibraryPassword()
    {
        // Reads the same container settings file that DispatcherPassword reads beside the
        // dispatcher parts.
        std::ifstream file(env.AddOnFolder() / "ZARVO24图库" / "ZARVO图库.lcf");
        Json::Value root;
        file >> root;
        return root["settings"]["dispatcherPassword"].asString();
    }

    AddOnHost env;
};

}  // namespace

TEST_F(CustomLibraryParts, APanelWhoseNameIsTakenIsAskedAgainThenSavedUnderItsDispatcher)
{
    LoadObjectLibrary();
    const std::string kmbId = Part("KMBPanel")->ownUnID;
    // The first file's name is already taken by a part of the loaded library, so it is refused and
    // the dialog opens again for the second.
    Save({"D:\\ZARVO面板\\ZARVOversioncheck.gsm", "D:\\ZARVO面板\\矿棉板A.gsm"});

    EXPECT_EQ(env.Alerts(), std::vector<std::string>{"同名构件已经存在，请另外选择一个构件名称"});
    const headless::LibraryPart* panel = Part("矿棉板A");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->embedded);
    EXPECT_EQ(panel->type, APILib_ObjectID);
    // The new panel's parent is the dispatcher's own unique ID, as GetLibPartUnIdByIndex found it.
    EXPECT_EQ(panel->parentUnID, kmbId);
    EXPECT_EQ(SectionOf("矿棉板A", "KWRD"), "本GDL由ZARVO保存制作");
    EXPECT_EQ(SectionOf("矿棉板A", "CPYR"), "ZARVO");
    // The scripts read back from the saved view, with "\n del top" appended by
    // ReadLibPartSections.
    EXPECT_EQ(SectionOf("矿棉板A", "3DSC"), "block A, B, ZZYZX\n del top");
    EXPECT_EQ(SectionOf("矿棉板A", "2DSC"), "rect2 0, 0, A, B\n del top");
    EXPECT_NEAR(panel->a, 0.6, 1e-9);
    EXPECT_NEAR(panel->b, 1.2, 1e-9);
    // The added Boolean is the last parameter, after those made from A and B.
    const headless::ParamDef& stored = panel->params.back();
    EXPECT_EQ(stored.name, "use_stored_environment");
    EXPECT_EQ(stored.type, APIParT_Boolean);
    EXPECT_EQ(stored.description, u"使用保存默认材料");
    EXPECT_EQ(stored.value.real, 0.0);

    EXPECT_EQ(SectionOf("KMBPanel", "3DSC"), DispatcherCallText({"矿棉板A"}));
    EXPECT_EQ(SectionOf("KMBPanel", "2DSC"), DispatcherCallText({"矿棉板A"}));
    EXPECT_EQ(SectionOf("KMBPanel", "1DSC"), "\ndim pt[1]\npt[1]='矿棉板A'\n");
    // The parameter script is not among the rewritten sections, so it keeps the library's own
    // text.
    EXPECT_EQ(SectionOf("KMBPanel", "VLSC"), "values \"gs_ptype\" pt\n");
    EXPECT_EQ(SectionOf("KMBPanel", "CPYR"), "ZARVO");

    env.Log().Clear();
    Save({"D:\\ZARVO面板\\矿棉板B.gsm"});
    EXPECT_TRUE(env.Alerts().empty());
    // The second save collects both subtypes of the dispatcher, so the scripts list A then B.
    EXPECT_EQ(SectionOf("KMBPanel", "3DSC"), DispatcherCallText({"矿棉板A", "矿棉板B"}));
    EXPECT_EQ(SectionOf("KMBPanel", "1DSC"), "\ndim pt[2]\npt[1]='矿棉板A'\npt[2]='矿棉板B'\n");
    // Other kinds' dispatchers are untouched by a mineral-wool save.
    EXPECT_EQ(SectionOf("FloorStonePanel", "3DSC"), "");
}

TEST_F(CustomLibraryParts, ANameWithoutAnExtensionKeepsEveryCharacter)
{
    LoadObjectLibrary();
    // The file name has no four-character extension, so PartNameOfLocation keeps it whole.
    Save({"D:\\ZARVO面板\\矿棉板面板甲"});
    EXPECT_TRUE(env.Alerts().empty());
    EXPECT_NE(Part("矿棉板面板甲"), nullptr);
    EXPECT_EQ(SectionOf("KMBPanel", "3DSC"), DispatcherCallText({"矿棉板面板甲"}));
}

TEST_F(CustomLibraryParts, EachKindRewritesItsOwnDispatcher)
{
    LoadObjectLibrary();
    struct Case {
        short kind;
        const char* dispatcher;
        const char* file;
        const char* name;
    };
    const Case cases[] = {
        {141, "FloorStonePanel", "D:\\面板\\石材A.gsm", "石材A"},
        {142, "FloorTilesPanel", "D:\\面板\\瓷砖A.gsm", "瓷砖A"},
        {143, "FloorMDBPanel", "D:\\面板\\木地板A.gsm", "木地板A"},
        {145, "FloorTilesPanel", "D:\\面板\\墙砖A.gsm", "墙砖A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(std::string(FindCustomPanelKind(c.kind)->dispatcherName), c.dispatcher);
        Save({c.file}, c.kind);
        ASSERT_NE(Part(c.name), nullptr);
        EXPECT_EQ(Part(c.name)->parentUnID, Part(c.dispatcher)->ownUnID);
    }
    EXPECT_EQ(SectionOf("FloorStonePanel", "3DSC"), DispatcherCallText({"石材A"}));
    // Kinds 142 and 145 share FloorTilesPanel, so its call script lists the panels of both.
    EXPECT_EQ(SectionOf("FloorTilesPanel", "3DSC"), DispatcherCallText({"瓷砖A", "墙砖A"}));
    EXPECT_EQ(SectionOf("FloorMDBPanel", "1DSC"), "\ndim pt[1]\npt[1]='木地板A'\n");
    // No case uses the mineral-wool kind, so KMBPanel keeps its empty script.
    EXPECT_EQ(SectionOf("KMBPanel", "3DSC"), "");
    EXPECT_EQ(FindCustomPanelKind(140), nullptr);
}

TEST_F(CustomLibraryParts, ACancelledSaveDialogSavesNothing)
{
    LoadObjectLibrary();
    const std::size_t before = PartCount();
    Save({std::nullopt});
    EXPECT_EQ(PartCount(), before);
    EXPECT_EQ(SectionOf("KMBPanel", "3DSC"), "");
    EXPECT_TRUE(env.Alerts().empty());
}

// Without the library loaded, the dispatcher's ID is not found. The save stops before the view is
// saved, so no file is written.
TEST_F(CustomLibraryParts, WithoutTheDispatcherLoadedTheSaveStopsWithAnAlertAndSavesNothing)
{
    const std::size_t before = PartCount();
    Save({"D:\\ZARVO面板\\矿棉板A.gsm"});
    EXPECT_EQ(env.Alerts(), std::vector<std::string>{"找不到自定义面板的父构件“KMBPanel”，自定义面板未保存，请先加载ZARVO图库"});
    EXPECT_EQ(PartCount(), before);
    EXPECT_FALSE(std::filesystem::exists(env.Host().MapPath("D:\\ZARVO面板\\矿棉板A.gsm")));
}

TEST_F(CustomLibraryParts, NamesThatWouldBreakTheDispatcherScriptAreRefusedAndAskedAgain)
{
    LoadObjectLibrary();
    // One string is split so that the hex escape ends before "b" and does not swallow it. The
    // empty name gives the file ".gsm", whose stripped name is empty.
    const char* const refused[] = {"a'b",
                                   "a\"b",
                                   "a`b",
                                   "a\xC2\xB4"
                                   "b",
                                   "c:d",
                                   "x..y",
                                   "tab\tname",
                                   ""};
    std::vector<std::optional<std::string>> answers;
    for (const char* name : refused)
        answers.push_back(std::string("D:\\面板\\") + name + ".gsm");
    answers.push_back(std::string("D:\\面板\\good.gsm"));
    Save(answers);
    const std::string refusal = "构件名称不能包含路径分隔符、“..”、冒号、引号或控制字符，请另外选择一个构件名称";
    // One refusal alert per refused name; the good name is accepted afterwards.
    EXPECT_EQ(env.Alerts(), std::vector<std::string>(std::size(refused), refusal));
    EXPECT_EQ(SectionOf("KMBPanel", "3DSC"), DispatcherCallText({"good"}));
}

TEST_F(CustomLibraryParts, TheDispatcherLeavesOutNamesItCannotCallAndAnEmptyListEmptiesIt)
{
    LoadObjectLibrary();
    // Called directly, the rewrite drops the quoted-script name and the ".." path while keeping
    // the order of the rest.
    WriteSubtypeDispatcher("KMBPanel", {"甲", "bad' then\nend", "乙", "..\\x"});
    EXPECT_EQ(SectionOf("KMBPanel", "3DSC"), DispatcherCallText({"甲", "乙"}));
    EXPECT_EQ(SectionOf("KMBPanel", "1DSC"), "\ndim pt[2]\npt[1]='甲'\npt[2]='乙'\n");
    EXPECT_NE(env.Debug().find("Custom panel left out of the dispatcher, its name is refused: bad' then\nend"),
              std::string::npos);

    // An empty list gives empty call and master scripts.
    WriteSubtypeDispatcher("KMBPanel", {});
    for (const char* section : {"3DSC", "2DSC", "1DSC"})
        EXPECT_EQ(SectionOf("KMBPanel", section), "") << section;
    // The dispatcher search fails, so its error is returned before any section is touched.
    WriteSubtypeDispatcher("NoSuchDispatcher", {"甲"});  // not loaded: nothing happens
}

TEST_F(CustomLibraryParts, TheDispatcherIsOpenedWithTheLibrarysPasswordWhichIsWrittenNowhere)
{
    LoadObjectLibrary();
    const std::string password = LibraryPassword();
    ASSERT_FALSE(password.empty());
    // The loaded dispatcher carries the same password that the settings file holds.
    EXPECT_EQ(Part("KMBPanel")->password, password);
    Save({"D:\\ZARVO面板\\矿棉板A.gsm"});
    EXPECT_EQ(SectionOf("KMBPanel", "3DSC"), DispatcherCallText({"矿棉板A"}));
    // Every log entry's text and fields are searched, so the password may pass only through calls,
    // never into the log.
    for (const headless::LogEntry& entry : env.Log().Entries()) {
        EXPECT_EQ(entry.text.find(password), std::string::npos) << entry.kind << ": " << entry.text;
        for (const auto& field : entry.fields)
            EXPECT_EQ(field.second.find(password), std::string::npos) << entry.kind << ": " << field.first;
    }

    // A dispatcher whose password is not the library's is not rewritten.
    env.Host().LibraryParts()[std::size_t(Part("KMBPanel")->index - 1)].password = password + "0";
    // The host refuses the read with the settings password, and the earlier scripts remain.
    EXPECT_EQ(WriteSubtypeDispatcher("KMBPanel", {"甲"}), APIERR_NOACCESSRIGHT);
    EXPECT_EQ(SectionOf("KMBPanel", "3DSC"), DispatcherCallText({"矿棉板A"}));
}

// The save's last step, the dispatcher's rewrite, fails as the earlier ones
// do: with an alert that names the panel, the dispatcher and the failure. The
// panel part is made; the dispatcher's scripts stay as they were, and the
// password appears nowhere.
TEST_F(CustomLibraryParts, ADispatcherThatCannotBeRewrittenEndsTheSaveWithAnAlert)
{
    LoadObjectLibrary();
    const std::string password = LibraryPassword();
    // The dispatcher's password is changed before the save, so the panel is created but the
    // rewrite is refused.
    env.Host().LibraryParts()[std::size_t(Part("KMBPanel")->index - 1)].password = password + "0";
    Save({"D:\\ZARVO面板\\矿棉板A.gsm"});
    EXPECT_EQ(env.Alerts(),
              std::vector<std::string>{"自定义面板“矿棉板A”已创建，但无法更新父构件“KMBPanel”的脚本，该面板尚不能使用："
                                       "APIERR_NOACCESSRIGHT"});
    ASSERT_NE(Part("矿棉板A"), nullptr);
    EXPECT_EQ(Part("矿棉板A")->parentUnID, Part("KMBPanel")->ownUnID);
    for (const char* section : {"3DSC", "2DSC", "1DSC"})
        EXPECT_EQ(SectionOf("KMBPanel", section), "") << section;
    for (const headless::LogEntry& entry : env.Log().Entries())
        EXPECT_EQ(entry.text.find(password), std::string::npos) << entry.kind << ": " << entry.text;
}

TEST_F(CustomLibraryParts, MissingPartsAndNamesAreAlerted)
{
    LibPartSectionTable sections;
    LibPartSizeTable sizes;
    // The part is not found, so the alert comes before anything is put in the tables.
    EXPECT_NE(ReadLibPartSections("没有这个构件", sections, sizes), NoError);
    EXPECT_TRUE(sections.IsEmpty());
    const std::size_t before = PartCount();
    // With no "name" in the table, creation stops before any part is made.
    EXPECT_EQ(CreateLibPartFromSections(sections, sizes, "{A}-{B}"), -7004);
    EXPECT_EQ(PartCount(), before);
    EXPECT_EQ(env.Alerts(), (std::vector<std::string>{"构件不存在", "缺少构件名称输入名称"}));

    GS::Array<GS::UniString> names;
    // An empty parent ID makes CollectSubtypeNames return at once rather than match parts that
    // have no parent.
    CollectSubtypeNames("", names);  // parts of no parent are no custom panels
    EXPECT_TRUE(names.IsEmpty());
}

TEST(DispatcherScripts, ThreePanelsGiveThreeCallsAndAListOfThree)
{
    const GS::Array<GS::UniString> names{"p1", "面板2", "p3"};
    EXPECT_EQ(DispatcherCallScript(names).ToUtf8(), DispatcherCallText({"p1", "面板2", "p3"}));
    // `pt` is indexed from 1, in the order the names are given.
    EXPECT_EQ(DispatcherMasterScript(names).ToUtf8(), "\ndim pt[3]\npt[1]='p1'\npt[2]='面板2'\npt[3]='p3'\n");
    EXPECT_TRUE(DispatcherCallScript({}).IsEmpty());
    EXPECT_TRUE(DispatcherMasterScript({}).IsEmpty());
}
