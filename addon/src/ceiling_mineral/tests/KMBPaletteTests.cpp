// The ceiling palette and its mineral-wool page through the driver: tabs,
// collapsing, the gypsum page's buttons, loading a selected ceiling, and the
// "change Ceiling" steps of the page's controls.
#include "KMBFixture.hpp"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <fstream>

#include "ceiling_gypsum/BoardCeiling.hpp"
#include "ceiling_mineral/HeaderTabPageKMB.hpp"

namespace kmbtest {
namespace {

using KMBPalette = KMBSession;

bool Enabled(short resource, short item) { return dialogs::FindItem(resource, item)->enabled; }
double Value(short resource, short item) { return dialogs::FindItem(resource, item)->value; }

TEST_F(KMBPalette, TabsSetTheHeightAndTheSecondTabOpensTheGypsumPalettes)
{
    EXPECT_EQ(dialogs::FindPanel(Palette)->title, GS::UniString("ZARVO-吊顶系统").ToUtf8());
    Run(R"({"action": "tab", "dialog": 32419, "item": 1, "tab": 2})");
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 80);
    EXPECT_EQ(dialogs::FindPanel(Palette)->width, 450);
    // Unfolding on the second tab keeps its height.
    Run(R"({"action": "check", "dialog": 32419, "item": 2})");
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 38);
    EXPECT_EQ(dialogs::FindPanel(Palette)->width, 415);
    Run(R"({"action": "check", "dialog": 32419, "item": 2, "checked": false})");
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 80);
    EXPECT_EQ(dialogs::FindPanel(Palette)->width, 450);

    Run(R"({"action": "click", "dialog": 32421, "item": 2})");
    EXPECT_TRUE(dialogs::FindPanel(32438)->visible);
    Run(R"({"action": "tab", "dialog": 32419, "item": 1, "tab": 1})");
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 535);
}

TEST_F(KMBPalette, BuildingThePaletteLeavesTheCharacterCodeAsItIs)
{
    Run(R"({"action": "palette_message", "palette": "CeilingModelPanelMain", "message": 1})");
    session.Host().SetDefaultCharCode(99);
    CeilingModelPanelMain::GetInstance().Show(PaletteShowPosition);
    EXPECT_TRUE(dialogs::FindPanel(Palette)->visible);
    EXPECT_EQ(session.Host().DefaultCharCode(), 99);
}

TEST_F(KMBPalette, WithoutASelectedCeilingOnlyGenerateAndUpdateWork)
{
    for (short item : {4, 5, 7, 8, 9, 11, 12, 14, 25, 27, 35, 40, 42, 44})
        EXPECT_FALSE(Enabled(Page, item)) << item;
    for (short item : {2, 3, 43, 45})
        EXPECT_TRUE(Enabled(Page, item)) << item;
    Click(45);  // "同步规格" does nothing
    EXPECT_TRUE(session.UndoSteps().empty());
}

TEST_F(KMBPalette, ASelectedCeilingLoadsIntoThePage)
{
    const API_Guid ceiling = Generate({"zone"}).at(0);
    session.Change(Ref(ceiling), R"({"params": {"dd_type": 1, "czlg_type": 1, "czlg_type1": 0, "x_gap": 0.5,
                                                "sw_panel": 0.6, "sw_blg": 1.4, "custom_panel_names": ["甲", "", "乙"]}})");
    const std::vector<std::string> stepsBefore = session.UndoSteps();
    SelectAndLoad({ceiling});
    const KMBCeiling& record = CeilingModelPanelMain::GetInstance().MineralWoolPage().Record();
    EXPECT_EQ(record.dd_type, 2);
    EXPECT_EQ(record.czlg_type, 2);
    EXPECT_EQ(record.czlg_type1, 1);
    EXPECT_EQ(record.sw_panel, 0);  // 0.6 cut to 0
    EXPECT_EQ(record.sw_blg, 1);    // 1.4 cut to 1
    EXPECT_EQ(record.custom_panel_names.GetSize(), 2u);
    EXPECT_EQ(Value(Page, 27), 0.5);
    EXPECT_EQ(Value(Page, 7), 2.0);
    // "无 ": the carrying keel controls stay grey; pop-up 9 holds the C profile alone.
    for (short item : {8, 9, 11, 12})
        EXPECT_FALSE(Enabled(Page, item)) << item;
    EXPECT_TRUE(Enabled(Page, 5));
    EXPECT_EQ(dialogs::FindItem(Page, 9)->entries.size(), 1u);
    // Loading ran no change handler.
    EXPECT_EQ(session.UndoSteps(), stepsBefore);
}

TEST_F(KMBPalette, TheSelectionHandlerLoadsASelectedCeilingAndGreysThePageOtherwise)
{
    const API_Guid ceiling = Generate({"zone"}).at(0);
    session.Change(Ref(ceiling), R"({"params": {"y_gap": 0.45}})");
    session.Select({std::string("wall"), Ref(ceiling)});
    EXPECT_TRUE(Enabled(Page, 5));
    EXPECT_EQ(Value(Page, 25), 0.45);
    session.Select({"zone"});
    EXPECT_FALSE(Enabled(Page, 5));
    EXPECT_TRUE(Enabled(Page, 2));
}

TEST_F(KMBPalette, ChangesGoIntoEverySelectedCeilingAndNothingElse)
{
    const std::vector<API_Guid> ceilings = Generate({"zone", "holed", "fill"});
    ASSERT_EQ(ceilings.size(), 3u);
    SelectAndLoad({ceilings[0], ceilings[1]});
    Run(R"({"action": "value", "dialog": 32420, "item": 40, "length": 1.5})");
    EXPECT_EQ(Real(ceilings[0], "dj_gap"), 1.5);
    EXPECT_EQ(Real(ceilings[1], "dj_gap"), 1.5);
    EXPECT_EQ(Real(ceilings[2], "dj_gap"), 1.0);
    Run(R"({"action": "popup", "dialog": 32420, "item": 38, "entry": 2})");
    EXPECT_EQ(Real(ceilings[0], "type_1"), 1.0);
    std::vector<std::string> expected{"create TJ"};
    expected.insert(expected.end(), 4, "change Ceiling");
    EXPECT_EQ(session.UndoSteps(), expected);

    // "热点" unchecks the four keel boxes: five steps per ceiling, side keels first.
    session.Select({ceilings[2]});
    Run(R"({"action": "check", "dialog": 32420, "item": 35})");
    EXPECT_EQ(Real(ceilings[2], "hotspot_switch"), 1.0);
    for (const char* name : {"sw_blg", "sw_clg", "sw_zlg", "sw_czlg"})
        EXPECT_EQ(Real(ceilings[2], name), 0.0) << name;
    for (short item : {15, 21, 18, 12})
        EXPECT_EQ(Value(Page, item), 0.0) << item;
    EXPECT_EQ(session.UndoSteps().size(), 1u + 4u + 5u);
}

TEST_F(KMBPalette, OtherObjectsSharingAParameterNameAreLeftAlone)
{
    // A panel object, whose part has "x_gap" too, and a section element of the zone.
    session.LoadModel(SourcesModel(R"json(, {"type": "object", "id": "panel", "part": "矿棉板面板(API)", "pos": [0, 0]},
        {"type": "section_element", "id": "cut", "parentType": "zone", "parentGuid": "zone"})json"));
    session.Menu(LibraryMenu, 1);
    const std::vector<API_Guid> ceilings = Generate({"zone", "fill"});
    SelectAndLoad({ceilings[0]});
    session.Select({std::string("panel"), Ref(ceilings[0]), std::string("wall"), std::string("cut"), Ref(ceilings[1])});
    Run(R"({"action": "value", "dialog": 32420, "item": 27, "length": 0.4})");
    EXPECT_EQ(Real(ceilings[0], "x_gap"), 0.4);
    EXPECT_EQ(session.ParamReal("panel", "x_gap"), 0.6);
    // The section element of a zone ends the run: the ceiling after it keeps its value.
    EXPECT_EQ(Real(ceilings[1], "x_gap"), 0.6);
}

TEST_F(KMBPalette, StartPointShiftsTheGridToTheClick)
{
    const API_Guid ceiling = Generate({"zone"}).at(0);
    session.Change(Ref(ceiling), R"({"params": {"x_gap": 0.5, "y_gap": 0.5}})");
    SelectAndLoad({ceiling});
    session.QueuePoint(1.2, -0.4);
    Click(4);
    EXPECT_NEAR(Real(ceiling, "x_lg_min"), -0.3, 1e-9);
    EXPECT_NEAR(Real(ceiling, "m_min_x"), 0.3, 1e-9);
    EXPECT_NEAR(Real(ceiling, "y_lg_min"), -0.9, 1e-9);
    EXPECT_NEAR(Real(ceiling, "m_min_y"), 0.9, 1e-9);

    // A cancelled click, a zero panel size, a wrong selection: nothing changes.
    session.Log().Clear();
    session.QueueCancel();
    Click(4);
    EXPECT_TRUE(session.Alerts().empty());
    session.Change(Ref(ceiling), R"({"params": {"x_gap": 0}})");
    session.QueuePoint(3, 3);
    Click(4);
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"矿棉板尺寸必须大于零！"});
    session.Select({"zone"});
    EXPECT_FALSE(Enabled(Page, 4));                       // no ceiling selected: the selection handler greys the button out
    session.Select({std::string("zone"), Ref(ceiling)});  // the last selected counts: the page is on
    Click(4);
    EXPECT_EQ(session.Alerts(), (std::vector<std::string>{"矿棉板尺寸必须大于零！", "请选中矿棉板吊顶!"}));
    EXPECT_NEAR(Real(ceiling, "x_lg_min"), -0.3, 1e-9);

    // Refitting resets the grid start and keeps the shift.
    session.Change("zone", R"({"contours": [[[0, 0], [0, 5], [6, 5], [6, 0]]]})");
    EXPECT_EQ(Real(ceiling, "x_lg_min"), 0.0);
    EXPECT_NEAR(Real(ceiling, "m_min_x"), 0.3, 1e-9);
}

TEST_F(KMBPalette, ACustomPanelSaveStopsAtItsFirstFailedStepAndNamesIt)
{
    const auto dispatcher = [&] { return session.Host().FindPartByName(GS::UniString("KMBPanel")); };
    const std::string kmbId = dispatcher()->ownUnID;
    const std::string dispatcherScript = dispatcher()->sections.at(GS_FOURCC('3', 'D', 'S', 'C'));
    // A file where the chosen folder would be: the view cannot be saved there.
    const std::filesystem::path taken = session.Host().MapPath("D:\\占用");
    std::filesystem::create_directories(taken.parent_path());
    std::ofstream(taken) << "";
    struct Case {
        const char* file;
        const char* leftPart;  // the picture the user saved, when the step after it failed
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"D:\\占用\\矿棉板A.gsm", nullptr, {"Error in APIDo_SaveID (pict): " + std::to_string(int(APIERR_GENERAL))}},
        // The picture is saved as "矿棉板C", the read looks for "矿棉板C.ab".
        {"D:\\面板\\矿棉板C.ab", "矿棉板C", {"构件不存在"}},
        {"D:\\面板\\矿棉板B.gsm", "矿棉板B", {"自定义面板“矿棉板B”未保存，无法创建构件：APIERR_GENERAL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.alerts.back().find("无法创建构件") != std::string::npos) {
            // A file where the project's embedded library would be: the panel cannot be created there.
            const std::filesystem::path embedded = session.Host().MapPath("Embedded Library");
            std::filesystem::remove_all(embedded);
            std::ofstream(embedded) << "";
        }
        const std::size_t parts = session.Host().LibraryParts().size();
        session.Log().Clear();
        session.Host().QueueLibPartSaveAnswer(std::string(c.file));
        Click(43);
        EXPECT_EQ(session.Alerts(), c.alerts);
        EXPECT_EQ(session.Host().LibraryParts().size(), parts + (c.leftPart != nullptr ? 1 : 0));
        for (const headless::LibraryPart& part : session.Host().LibraryParts()) {
            EXPECT_NE(part.parentUnID, kmbId) << part.name.ToUtf8() << " became a custom panel";
        }
        if (c.leftPart != nullptr) {
            EXPECT_FALSE(session.Host().FindPartByName(GS::UniString(c.leftPart))->embedded);
        }
        EXPECT_EQ(dispatcher()->sections.at(GS_FOURCC('3', 'D', 'S', 'C')), dispatcherScript);
    }
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.17g", value);
    return text;
}

// A length between the edit's bounds, at that fraction of its range.
double Within(short item, double fraction)
{
    const auto edit = *dialogs::FindItem(Page, item);
    return edit.minValue + fraction * (edit.maxValue - edit.minValue);
}

// The page's settings: each control's item and the parameter it edits.
enum class Setting { Choice, Length, Switch };
struct SettingRow {
    short item;
    const char* param;
    Setting kind;
};
// In page item order, the order the page shows them in: the carrying keels'
// presence before their shape, the shape before the profile list it fills.
const SettingRow SettingRows[] = {
    {7, "dd_type", Setting::Choice},         {8, "czlg_type", Setting::Choice}, {9, "czlg_type1", Setting::Choice},
    {11, "lg_gap", Setting::Length},         {12, "sw_czlg", Setting::Switch},  {14, "blg_type", Setting::Choice},
    {15, "sw_blg", Setting::Switch},         {17, "zlg_type", Setting::Choice}, {18, "sw_zlg", Setting::Switch},
    {20, "clg_type", Setting::Choice},       {21, "sw_clg", Setting::Switch},   {23, "type_kmb", Setting::Choice},
    {25, "y_gap", Setting::Length},          {27, "x_gap", Setting::Length},    {29, "panel_th", Setting::Length},
    {31, "panel_x", Setting::Length},        {32, "sw_panel", Setting::Switch}, {34, "type_LG", Setting::Choice},
    {35, "hotspot_switch", Setting::Switch}, {37, "dg_l", Setting::Length},     {38, "type_1", Setting::Choice},
    {40, "dj_gap", Setting::Length},         {42, "res", Setting::Length},
};
constexpr short CarryingPresence = 7, CarryingShape = 8, Hotspots = 35;
// The keel switches that checking the hotspots clears, side, minor, main and carrying keels.
const char* const HiddenByHotspots[] = {"sw_blg", "sw_clg", "sw_zlg", "sw_czlg"};

// Every setting of the page, both ways through the driver: a ceiling's stored
// value shows in its control when the selection handler loads the ceiling,
// and the user's change of the control writes that parameter alone, in one
// "change Ceiling" step (the hotspots also write the keel switches they hide).
TEST_F(KMBPalette, EverySettingLoadsIntoItsControlAndWritesItsOwnParameter)
{
    const API_Guid ceiling = Generate({"zone"}).at(0);
    // Each choice its second entry but the carrying keels' presence and shape
    // (present and U-shaped, so that their controls work and the profile list
    // holds two), each length a quarter into its range, each switch flipped.
    std::string stored;
    for (const SettingRow& row : SettingRows) {
        double value = 0.0;
        switch (row.kind) {
            case Setting::Choice: value = row.item == CarryingPresence || row.item == CarryingShape ? 0.0 : 1.0; break;
            case Setting::Length: value = Within(row.item, 0.25); break;
            case Setting::Switch: value = Real(ceiling, row.param) != 0.0 ? 0.0 : 1.0; break;
        }
        stored += std::string(stored.empty() ? "" : ", ") + "\"" + row.param + "\": " + Number(value);
    }
    session.Change(Ref(ceiling), "{\"params\": {" + stored + "}}");
    session.Select({ceiling});
    for (const SettingRow& row : SettingRows) {
        SCOPED_TRACE(row.param);
        EXPECT_TRUE(Enabled(Page, row.item));
        const double value = Real(ceiling, row.param);
        EXPECT_DOUBLE_EQ(Value(Page, row.item), row.kind == Setting::Choice ? value + 1.0 : value);
    }

    // The changes in reverse: the carrying keels' presence, which greys out
    // their controls, comes last.
    for (auto row = std::rbegin(SettingRows); row != std::rend(SettingRows); ++row) {
        SCOPED_TRACE(row->param);
        std::map<std::string, double> expected;
        for (const SettingRow& other : SettingRows)
            expected[other.param] = Real(ceiling, other.param);
        const std::string control = R"("dialog": 32420, "item": )" + std::to_string(row->item);
        const std::size_t steps = session.UndoSteps().size();
        double written = 0.0;
        switch (row->kind) {
            case Setting::Choice: {
                const int entry = Value(Page, row->item) == 1.0 ? 2 : 1;
                Run(R"({"action": "popup", )" + control + R"(, "entry": )" + std::to_string(entry) + "}");
                written = entry - 1;
                break;
            }
            case Setting::Length:
                written = Within(row->item, 0.75);
                Run(R"({"action": "value", )" + control + R"(, "length": )" + Number(written) + "}");
                break;
            case Setting::Switch:
                written = Value(Page, row->item) != 0.0 ? 0.0 : 1.0;
                Run(R"({"action": "check", )" + control + R"(, "checked": )" + (written != 0.0 ? "true" : "false") + "}");
                break;
        }
        expected[row->param] = written;
        std::size_t newSteps = 1;
        if (row->item == Hotspots) {
            for (const char* keel : HiddenByHotspots)
                expected[keel] = written != 0.0 ? 0.0 : 1.0;
            newSteps += std::size(HiddenByHotspots);
        }
        for (const auto& [name, value] : expected)
            EXPECT_DOUBLE_EQ(Real(ceiling, name.c_str()), value) << name;
        EXPECT_EQ(session.UndoSteps().size(), steps + newSteps);
    }
    // "无 " greyed out the carrying keels' shape, profile, spacing and switch.
    for (short carrying : {8, 9, 11, 12})
        EXPECT_FALSE(Enabled(Page, carrying)) << carrying;
}

}  // namespace
}  // namespace kmbtest
