// The label palette: its tools enabled by the current window and the host's
// palette messages, its settings dialog and "labelLayer.json", its close box.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <json/json.h>

#include "LabelFixture.hpp"
#include "annotation/BrenvikMainPanel.hpp"

using namespace labeltest;

namespace {

namespace fs = std::filesystem;

// These are the items of the material-label buttons. The placing buttons are enabled in every
// window and after every message.
const short materialButtons[] = {3, 4, 5, 8, 9};
const short placingButtons[] = {11, 12, 13, 15};

// The material-label buttons enabled, in the order 3, 4, 5, 8, 9.
std::vector<bool> MaterialButtonsEnabled()
{
    std::vector<bool> enabled;
    for (short item : materialButtons)
        enabled.push_back(dialogs::FindItem(LabelPalette, item)->enabled);
    return enabled;
}

struct ModeCase {
    const char* window;
    std::vector<bool> built;       // after building
    std::vector<bool> afterQuery;  // after a visibility query
    std::vector<bool> afterEnd;    // after the end of disabling
};

}  // namespace

TEST(LabelPaletteMode, TheWindowAndTheMessagesSwitchTheMaterialLabelButtons)
{
    // In a floor plan items 3, 4 and 5 are enabled. Sections and elevations enable 8 and 9. 3D and
    // detail windows enable none.
    const std::vector<bool> plan{true, true, true, false, false}, views{false, false, false, true, true}, none(5, false);
    const ModeCase cases[] = {
        {"floor_plan", plan, none, plan},           {"section", views, none, views}, {"elevation", views, none, views},
        {"interior_elevation", views, none, views}, {"3d", none, none, none},        {"detail", none, none, none},
    };
    for (const ModeCase& c : cases) {
        driver::Session session(std::string(R"({"window": ")") + c.window + "\"}");
        AutoLabelMainPanel::GetInstance();
        EXPECT_EQ(MaterialButtonsEnabled(), c.built) << c.window;
        // The visibility query (message 7) disables every material button, whatever the window.
        session.Run(R"([{"action": "palette_message", "palette": "AutoLabelMainPanel", "message": 7}])");
        EXPECT_EQ(MaterialButtonsEnabled(), c.afterQuery) << c.window;
        // Message 4 followed by the end of disabling (message 5) restores the set that belongs to
        // the window.
        session.Run(R"([{"action": "palette_message", "palette": "AutoLabelMainPanel", "message": 4},
                        {"action": "palette_message", "palette": "AutoLabelMainPanel", "message": 5}])");
        EXPECT_EQ(MaterialButtonsEnabled(), c.afterEnd) << c.window;
        for (short item : placingButtons)
            EXPECT_TRUE(dialogs::FindItem(LabelPalette, item)->enabled) << c.window << " " << item;
    }
}

class LabelSettingsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenLabelPalette(session);
        // Only the drive folder is made, so saving must create the settings folder itself.
        fs::create_directories(fs::path(session.SandboxFolder()) / "D");  // the drive, without the settings folder
    }

    // The sandbox's "D" folder stands for the D: drive named in the write-failure alert.
    fs::path LabelFile() const { return fs::path(session.SandboxFolder()) / "D/ZARVO-Add-Ons/designerlabelLayer.json"; }
    Json::Value Saved() const
    {
        std::ifstream in(LabelFile());
        Json::Value root;
        in >> root;
        return root;
    }
    LabelSettings& Live() { return AutoLabelMainPanel::GetInstance().Settings(); }

    // The settings dialog: the floor label layer 5, base line 800 mm, leader
    // 1500 mm, and a row of layer 3 added to the ceiling list; then `button`.
    void EditSettings(Int32 button)
    {
        // The actions run in order. Item 18 opens the list dialog 32538, so that answer is queued
        // after this one, and its item 6 adds the layer-3 row.
        headless::DialogAnswer settings;
        settings.resourceId = 32532;
        settings.button = button;
        settings.actions = {
            [] { ASSERT_TRUE(dialogs::SetUserControl(32532, 10, 5)); }, [] { ASSERT_TRUE(dialogs::SetReal(32532, 14, 800)); },
            [] { ASSERT_TRUE(dialogs::SetReal(32532, 16, 1500)); }, [] { ASSERT_TRUE(dialogs::Click(32532, 18)); }};
        session.Host().QueueDialog(settings);
        headless::DialogAnswer list;
        list.resourceId = 32538;
        list.actions = {[] { ASSERT_TRUE(dialogs::Click(32538, 6)); }};
        session.Host().QueueDialog(list);
        Click(AutoLabelMainPanel::SettingsButton);
    }

    driver::Session session{LabelModel("")};
};

TEST_F(LabelSettingsDialog, SavedSettingsReachTheToolsAndTheFileAndComeBackWithTheNextPalette)
{
    EditSettings(1);
    EXPECT_TRUE(session.Alerts().empty());
    EXPECT_EQ(Live().m_FloorMatLayer, 5);
    EXPECT_EQ(Live().m_LengthofLabel, 800.0);
    EXPECT_EQ(Live().m_LengthofLabelFirst, 1500.0);
    EXPECT_EQ(Live().TopMat, (GS::Array<short>{3}));

    ASSERT_TRUE(fs::exists(LabelFile())) << "the settings folder is made";
    const Json::Value saved = Saved();
    EXPECT_EQ(saved["m_FloorMatLayer"].asInt(), 5);
    // The wall layer was not edited and is saved at its default of 3.
    EXPECT_EQ(saved["m_WallMatLayer"].asInt(), 3);
    EXPECT_EQ(saved["m_LengthofLabel"].asDouble(), 800.0);
    // Lengths are written as reals, since the reader ignores an integer length (see
    // HandWrittenFilesSetOnlyTheMembersOfTheRightKind).
    EXPECT_TRUE(saved["m_LengthofLabel"].isDouble());
    EXPECT_EQ(saved["TopMat"].size(), 1u);
    EXPECT_EQ(saved.getMemberNames().size(), 8u) << "five layers, two lengths, one list that is not empty";

    // Closed by the host and built again: the file gives the saved values.
    session.Run(R"([{"action": "palette_message", "palette": "AutoLabelMainPanel", "message": 1}])");
    EXPECT_EQ(Live().m_LengthofLabelFirst, 1500.0);
    EXPECT_EQ(Live().TopMat, (GS::Array<short>{3}));
    EXPECT_TRUE(Live().WallMat.IsEmpty());
}

TEST_F(LabelSettingsDialog, ACancelledDialogChangesNeitherTheSettingsNorTheFile)
{
    EditSettings(2);
    // These are the defaults: floor layer 3 and a base line of 500 mm.
    EXPECT_EQ(Live().m_FloorMatLayer, 3);
    EXPECT_EQ(Live().m_LengthofLabel, 500.0);
    EXPECT_TRUE(Live().TopMat.IsEmpty());
    EXPECT_FALSE(fs::exists(LabelFile()));
}

TEST_F(LabelSettingsDialog, AFailedWriteIsReportedAndTheSettingsStay)
{
    // A file where the settings folder belongs.
    std::ofstream(fs::path(session.SandboxFolder()) / "D/ZARVO-Add-Ons") << "not a folder";
    EditSettings(1);
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"标签设置未能保存到配置文件，请检查\"D:\\ZARVO-Add-Ons\\\"是否可写"});
    // The edited values stay in force for this session even though they were not saved.
    EXPECT_EQ(Live().m_LengthofLabel, 800.0);
}

TEST(LabelSettingsFile, HandWrittenFilesSetOnlyTheMembersOfTheRightKind)
{
    struct Case {
        const char* content;
        double length;
        GS::Array<short> wallMat;
        short wallLayer;
    };
    // An integer length is ignored, and so is a layer written as a real. A list with any value
    // that is not a whole number is ignored as a whole, while a list of whole numbers is accepted.
    const Case cases[] = {
        {R"({"m_LengthofLabel": 800})", 500.0, {}, 3},
        {R"({"m_LengthofLabel": 800.0})", 800.0, {}, 3},
        {R"({"WallMat": [5, 7]})", 500.0, {5, 7}, 3},
        {R"({"m_WallMatLayer": 4.0, "WallMat": [1.5]})", 500.0, {}, 3},
    };
    for (const Case& c : cases) {
        driver::Session session;
        fs::create_directories(fs::path(session.SandboxFolder()) / "D/ZARVO-Add-Ons");
        std::ofstream(fs::path(session.SandboxFolder()) / "D/ZARVO-Add-Ons/designerlabelLayer.json") << c.content;
        // The panel reads the file when this fresh session first builds it. Any member that is
        // missing or ignored keeps its default, such as 2000 for the leader.
        const LabelSettings& live = AutoLabelMainPanel::GetInstance().Settings();
        EXPECT_EQ(live.m_LengthofLabel, c.length) << c.content;
        EXPECT_EQ(live.WallMat, c.wallMat) << c.content;
        EXPECT_EQ(live.m_WallMatLayer, c.wallLayer) << c.content;
        EXPECT_EQ(live.m_LengthofLabelFirst, 2000.0) << c.content;
    }
}

TEST(LabelPaletteClose, TheCloseBoxUnchecksItsItemInTheAnnotationPalette)
{
    driver::Session session;
    BrenvikMainPanel::GetInstance();
    // Message 6 shows the annotation palette, and checking its item 2 opens the label palette.
    session.Run(R"([{"action": "palette_message", "palette": "BrenvikMainPanel", "message": 6},
                    {"action": "check", "dialog": "BrenvikMainPanel", "item": 2}])");
    ASSERT_TRUE(dialogs::FindPanel(LabelPalette)->visible);
    ASSERT_EQ(dialogs::FindItem(AnnotationResourceId, AnnotationLabelItem)->value, 1.0);
    // Closing the label palette by its close box clears the matching check item in the annotation
    // palette.
    ASSERT_TRUE(dialogs::Close(LabelPalette));
    EXPECT_FALSE(dialogs::FindPanel(LabelPalette)->visible);
    EXPECT_EQ(dialogs::FindItem(AnnotationResourceId, AnnotationLabelItem)->value, 0.0);
}
