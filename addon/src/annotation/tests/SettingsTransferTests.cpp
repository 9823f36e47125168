// The dimension settings saved from their dialog, exported and imported
// through the annotation palette, and imports that must change nothing.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <json/json.h>

#include "AnnotationFixture.hpp"
#include "annotation/AutoLabelMainPanel.hpp"
#include "annotation/BrenvikMainPanel.hpp"
#include "annotation/DimensionSettings.hpp"
#include "annotation/LabelSettings.hpp"

using namespace annotationtest;

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh session on the room model. SetUp opens the dimension palette, creates the
// configuration panel, sends it message 6 and creates the exchange folder.
class SettingsTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenDimensionPalette(session);
        BrenvikMainPanel::GetInstance();
        session.Run(R"([{"action": "palette_message", "palette": "BrenvikMainPanel", "message": 6}])");
        // This sandbox folder is where "D:\\exchange" given to Transfer lands, as the export test
        // reads it back from here.
        fs::create_directories(Sandbox("D/exchange"));
    }

    fs::path Sandbox(const std::string& relative) const { return fs::path(session.SandboxFolder()) / relative; }
    fs::path DimensionFile() const { return Sandbox("D/ZARVO-Add-Ons/designerDimensionLayer.json"); }
    fs::path LabelFile() const { return Sandbox("D/ZARVO-Add-Ons/designerlabelLayer.json"); }

    // Reads a whole file into a string; tests compare these strings to prove that a file was left
    // untouched.
    static std::string Text(const fs::path& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static Json::Value Document(const fs::path& path)
    {
        Json::Value root;
        std::stringstream text(Text(path));
        text >> root;
        return root;
    }

    // The annotation palette's "导入/导出配置" answered with `choice` (1 import, 2 export) and the folder.
    void Transfer(Int32 choice, const std::string& folder)
    {
        headless::DialogAnswer question;
        question.resourceId = 32527;
        question.button = choice;
        session.Host().QueueDialog(question);
        headless::DialogAnswer chooser;
        chooser.resourceId = dialogs::FolderChooserId;
        chooser.button = folder.empty() ? 0 : 1;
        chooser.folder = folder;
        session.Host().QueueDialog(chooser);
        // An ASSERT inside a helper returning void ends only the helper, and the calling test goes
        // on.
        ASSERT_TRUE(dialogs::Click(BrenvikMainPanel::ResourceId, BrenvikMainPanel::ConfigButton));
    }

    // The settings dialog saved with a plan distance of 800 mm, the partition
    // overall switch on, the partition layer 4 and a partition layer list [3].
    void SaveSettings()
    {
        headless::DialogAnswer settings;
        settings.resourceId = 32531;
        settings.actions = {
            [] { ASSERT_TRUE(dialogs::SetReal(32531, 29, 800)); }, [] { ASSERT_TRUE(dialogs::SetCheck(32531, 18, true)); },
            [] { ASSERT_TRUE(dialogs::SetUserControl(32531, 11, 4)); }, [] { ASSERT_TRUE(dialogs::Click(32531, 22)); }};
        // This answer is queued before the one below it, so it serves the first dialog to open;
        // 32538 then serves the next one.
        session.Host().QueueDialog(settings);
        headless::DialogAnswer list;
        list.resourceId = 32538;
        list.actions = {[] { ASSERT_TRUE(dialogs::Click(32538, 6)); }};
        session.Host().QueueDialog(list);
        ASSERT_TRUE(dialogs::Click(DimensionPalette, AutoDimentionMainPanel::SettingsButton));
    }

    // Returns a reference to the palette's live settings, so assigning to it replaces what the
    // palette uses.
    Auto_Marking& Live() { return AutoDimentionMainPanel::GetInstance().Settings(); }

    driver::Session session{RoomModel()};
};

}  // namespace

TEST_F(SettingsTransfer, SavedSettingsAreExportedAndImportedBackIntoTheLivePalettes)
{
    SaveSettings();
    ASSERT_TRUE(fs::exists(DimensionFile()));
    const Json::Value saved = Document(DimensionFile());
    EXPECT_EQ(saved["m_DimlengthOne"].asDouble(), 800.0);
    EXPECT_TRUE(saved["m_InsideFullDimension"].asBool());
    EXPECT_EQ(saved["m_InsideDoorDimensionLayer"].asInt(), 4);
    EXPECT_EQ(saved["InsideSideDoorLayerArr"].size(), 1u);
    // The saved file holds m_ElelengthOne at 350, but the export below leaves it out.
    EXPECT_EQ(saved["m_ElelengthOne"].asDouble(), 350.0);
    EXPECT_FALSE(saved.isMember("ObjectLayerArr"));  // an empty list is no member

    LabelSettings label;
    label.m_WallMatLayer = 4;
    label.WallMat = {4, 3};
    // Writing a label settings file as well lets the export merge both sets, so the exported file
    // also carries m_WallMatLayer.
    ASSERT_TRUE(WriteLabelSettingsFile(label));
    Transfer(2, "D:\\exchange");
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"成功导出配置文件到指定目录，文件名称为：'ZARVO_configFile.json'"});
    const Json::Value exported = Document(Sandbox("D/exchange/ZARVO_configFile.json"));
    EXPECT_EQ(exported["m_DimlengthOne"].asDouble(), 800.0);
    EXPECT_EQ(exported["m_WallMatLayer"].asInt(), 4);
    EXPECT_FALSE(exported.isMember("m_ElelengthOne"));

    // Another state, then the import: the file's values, the elevation
    // distances and unstored switches back at their defaults.
    Live() = Auto_Marking();
    Live().m_ElelengthOne = 999;
    Live().m_ObjectFullDimension = true;
    // Removing the file means the import must write it anew, which the reads after the import
    // check.
    fs::remove(DimensionFile());
    session.Log().Clear();
    Transfer(1, "D:\\exchange");
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"配置文件导入成功"});
    EXPECT_EQ(Live().m_DimlengthOne, 800.0);
    EXPECT_TRUE(Live().m_InsideFullDimension);
    EXPECT_EQ(Live().m_InsideDoorDimensionLayer, 4);
    EXPECT_EQ(Live().InsideSideDoorLayerArr, (GS::Array<short>{3}));
    // The elevation distance is not in the exported file, so the import sets it back to 350, not
    // 999; likewise the unstored switch goes back to false.
    EXPECT_EQ(Live().m_ElelengthOne, 350.0);
    EXPECT_FALSE(Live().m_ObjectFullDimension);
    // The same import also updates the label palette's settings.
    EXPECT_EQ(AutoLabelMainPanel::GetInstance().Settings().WallMat, (GS::Array<short>{4, 3}));
    const Json::Value rewritten = Document(DimensionFile());
    EXPECT_EQ(rewritten["m_DimlengthOne"].asDouble(), 800.0);
    EXPECT_FALSE(rewritten.isMember("m_ElelengthOne"));
}

TEST_F(SettingsTransfer, ABrokenImportChangesNothingAndSaysSo)
{
    SaveSettings();
    const std::string before = Text(DimensionFile());
    struct Case {
        const char* name;
        const char* text;
    };
    // A truncated text and a top-level array both get the same refusal.
    const Case cases[] = {{"not JSON", "{ \"m_DimlengthOne\": 700.0, "}, {"an array", "[1, 2, 3]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The exchange file is overwritten on each pass.
        std::ofstream(Sandbox("D/exchange/ZARVO_configFile.json")) << c.text;
        session.Log().Clear();
        Transfer(1, "D:\\exchange");
        EXPECT_EQ(session.Alerts(), std::vector<std::string>{"配置文件不是有效的JSON对象，未导入任何设置!"});
        EXPECT_EQ(Text(DimensionFile()), before);
        EXPECT_EQ(Live().m_DimlengthOne, 800.0);
    }
    session.Log().Clear();
    // A cancelled folder choice ends the command without any alert.
    Transfer(1, "");  // the folder choice cancelled
    EXPECT_TRUE(session.Alerts().empty());
    Transfer(1, "D:\\nowhere");
    EXPECT_EQ(session.Alerts(),
              std::vector<std::string>{"当前目录下不存在配置文件!请确认配置文件是否存在，且名称为:ZARVO_configFile.json"});
    EXPECT_EQ(Text(DimensionFile()), before);
}

TEST_F(SettingsTransfer, ImportedValuesOfTheWrongTypeOrOutOfRangeKeepTheirDefaults)
{
    // The imported file holds an integer where a real is expected, a negative length, 70000
    // (beyond a short's range), a list containing 0, and 1e300.
    std::ofstream(Sandbox("D/exchange/ZARVO_configFile.json"))
        << R"({"m_DimlengthOne": 700, "m_DimlengthTwo": -5.0, "m_ObjectDimensionLayer": 70000, "m_TopDimensionLayer": 6,
              "ObjectLayerArr": [3, 0], "TopLayerArr": [5, 6], "m_LengthofLabel": 1e300})";
    Transfer(1, "D:\\exchange");
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"配置文件导入成功"});
    // Each rejected value keeps its default: 690, 1070, 3 and 500. A rejected list stays empty,
    // while the valid layer 6 and list {5, 6} are taken.
    EXPECT_EQ(Live().m_DimlengthOne, 690.0);
    EXPECT_EQ(Live().m_DimlengthTwo, 1070.0);
    EXPECT_EQ(Live().m_ObjectDimensionLayer, 3);
    EXPECT_EQ(Live().m_TopDimensionLayer, 6);
    EXPECT_TRUE(Live().ObjectLayerArr.IsEmpty());
    EXPECT_EQ(Live().TopLayerArr, (GS::Array<short>{5, 6}));
    EXPECT_EQ(AutoLabelMainPanel::GetInstance().Settings().m_LengthofLabel, 500.0);
}

TEST_F(SettingsTransfer, ExportWithoutTheUsersFilesAsksForNoFolder)
{
    // No settings were saved first, so there is no user file to export.
    Transfer(2, "D:\\exchange");
    EXPECT_EQ(session.Alerts(),
              std::vector<std::string>{
                  "插件目录下不存在配置文件!暂不可导出，请先打开设置面板设置相关数据并保存为配置文件再进行导出！"});
    EXPECT_FALSE(fs::exists(Sandbox("D/exchange/ZARVO_configFile.json")));
}

TEST(SettingsFiles, AUserNameWithASeparatorBecomesNoPath)
{
    driver::SessionOptions options;
    // The user name contains a path separator, and building the panel alerts once that it cannot
    // be used as a file name.
    options.userName = "..\\admin";
    driver::Session session(RoomModel(), options);
    AutoDimentionMainPanel::GetInstance();
    ASSERT_EQ(session.Alerts().size(), 1u);
    EXPECT_NE(session.Alerts()[0].find("不能用作配置文件名"), std::string::npos);
    EXPECT_FALSE(WriteDimensionSettingsFile(Auto_Marking(), true));
    // Writing fails, and nothing is created outside the add-on folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(session.SandboxFolder()) / "D" / "admin"));
}
