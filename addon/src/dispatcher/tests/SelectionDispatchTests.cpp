// The selection handler through the driver: each of the add-on's objects,
// selected in the plan or as its section element in a section, loads its tab
// field by field and switches every other tab's object controls off; other
// elements and an empty selection switch them all off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "ceiling_mineral/HeaderTabPageKMB.hpp"
#include "floor/FloorModelPanel.hpp"
#include "tools/OtherModelPanel.hpp"
#include "wall/HeaderTabPageSC.hpp"
#include "wall/WallModelPanel.hpp"

namespace {

namespace dialogs = headless::dialogs;

// Resource IDs that the headless dialog lookups take. Item 1 of each palette ID is its tab
// control, read by ExpectLoaded and the tests below; the page IDs are read for their object
// controls.
constexpr short OtherPage = 32411;
constexpr short FloorPalette = 32409;
constexpr short StonePage = 32407;
constexpr short WoodPage = 32408;
constexpr short WavePage = 32431;
constexpr short CeilingPalette = 32419;
constexpr short KMBPage = 32420;
constexpr short WallPalette = 32416;
constexpr short PavingPage = 32414;
constexpr short PanelPage = 32415;
constexpr short FabricPage = 32463;
constexpr short VeneerPage = 32464;

// One object of each part the handler knows, with values apart from the
// parts' defaults, in a row that the section "sec" cuts; a wall, a slab and
// a floor tile, which it does not know.
const char* const Model = R"({
  "layers": [{"index": 1, "name": "默认"}],
  "libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"],
  "elements": [
    {"type": "object", "id": "sweep", "part": "ZARVO_放样", "pos": [0, 0],
     "params": {"myProfileIdx": 3, "rotalpha": 0.5, "reso": 0.02, "miroed": 1, "miroed_y": 0}},
    {"type": "object", "id": "stone", "part": "ZARVO_地面石材", "pos": [2, 0],
     "params": {"length": 0.8, "thick": 0.03, "dist_gap": 0.003, "dist": 0.4, "smoothness": 0.01, "ZARVO_backLine": 0.05,
                "custom_panel": 2, "custom_panel_names": ["甲", "", "石材A"], "ZARVO__2dOpen": 1,
                "ZARVO__Elevation_simple": 1, "ZARVO_SpacerNum": 9, "ZARVO_SpacerThick": [0.03, 0.02],
                "ZARVO_SpacerBMat": [5, 7.8], "is_custom": 1, "break": 3, "ZARVO_BMatCross": 1, "ZARVO_UnitSplit": 0.2,
                "ZARVO_UnitSplit_off": 1, "num_pj": 2, "ZARVO_Width": [0.6, 0.3, 0.45], "ZARVO_matNum": 5,
                "mat": [3, 4], "type": 8}},
    {"type": "object", "id": "wood", "part": "ZARVO_木地板", "pos": [4, 0],
     "params": {"length": 0.9, "width": 0.12, "thick": 0.018, "type": 2, "mat": 30, "break": 2, "ZARVO_SpacerNum": -1,
                "custom_panel_names": ["木地板一号"]}},
    {"type": "object", "id": "wave", "part": "ZARVO_波打线", "pos": [6, 0],
     "params": {"ZRV_length": 0.5, "ZRV_width": 0.2, "ZRV_thick": 0.025, "ZRV_gap": 0.004, "ZRV_direction": -1,
                "ZRV_mat": 7, "dockType": 1}},
    {"type": "object", "id": "ceiling", "part": "ZARVO_矿棉板吊顶", "pos": [8, 0],
     "params": {"dd_type": 0, "type_kmb": 2, "x_gap": 0.5, "sw_panel": 0, "hotspot_switch": 1, "res": 0.01,
                "custom_panel_names": ["A", "", "矿棉板B"]}},
    {"type": "object", "id": "paving", "part": "ZARVO_墙面铺装", "pos": [10, 0],
     "params": {"wall_length": 4, "pingjie": 5, "left_jiao": 0, "number_sp": 7, "H_dist": [0.6, 0.8],
                "custom_panel_names": ["x", "铺装一"]}},
    {"type": "object", "id": "panel", "part": "ZARVO_护墙板", "pos": [12, 0]},
    {"type": "object", "id": "fabric", "part": "ZARVO_扪布", "pos": [14, 0]},
    {"type": "object", "id": "veneer", "part": "ZARVO_木饰面", "pos": [16, 0]},
    {"type": "object", "id": "tile", "part": "ZARVO_地砖", "pos": [18, 0]},
    {"type": "wall", "id": "wall", "begC": [0, 1], "endC": [20, 1], "thickness": 0.2, "height": 3},
    {"type": "slab", "id": "slab", "contours": [[[0, 3], [4, 3], [4, 5], [0, 5]]]},
    {"type": "section", "id": "sec", "contours": [[[-1, -2], [22, -2]], [[-1, 4], [22, 4]]]}
  ]})";

// The page whose object controls a selected object switches on, and a
// control of it that they include.
struct Page {
    short resource;
    short probe;
};
// Each page is judged by one probe control. EnabledPages counts a page as on exactly when that
// control is enabled, so a probe must be one of the controls the handler switches with the rest of
// its page.
const Page Pages[] = {{OtherPage, 6},   {StonePage, 10}, {WoodPage, 10},  {WavePage, 4},  {KMBPage, 5},
                      {PavingPage, 20}, {PanelPage, 31}, {FabricPage, 5}, {VeneerPage, 5}};

// These helpers read the state the handler leaves in the headless dialogs, not the model.
bool Enabled(short resource, short item) { return dialogs::FindItem(resource, item)->enabled; }
double Value(short resource, short item) { return dialogs::FindItem(resource, item)->value; }

// Converts the stored names to std::string so that EXPECT_EQ can compare them with string literals
// and print them on failure.
std::vector<std::string> Texts(const GS::Array<GS::UniString>& names)
{
    std::vector<std::string> texts;
    for (const GS::UniString& name : names)
        texts.push_back(name.ToCStr().Get());
    return texts;
}

// The pages whose object controls are on.
std::vector<short> EnabledPages()
{
    // The result keeps the order of Pages. Comparing it with a one-element vector therefore checks
    // both that one page is on and that all the others are off.
    std::vector<short> on;
    for (const Page& page : Pages)
        if (Enabled(page.resource, page.probe))
            on.push_back(page.resource);
    return on;
}

// Any ID other than StonePage or WoodPage returns the wave-line page's record, so callers pass
// only the three floor page IDs.
const FloorPaving& FloorRecord(short page)
{
    FloorModelPanel& floor = FloorModelPanel::GetInstance();
    if (page == StonePage)
        return floor.StonePage().Record();
    if (page == WoodPage)
        return floor.WoodPage().Record();
    return floor.WaveLinePage().Record();
}

class SelectionDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test builds its own session from Model and runs the hub script below before any
        // selection.
        session = std::make_unique<driver::Session>(Model);
        // The hub shows the four palettes; each starts on a tab the selections will change.
        session->Run(R"([{"action": "menu", "menu": 32505},
                         {"action": "check", "dialog": "ZarvoMainPanel", "item": 2},
                         {"action": "check", "dialog": "ZarvoMainPanel", "item": 3},
                         {"action": "check", "dialog": "ZarvoMainPanel", "item": 4},
                         {"action": "check", "dialog": "ZarvoMainPanel", "item": 6},
                         {"action": "tab", "dialog": "FloorModelPanel", "item": 1, "tab": 3},
                         {"action": "tab", "dialog": "CeilingModelPanelMain", "item": 1, "tab": 2},
                         {"action": "tab", "dialog": "WallModelPanel", "item": 1, "tab": 2}])");
    }

    std::unique_ptr<driver::Session> session;
};

// A selected object: the page it switches on and the tab and height of its palette.
struct Recognised {
    const char* ref;
    short page;
    short palette;  // 0: the sweep controls of the other-tools tab
    short tab;
    short height;
};
// The heights are the palette panel heights expected after the tab switch. The three wall pages
// after paving share 560, so for them only the tab value tells the pages apart.
const Recognised Objects[] = {
    {"sweep", OtherPage, 0, 0, 0},
    {"stone", StonePage, FloorPalette, 1, 530},
    {"wood", WoodPage, FloorPalette, 2, 455},
    {"wave", WavePage, FloorPalette, 3, 180},
    {"ceiling", KMBPage, CeilingPalette, 1, 535},
    {"paving", PavingPage, WallPalette, 1, 670},
    {"panel", PanelPage, WallPalette, 2, 560},
    {"fabric", FabricPage, WallPalette, 3, 560},
    {"veneer", VeneerPage, WallPalette, 4, 560},
};

void ExpectLoaded(const Recognised& object)
{
    // The page check alone covers the sweep. The tab and height checks need a palette ID, which
    // the sweep's entry does not have.
    EXPECT_EQ(EnabledPages(), std::vector<short>{object.page}) << "only its page's object controls are on";
    if (object.palette == 0)
        return;
    // The tab control's value is the tab the loader chose. For example, it is 2 after the wood
    // floor is selected, whatever tab the palette was on before.
    EXPECT_EQ(Value(object.palette, 1), object.tab);
    EXPECT_EQ(dialogs::FindPanel(object.palette)->height, object.height);
}

}  // namespace

TEST_F(SelectionDispatch, EachObjectSwitchesOnItsOwnTabInThePlanAndInASection)
{
    for (const Recognised& object : Objects) {
        SCOPED_TRACE(object.ref);
        // Each object is selected by its model id alone, so it is also the last selected element.
        session->Select({std::string(object.ref)});
        ExpectLoaded(object);
        session->ClearSelection();
        // Clearing after each object also shows that an empty selection switches off the page the
        // object had just switched on.
        EXPECT_TRUE(EnabledPages().empty());
    }
    // With the section view open, SectionElement gives the element that "sec" shows for each
    // object. That element must load the same page, tab and height as the object does in the plan.
    session->OpenView("sec");
    for (const Recognised& object : Objects) {
        SCOPED_TRACE(std::string("section element of ") + object.ref);
        session->Select({session->SectionElement("sec", object.ref)});
        ExpectLoaded(object);
        session->ClearSelection();
    }
}

TEST_F(SelectionDispatch, EachRecordIsLoadedFieldByField)
{
    // Each check runs right after its object is selected, against the values Model gives that
    // object.
    const std::vector<std::pair<const char*, std::function<void()>>> records = {
        {"sweep",
         [] {
             EXPECT_EQ(Value(OtherPage, 5), 3.0);
             EXPECT_DOUBLE_EQ(Value(OtherPage, 6), 0.5) << "radians, as the angle edit holds them";
             EXPECT_DOUBLE_EQ(Value(OtherPage, 7), 0.02);
             EXPECT_EQ(Value(OtherPage, 8), 1.0);
             EXPECT_EQ(Value(OtherPage, 13), 0.0);
         }},
        {"stone",
         [] {
             const FloorPaving& r = FloorRecord(StonePage);
             EXPECT_EQ(r.kind, StoneKind);
             EXPECT_DOUBLE_EQ(r.length, 0.8);
             EXPECT_DOUBLE_EQ(r.thick, 0.03);
             EXPECT_DOUBLE_EQ(r.jointGap, 0.003);
             EXPECT_DOUBLE_EQ(r.staggerDistance, 0.4);
             EXPECT_DOUBLE_EQ(r.arcPrecision, 0.01);
             EXPECT_DOUBLE_EQ(r.setBackJoint, 0.05);
             EXPECT_EQ(r.customPanel, 2);
             // The model stores three names for the stone; only the last one survives.
             EXPECT_EQ(Texts(r.customPanelNames), std::vector<std::string>{"石材A"}) << "one-character names are none";
             EXPECT_TRUE(r.snap2D && r.elevationSimplified && r.customPanelOn && r.materialCross && r.unitSplitOff);
             EXPECT_DOUBLE_EQ(r.unitSplit, 0.2);
             // The stone's "break" of 3 arrives as the stagger count.
             EXPECT_EQ(r.staggerCount, 3);
             EXPECT_EQ(r.patternType, 2) << "type 8 is the tab's choice 2";
             // Counts beyond their arrays are cut to the arrays.
             EXPECT_EQ(r.baseLayerCount, 2);
             EXPECT_EQ(r.baseLayerThicknesses, (GS::Array<double>{0.03, 0.02}));
             // The stored material 7.8 arrives as 7; the value is truncated, not rounded.
             EXPECT_EQ(r.baseLayerMaterials, (GS::Array<int>{5, 7}));
             EXPECT_EQ(r.widthCount, 2);
             // Here the count (num_pj 2) is below the three stored widths, so the third width,
             // 0.45, is dropped.
             EXPECT_EQ(r.widths, (GS::Array<double>{0.6, 0.3}));
             // ZARVO_matNum is 5 over two stored materials, which gives 2.
             EXPECT_EQ(r.materialCount, 2);
             EXPECT_EQ(r.materials, (GS::Array<int>{3, 4}));
             EXPECT_DOUBLE_EQ(Value(StonePage, 10), 0.8) << "and the page shows it";
         }},
        {"wood",
         [] {
             const FloorPaving& r = FloorRecord(WoodPage);
             EXPECT_EQ(r.kind, WoodKind);
             EXPECT_DOUBLE_EQ(r.length, 0.9);
             EXPECT_DOUBLE_EQ(r.width, 0.12);
             EXPECT_DOUBLE_EQ(r.thick, 0.018);
             EXPECT_EQ(r.patternType, 2);
             EXPECT_EQ(r.material, 30);
             // The wood's "break" of 2 arrives as the stagger count.
             EXPECT_EQ(r.staggerCount, 2);
             // The wood stores ZARVO_SpacerNum -1.
             EXPECT_EQ(r.baseLayerCount, 0) << "a negative count gives no layers";
             EXPECT_TRUE(r.baseLayerThicknesses.IsEmpty() && r.baseLayerMaterials.IsEmpty());
             EXPECT_EQ(Texts(r.customPanelNames), std::vector<std::string>{"木地板一号"});
         }},
        {"wave",
         [] {
             const FloorPaving& r = FloorRecord(WavePage);
             EXPECT_EQ(r.kind, WaveLineKind);
             EXPECT_DOUBLE_EQ(r.waveLength, 0.5);
             EXPECT_DOUBLE_EQ(r.waveWidth, 0.2);
             EXPECT_DOUBLE_EQ(r.waveThick, 0.025);
             EXPECT_DOUBLE_EQ(r.waveGap, 0.004);
             // A negative direction is kept as it is stored.
             EXPECT_EQ(r.waveDirection, -1);
             EXPECT_EQ(r.waveMaterial, 7);
             EXPECT_EQ(r.waveCornerJoin, 1);
         }},
        {"ceiling",
         [] {
             const KMBCeiling& r = CeilingModelPanelMain::GetInstance().MineralWoolPage().Record();
             EXPECT_EQ(r.dd_type, 1) << "GDL value 0 is choice 1";
             // type_kmb is stored as 2 and expected as 3, one above the stored value, as with
             // dd_type.
             EXPECT_EQ(r.type_kmb, 3);
             EXPECT_EQ(r.czlg_type1, 2);
             EXPECT_DOUBLE_EQ(r.x_gap, 0.5);
             EXPECT_DOUBLE_EQ(r.res, 0.01);
             EXPECT_EQ(r.sw_panel, 0);
             EXPECT_EQ(r.hotspot_switch, 1);
             EXPECT_EQ(Texts(r.custom_panel_names), std::vector<std::string>{"矿棉板B"});
         }},
        {"paving",
         [] {
             const WallPavingSettings& r = WallModelPanel::GetInstance().PavingPage().Settings();
             EXPECT_DOUBLE_EQ(r.wall_length, 4.0);
             EXPECT_EQ(r.pingjie, 3) << "the U joint 5 is the tab's choice 3";
             EXPECT_EQ(r.left_jiao, 2) << "stored as 2 minus the value";
             // number_sp is 7, but only two heights are stored.
             EXPECT_EQ(r.H_dist, (GS::Array<double>{0.6, 0.8})) << "the row count is cut to the array";
             EXPECT_EQ(Texts(r.custom_panel_names), std::vector<std::string>{"铺装一"});
         }},
    };
    // Objects are selected one after another without clearing. Each Select names a single object,
    // so each check sees that object's load.
    for (const auto& [ref, check] : records) {
        SCOPED_TRACE(ref);
        session->Select({std::string(ref)});
        check();
    }
}

TEST_F(SelectionDispatch, OtherElementsAndAnEmptySelectionSwitchEveryTabOffAndKeepTheTabs)
{
    session->Select({"stone"});
    // This asserts the stone page is on first, so that the loop below tests switching off rather
    // than a page that was never on.
    ASSERT_EQ(EnabledPages(), std::vector<short>{StonePage});
    for (const char* other : {"tile", "wall", "slab"}) {
        SCOPED_TRACE(other);
        // Reselecting the stone each time starts every element in the loop from the stone page
        // being on.
        session->Select({"stone"});
        session->Select({std::string(other)});
        EXPECT_TRUE(EnabledPages().empty());
        // Tab 1 is the stone tab chosen by the first Select; an unknown element leaves it in
        // place.
        EXPECT_EQ(Value(FloorPalette, 1), 1.0) << "the selected tab stays";
    }
    session->Select({"sweep"});
    session->ClearSelection();
    EXPECT_TRUE(EnabledPages().empty());
    // The sweep stores myProfileIdx 3; after the clear, that value is still shown.
    EXPECT_EQ(Value(OtherPage, 5), 3.0) << "the sweep controls keep their values, greyed";

    // Of several selected elements the last one counts.
    session->Select({"wood", "wall", "wave"});
    // The last of the three, the wave line, decides the result. The wall before it does not switch
    // anything off.
    EXPECT_EQ(EnabledPages(), std::vector<short>{WavePage});

    // In a section, the section element of a wall leaves every tab as it was.
    session->OpenView("sec");
    session->Select({session->SectionElement("sec", "wave")});
    ASSERT_EQ(EnabledPages(), std::vector<short>{WavePage});
    session->Select({session->SectionElement("sec", "wall")});
    // This contrasts with the wall in the plan, which switched every page off above: the section
    // element of a wall changes nothing.
    EXPECT_EQ(EnabledPages(), std::vector<short>{WavePage});
}

TEST_F(SelectionDispatch, CollapsedPalettesKeepTheirHeightButTheWallPaletteTakesIt)
{
    // Checking item 2 of each palette collapses it before any object is selected.
    session->Run(R"([{"action": "check", "dialog": "FloorModelPanel", "item": 2, "checked": true},
                     {"action": "check", "dialog": "CeilingModelPanelMain", "item": 2, "checked": true},
                     {"action": "check", "dialog": "WallModelPanel", "item": 2, "checked": true}])");
    session->Select({"stone"});
    EXPECT_EQ(Value(FloorPalette, 1), 1.0);
    // The tab still switches and the record still loads, but a collapsed floor palette keeps its
    // collapsed height of 38.
    EXPECT_EQ(dialogs::FindPanel(FloorPalette)->height, 38);
    EXPECT_DOUBLE_EQ(FloorRecord(StonePage).length, 0.8);
    session->Select({"ceiling"});
    EXPECT_EQ(Value(CeilingPalette, 1), 1.0);
    EXPECT_EQ(dialogs::FindPanel(CeilingPalette)->height, 38);
    session->Select({"panel"});
    // The wall palette takes the panel page's height of 560 although its box was checked too.
    EXPECT_EQ(dialogs::FindPanel(WallPalette)->height, 560);
}

TEST(SelectionDispatchWithoutPalettes, TheFirstSelectionBuildsThePalettesHidden)
{
    // This test has no fixture, so no palette exists and the hub script has not run.
    driver::Session session(Model);
    // No palette has been built yet, so this selection reaches no loader.
    session.Select({"stone"});
    EXPECT_FALSE(dialogs::IsBuilt(FloorPalette)) << "no palette has installed the handler yet";
    // The other-tools palette, built without being shown, installs it.
    OtherModelPanel::GetInstance();
    session.Select({"sweep"});
    // The handler built all three palettes for the sweep selection but left them hidden.
    for (short palette : {FloorPalette, CeilingPalette, WallPalette}) {
        ASSERT_TRUE(dialogs::IsBuilt(palette)) << palette;
        EXPECT_FALSE(dialogs::FindPanel(palette)->visible) << palette;
    }
    EXPECT_TRUE(Enabled(OtherPage, 6));
    session.Select({"stone"});
    // A later selection loads into the hidden floor palette like a shown one.
    EXPECT_DOUBLE_EQ(FloorRecord(StonePage).length, 0.8);
}

// The loaders that run the object's parameter script run it once, after
// reading the object; the others run none.
TEST_F(SelectionDispatch, EachLoaderReadsTheObjectThenRunsItsParameterScriptOnce)
{
    const struct {
        const char* ref;
        bool runsScript;
    } loaders[] = {{"sweep", false}, {"stone", true},  {"wood", true},    {"wave", true},   {"ceiling", true},
                   {"paving", true}, {"panel", false}, {"fabric", false}, {"veneer", false}};
    for (const auto& loader : loaders) {
        SCOPED_TRACE(loader.ref);
        // Clearing first makes the following Select a real change, even when the previous
        // iteration selected another object.
        session->ClearSelection();
        // These baselines, taken before the selection, separate this selection's script runs and
        // parameter reads from earlier ones.
        const std::size_t runsBefore = session->ScriptRuns().size();
        const UInt64 countBefore = session->Host().ParamEventCount();
        session->Select({std::string(loader.ref)});
        const std::vector<headless::ScriptRun> runs = session->ScriptRuns();
        ASSERT_EQ(runs.size() - runsBefore, loader.runsScript ? 1u : 0u);
        if (!loader.runsScript)
            continue;
        // The only new run is the last entry, so it belongs to this selection.
        const headless::ScriptRun& run = runs.back();
        EXPECT_EQ(run.element, session->Guid(loader.ref));
        // lastParamsRead is compared both with the host's parameter event count taken before
        // Select and with the run's own number. The read must fall inside this selection and ahead
        // of the script run.
        EXPECT_GT(run.lastParamsRead, countBefore) << "the object's parameters were read during this selection";
        EXPECT_LT(run.lastParamsRead, run.number) << "before its script ran";
    }
}

// A switch of the wall paving stored as 0.5 loads as on; the sync keeps its
// own rule, which truncates three of them first (0.5 copies as off).
TEST(SelectionDispatchWallPaving, AHalfSwitchLoadsAsOnAndTheSyncTruncatesItsOwnThree)
{
    // "half" stores all four switches at 0.5. "target" stores three of them at 1 and leaves
    // top_profile_open unset.
    driver::Session session(R"({
      "layers": [{"index": 1, "name": "默认"}],
      "libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"],
      "suspend_groups": true,
      "elements": [
        {"type": "object", "id": "half", "part": "ZARVO_墙面铺装", "pos": [0, 0],
         "params": {"sp_profile_open": 0.5, "ss_profile_open": 0.5, "H_Bmat_cross": 0.5, "top_profile_open": 0.5}},
        {"type": "object", "id": "target", "part": "ZARVO_墙面铺装", "pos": [0, 2],
         "params": {"sp_profile_open": 1, "ss_profile_open": 1, "H_Bmat_cross": 1}}
      ]})");
    // Only the hub and the wall palette are opened, so the paving page is the one that loads.
    session.Run(R"([{"action": "menu", "menu": 32505}, {"action": "check", "dialog": "ZarvoMainPanel", "item": 2}])");
    session.Select({"half"});
    const WallPavingSettings& r = WallModelPanel::GetInstance().PavingPage().Settings();
    EXPECT_TRUE(r.sp_profile_open);
    EXPECT_TRUE(r.ss_profile_open);
    EXPECT_TRUE(r.H_Bmat_cross);
    EXPECT_TRUE(r.top_profile_open);
    // Each of these boxes must show 1 for the half-valued object, the same as the record.
    for (short box : {50, 55, 79, 88})
        EXPECT_EQ(Value(PavingPage, box), 1.0) << box;

    session.Select({"target"});
    // "half" is queued as the answer to the click that item 82 of the paving page starts while
    // "target" is selected.
    session.QueueClick("half");
    session.Run(R"([{"action": "click", "dialog": "HeaderTabPageSC", "item": 82}])");
    // All three switches stored as 0.5 in "half" are written to "target" as 0, replacing its 1.
    for (const char* name : {"sp_profile_open", "ss_profile_open", "H_Bmat_cross"})
        EXPECT_EQ(session.ParamReal("target", name), 0.0) << name;
    // top_profile_open, which is not among the three, ends at 1 in "target".
    EXPECT_EQ(session.ParamReal("target", "top_profile_open"), 1.0);
}
