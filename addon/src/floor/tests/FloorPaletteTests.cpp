// The floor palette through the driver: opened from the hub, its sizes by tab
// and collapse state, its pages' controls, and what the buttons and value
// controls do to the model.
#include "FloorFixture.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "floor/FloorValueChanges.hpp"
#include "geometry/Pi.hpp"

namespace floortest {
namespace {

class FloorPalette : public FloorPaletteRun {};

std::string ThreeZones()
{
    return ModelWith(Polygon("zone", "z1", {Rect(0, 0, 4, 3)}) + "," + Polygon("zone", "z2", {Rect(5, 0, 9, 3)}) + "," +
                     Polygon("zone", "z3", {Rect(10, 0, 14, 3)}) + "," + Polygon("slab", "slab", {Rect(0, 5, 4, 8)}) + "," +
                     Polygon("polyline", "open", {"[[20, 0], [22, 0], [22, 1]]"}) +
                     R"(, {"type": "object", "id": "marker", "part": "标准轴网标记", "pos": [30, 30]})");
}

TEST_F(FloorPalette, SizesByTabAndCollapseState)
{
    Open(ThreeZones());
    const short heights[] = {530, 455, 180};
    for (short tab = 1; tab <= 3; ++tab) {
        ASSERT_TRUE(dialogs::SelectTab(Palette, 1, tab));
        EXPECT_EQ(dialogs::FindPanel(Palette)->height, heights[tab - 1]) << tab;
    }
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 2));
    Run(R"({"action": "check", "dialog": 32409, "item": 2})");
    EXPECT_EQ(dialogs::FindPanel(Palette)->width, 415);
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 38);
    EXPECT_EQ(Item(Palette, 2).rect.left, 335);
    Run(R"({"action": "check", "dialog": 32409, "item": 2, "checked": false})");
    EXPECT_EQ(dialogs::FindPanel(Palette)->width, 410);
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 455);
    EXPECT_EQ(Item(Palette, 2).rect.left, 330);
    // The host's hiding collapses and locks the box; its end expands.
    Run(R"({"action": "palette_message", "palette": "FloorModelPanel", "message": 2})");
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 38);
    EXPECT_FALSE(Item(Palette, 2).enabled);
    Run(R"({"action": "palette_message", "palette": "FloorModelPanel", "message": 3})");
    EXPECT_EQ(dialogs::FindPanel(Palette)->height, 455);
    EXPECT_TRUE(Item(Palette, 2).enabled);
    EXPECT_EQ(Item(Palette, 2).value, 0.0);
    // Closing unchecks the hub's item and hides the palette.
    Run(R"({"action": "close", "dialog": 32409})");
    EXPECT_FALSE(dialogs::FindPanel(Palette)->visible);
    EXPECT_EQ(Item(32400, 4).value, 0.0);
}

TEST_F(FloorPalette, ObjectControlsStartDisabled)
{
    Open(ThreeZones());
    for (short item : {5, 6, 7, 10, 18, 26, 49, 53, 55})
        EXPECT_FALSE(Item(Stone, item).enabled) << item;
    for (short item : {2, 3, 4})
        EXPECT_TRUE(Item(Stone, item).enabled) << item;
    EXPECT_TRUE(Item(Wood, 39).enabled);
    EXPECT_FALSE(Item(Wood, 46).enabled);
    for (short item : {4, 6, 8, 10, 12, 14, 16})
        EXPECT_FALSE(Item(Wave, item).enabled) << item;
    EXPECT_TRUE(Item(Wave, 2).enabled);
    EXPECT_EQ(Item(Wood, 46).value, 24.0);
}

TEST_F(FloorPalette, AValueGoesIntoEverySelectedPavingOneStepEach)
{
    Open(ThreeZones());
    const std::vector<API_Guid> stones = Pave(Stone, {"z1", "z2"});
    ASSERT_EQ(stones.size(), 2u);
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 2));
    const std::vector<API_Guid> woods = Pave(Wood, {"z3"});
    ASSERT_EQ(woods.size(), 1u);
    session->Select(std::vector<API_Guid>{stones[0], stones[1], woods[0]});
    Panel().StonePage().EnableItems(true);
    Panel().WoodPage().EnableItems(true);
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 1));
    session->Log().Clear();
    Run(Action("value", Stone, 10, R"(, "length": 0.8)"));
    EXPECT_EQ(Steps("change Floor"), 3u);
    for (const API_Guid& p : {stones[0], stones[1], woods[0]})
        EXPECT_DOUBLE_EQ(Real(p, "length"), 0.8);
    // "瓷砖" on the stone page: type 8 in the stone pavings, the choice itself in the wood one.
    Run(Action("popup", Stone, 18, R"(, "entry": 2)"));
    EXPECT_EQ(Real(stones[0], "type"), 8.0);
    EXPECT_EQ(Real(woods[0], "type"), 2.0);
    // "人字" on the wood page: type 2 in the wood paving; "十字" takes the unit length away.
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 2));
    Run(Action("popup", Wood, 18, R"(, "entry": 2)"));  // from the selected wood paving's own choice 1
    Run(Action("popup", Wood, 18, R"(, "entry": 1)"));
    EXPECT_EQ(Real(woods[0], "type"), 1.0);
    EXPECT_EQ(Real(stones[0], "type"), 1.0 + 6.0);  // the stone pavings take the wood page's choice + 6
    Run(Action("popup", Wood, 18, R"(, "entry": 3)"));
    EXPECT_FALSE(Item(Wood, 10).enabled);
    Run(Action("popup", Wood, 18, R"(, "entry": 2)"));
    EXPECT_TRUE(Item(Wood, 10).enabled);
    // The wood page's unit width leaves the stone pavings' width combination alone.
    const std::vector<double> stoneWidths = Reals(stones[0], "ZARVO_Width");
    Run(Action("value", Wood, 26, R"(, "length": 0.2)"));
    EXPECT_DOUBLE_EQ(Real(woods[0], "width"), 0.2);
    EXPECT_EQ(Reals(stones[0], "ZARVO_Width"), stoneWidths);
    // The stagger count switches the stagger distance.
    Run(Action("value", Wood, 24, R"(, "int": 3)"));
    EXPECT_TRUE(Item(Wood, 16).enabled);
    Run(Action("value", Wood, 24, R"(, "int": 1)"));
    EXPECT_FALSE(Item(Wood, 16).enabled);
    Run(Action("value", Wood, 24, R"(, "int": 2)"));
    EXPECT_TRUE(Item(Wood, 16).enabled);
    EXPECT_EQ(Real(woods[0], "break"), 2.0);
    // The refresh button: a new number in the wood paving, nothing else anywhere.
    SetRefreshNumberSource([] { return 4242; });
    const auto stoneBefore = session->ParamsOf(stones[0]);
    Click(Wood, 44);
    EXPECT_EQ(Real(woods[0], "refreshCustom"), 4242.0);
    EXPECT_EQ(session->ParamsOf(stones[0]), stoneBefore);
}

TEST_F(FloorPalette, CombinationListsEditTheRecordAndApplyWithinTheirLimits)
{
    Open(ThreeZones());
    const std::vector<API_Guid> stones = Pave(Stone, {"z1"});
    // A paving with empty lists, which the selection loads into the page.
    session->Change(Ref(stones[0]), R"({"params": {"num_pj": 0, "ZARVO_matNum": 0, "ZARVO_SpacerNum": 0}})");
    session->Select(std::vector<API_Guid>{stones[0]});
    Panel().StonePage().EnableItems(true);
    FloorPaving& record = Panel().StonePage().Record();
    // Add on empty lists: the defaults.
    Click(Stone, 27);
    Click(Stone, 33);
    Click(Stone, 41);
    EXPECT_EQ(Item(Stone, 26).rows, (std::vector<std::vector<GS::UniString>>{{"1", "0.500"}}));
    EXPECT_EQ(record.materials, (GS::Array<int>{3}));
    EXPECT_EQ(Item(Stone, 40).rows, (std::vector<std::vector<GS::UniString>>{{"1", "砂浆", "0.100"}}));
    // A row edited in place, then added after with row 2 of 3 selected.
    Click(Stone, 27);
    Click(Stone, 27);
    Run(Action("row", Stone, 26, R"(, "row": 2)"));
    Run(Action("value", Stone, 25, R"(, "length": 0.3)"));
    Click(Stone, 27);
    EXPECT_EQ(record.widths, (GS::Array<double>{0.5, 0.3, 0.3, 0.5}));
    ASSERT_EQ(Item(Stone, 26).rows.size(), 4u);
    EXPECT_EQ(Item(Stone, 26).rows[3][0], GS::UniString("4"));
    // Apply writes the widths and their count.
    session->Log().Clear();
    Click(Stone, 30);
    ExpectNear(Reals(stones[0], "ZARVO_Width"), {0.5, 0.3, 0.3, 0.5, 0}, "widths");
    EXPECT_EQ(Real(stones[0], "num_pj"), 4.0);
    // 100 rows at most; 100 widths are not applied.
    while (Item(Stone, 26).rows.size() < 100)
        Click(Stone, 27);
    Click(Stone, 27);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"最大组合数为100，不能超过100"});
    EXPECT_EQ(record.widths.GetSize(), 100u);
    Click(Stone, 30);
    EXPECT_EQ(Real(stones[0], "num_pj"), 4.0);
    // A material list of one row cannot lose it.
    session->Log().Clear();
    Click(Stone, 34);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"无法删除，楼板至少需要一种材料"});
    // Material cross needs two materials.
    session->Log().Clear();
    Run(Action("check", Stone, 49, ""));
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"材料组合小于两种的时候不能开启材料交叉！"});
    EXPECT_EQ(Item(Stone, 49).value, 0.0);
    Click(Stone, 33);
    Click(Stone, 36);
    EXPECT_EQ(Real(stones[0], "ZARVO_matNum"), 2.0);
    Run(Action("check", Stone, 49, ""));
    EXPECT_EQ(Real(stones[0], "ZARVO_BMatCross"), 1.0);
    session->Log().Clear();
    Click(Stone, 34);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"无法删除，材料交叉状态下建筑材料组合不能少于两种"});
    EXPECT_EQ(record.materials.GetSize(), 2u);
    // The custom panel needs names.
    session->Log().Clear();
    Run(Action("check", Stone, 52, ""));
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"当前项目没有自定义的石材面板，请先自定义石材面板"});
    EXPECT_EQ(Item(Stone, 52).value, 0.0);
    EXPECT_EQ(Real(stones[0], "is_custom"), 0.0);
}

TEST_F(FloorPalette, ListRowsBeyondTheRecordAreNoRows)
{
    Open(ThreeZones());
    Panel().StonePage().EnableItems(true);
    Click(Stone, 27);
    Click(Stone, 27);
    // A loaded object replaces the record's lists and leaves the rows until "获取".
    Panel().StonePage().LoadParams(FloorPavingValues());
    Run(Action("row", Stone, 26, R"(, "row": 2)"));
    EXPECT_FALSE(Item(Stone, 25).visible);  // no editor on a row without an entry
    Click(Stone, 27);                       // appends to the record
    EXPECT_EQ(Panel().StonePage().Record().widths, (GS::Array<double>{0.5}));
    Click(Stone, 28);  // row 2 has no entry: the last one goes
    EXPECT_TRUE(Panel().StonePage().Record().widths.IsEmpty());
    Click(Stone, 29);
    EXPECT_TRUE(Item(Stone, 26).rows.empty());
}

TEST_F(FloorPalette, LoadingAPavingShowsItsValues)
{
    Open(ThreeZones());
    Panel().StonePage().EnableItems(true);
    FloorPavingValues values;
    values.length = 0.6;
    values.staggerDistance = 0.3;
    values.patternType = 2;
    values.customPanelOn = true;
    values.customPanelNames = {"面板A", "面板B"};
    values.customPanel = 2;
    values.widths = {0.3, 0.2};
    Panel().StonePage().LoadParams(values);
    EXPECT_DOUBLE_EQ(Item(Stone, 10).value, 0.6);
    EXPECT_DOUBLE_EQ(Item(Stone, 16).maxValue, 0.6);
    EXPECT_EQ(Item(Stone, 18).value, 2.0);
    EXPECT_EQ(Item(Stone, 53).entries, (std::vector<GS::UniString>{"面板A", "面板B"}));
    EXPECT_EQ(Item(Stone, 53).value, 2.0);
    EXPECT_TRUE(Item(Stone, 53).enabled);
    EXPECT_TRUE(Item(Stone, 26).rows.empty());  // the lists show it after "获取"
    Click(Stone, 29);
    EXPECT_EQ(Item(Stone, 26).rows, (std::vector<std::vector<GS::UniString>>{{"1", "0.300"}, {"2", "0.200"}}));
    // The wave-line page shows direction and corner join by their choices.
    FloorPavingValues wave;
    wave.waveDirection = -1;
    wave.waveCornerJoin = 1;
    Panel().WaveLinePage().LoadParams(wave);
    EXPECT_EQ(Item(Wave, 12).value, 1.0);
    EXPECT_EQ(Item(Wave, 16).value, 3.0);
}

TEST_F(FloorPalette, StartPointDirectionAndSyncFromTheButtons)
{
    Open(ThreeZones());
    const std::vector<API_Guid> stones = Pave(Stone, {"z1", "z2"});
    const API_Guid p = stones[0];
    Run(R"({"action": "change", "element": ")" + Ref(p) + R"(", "set": {"params": {"type": 3, "length": 0.6, "dist_gap": 0}}})");
    session->Select(std::vector<API_Guid>{p});
    Panel().StonePage().EnableItems(true);
    Panel().StonePage().Record().jointGap = 0.003;
    // Anchor 2 (top right) and a click 1.0 right of and 0.5 above the grid origin (0, 0).
    session->Run(R"([{"action": "dialog", "dialog": 32433, "steps": [{"action": "radio", "item": 4}], "button": 1},
                     {"action": "point", "at": [1.0, 0.5]}])");
    Click(Stone, 5);
    ExpectNear(Reals(p, "edge_"), {-0.2 + 0.003, -0.1 + 0.003, 4, 3}, "grid origin");
    // Cancelling the dialog changes nothing.
    session->Run(R"([{"action": "dialog", "dialog": 32433, "button": 2}])");
    Click(Stone, 5);
    ExpectNear(Reals(p, "edge_"), {-0.2 + 0.003, -0.1 + 0.003, 4, 3}, "after a cancel");

    // 90 degrees: the paving turns, its outline stays.
    session->Run(R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [0, 1]}])");
    Click(Stone, 6);
    EXPECT_NEAR(Object(p).angle, Pi / 2.0, 1e-12);
    EXPECT_EQ(Object(p).pos.x, 0.0);
    const std::vector<double> c = Reals(p, "polyCoords");
    EXPECT_NEAR(c[4], 0.0, 1e-9);  // (4, 0) turned by -90 degrees
    EXPECT_NEAR(c[5], -4.0, 1e-9);
    ExpectNear(Reals(p, "edge_"), {0, -4, 3, 0}, "box afresh");
    // The same direction again changes nothing.
    const auto turned = session->ParamsOf(p);
    session->Run(R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [0, 1]}])");
    Click(Stone, 6);
    for (const char* name : {"polyCoords", "edge_", "ZARVO__polyCoords"})
        ExpectNear(Reals(p, name), turned.at(name).reals, name);

    // Sync: the other paving takes the clicked one's widths and materials, keeps its contour.
    Run(R"({"action": "change", "element": ")" + Ref(stones[1]) +
        R"(", "set": {"params": {"num_pj": 2, "ZARVO_Width": [0.3, 0.2], "ZARVO_matNum": 3, "mat": [7, 8, 9], "length": 0.9}}})");
    session->Select(std::vector<API_Guid>{p});
    const std::vector<double> contour = Reals(p, "polyCoords");
    session->Log().Clear();
    session->QueueClick(Ref(stones[1]));
    Click(Stone, 7);
    EXPECT_EQ(Real(p, "num_pj"), 2.0);
    ExpectNear(Reals(p, "ZARVO_Width"), {0.3, 0.2, 0}, "widths");
    EXPECT_EQ(Real(p, "ZARVO_matNum"), 3.0);
    ExpectNear(Reals(p, "mat"), {7, 8, 9, 0}, "materials");
    EXPECT_DOUBLE_EQ(Real(p, "length"), 0.9);
    EXPECT_EQ(Reals(p, "polyCoords"), contour);
    EXPECT_EQ(session->Reports().back(), "选中的构件不是同一种类型");
    EXPECT_TRUE(session->Alerts().empty());
}

TEST_F(FloorPalette, CommandRefusals)
{
    Open(ThreeZones());
    const std::vector<API_Guid> stones = Pave(Stone, {"z1"});
    Panel().StonePage().EnableItems(true);
    struct Case {
        const char* what;
        std::vector<std::string> selection;
        std::string inputs;
        short button;
        std::vector<std::string> alerts;
    } cases[] = {
        {"start point, nothing selected", {}, R"([{"action": "dialog", "dialog": 32433, "button": 1}])", 5, {"没有选中元素"}},
        {"start point on a zone",
         {"z1"},
         R"([{"action": "dialog", "dialog": 32433, "button": 1}])",
         5,
         {"选中的元素不是指定GDL对象(石材/木地板/地砖)"}},
        {"direction on a zone", {"z1"}, "[]", 6, {"选中的元素不是指定GDL对象(石材/木地板/地砖)"}},
        {"sync, a click on nothing", {Ref(stones[0])}, R"([{"action": "element", "at": [50, 50]}])", 7, {"没有点击到元素"}},
        {"sync, a click on a zone", {Ref(stones[0])}, R"([{"action": "element", "element": "z2"}])", 7, {"没有点击到元素"}},
        {"sync, a click on another object",
         {Ref(stones[0])},
         R"([{"action": "element", "element": "marker"}])",
         7,
         {"点击的构件和选中的元素不是同一种GDL"}},
    };
    for (const Case& c : cases) {
        session->Log().Clear();
        session->Select(c.selection);
        // The commands' own refusals, behind the buttons the selection handler greys out.
        Panel().StonePage().EnableItems(true);
        const auto before = session->ParamsOf(stones[0]);
        session->Run(c.inputs);
        Click(Stone, c.button);
        EXPECT_EQ(session->Alerts(), c.alerts) << c.what;
        EXPECT_EQ(session->ParamsOf(stones[0]), before) << c.what;
    }
}

TEST_F(FloorPalette, SyncAcrossKindsAndSectionElements)
{
    Open(ThreeZones());
    const std::vector<API_Guid> stones = Pave(Stone, {"z1"});
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 2));
    const std::vector<API_Guid> woods = Pave(Wood, {"z2", "z3"});
    Panel().WoodPage().EnableItems(true);
    // A wood paving selected, a stone paving clicked: nothing changes.
    session->Select(std::vector<API_Guid>{woods[0]});
    session->Log().Clear();
    session->QueueClick(Ref(stones[0]));
    const auto before = session->ParamsOf(woods[0]);
    Click(Wood, 7);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"选中的构件不是同一种类型"});
    EXPECT_EQ(session->ParamsOf(woods[0]), before);
}

TEST_F(FloorPalette, WaveLineFromASelectedSlabAndItsValues)
{
    Open(ThreeZones());
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 3));
    session->Select(std::vector<std::string>{"slab", "open"});
    AnswerLayerElev(6, 0.1);
    Click(Wave, 2);
    std::vector<API_Guid> waves = Pavings(FloorPart::WaveLine);
    ASSERT_EQ(waves.size(), 1u);
    const API_Guid w = waves[0];
    EXPECT_EQ(session->UndoSteps().back(), "create TJ");
    EXPECT_EQ(Real(w, "numbersofpoint"), 4.0);
    EXPECT_EQ(Real(w, "closed"), 1.0);
    ExpectNear(Reals(w, "x"), {0, 0, 4, 4, 0, 0}, "x");
    ExpectNear(Reals(w, "y"), {0, 0, 0, 3, 3, 0}, "y");
    EXPECT_EQ(Object(w).pos.y, 5.0);
    EXPECT_EQ(session->Element(w).element.header.layer, 6);
    EXPECT_DOUBLE_EQ(Object(w).level, 0.1);
    EXPECT_DOUBLE_EQ(Real(w, "ZRV_length"), 0.6);  // the part's default
    // An open polyline drawn: its end vectors.
    session->ClearSelection();
    session->Run(
        R"([{"action": "point", "at": [30, 0]}, {"action": "polygon", "points": [[30, 0], [32, 0], [32, 1]], "open": true}])");
    AnswerLayerElev(6, 0.1);
    Click(Wave, 2);
    waves = Pavings(FloorPart::WaveLine);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(Real(waves[1], "closed"), 0.0);
    ExpectNear(Reals(waves[1], "x"), {0, 0, 2, 2, 2}, "open x");
    ExpectNear(Reals(waves[1], "start_vect"), {-0.1, 0, 0}, "start");
    ExpectNear(Reals(waves[1], "end_vect"), {0, 0.1, 0}, "end");
    // The page's values go into the selected wave line.
    session->Select(std::vector<API_Guid>{w});
    Panel().WaveLinePage().EnableItems(true);
    Run(Action("popup", Wave, 12, R"(, "entry": 2)"));
    Run(Action("popup", Wave, 16, R"(, "entry": 2)"));
    Run(Action("value", Wave, 4, R"(, "length": 0.8)"));
    EXPECT_EQ(Real(w, "ZRV_direction"), 1.0);
    EXPECT_EQ(Real(w, "dockType"), 0.0);
    EXPECT_DOUBLE_EQ(Real(w, "ZRV_length"), 0.8);
    EXPECT_DOUBLE_EQ(Reals(w, "Hotgg")[5], 0.8);
    Run(Action("popup", Wave, 12, R"(, "entry": 1)"));
    EXPECT_EQ(Real(w, "ZRV_direction"), -1.0);
}

TEST_F(FloorPalette, FloorKeelsCountedAndRefused)
{
    Open(ThreeZones());
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 2));
    auto answerKeels = [&](double spacing, bool ok = true) {
        headless::DialogAnswer answer;
        answer.resourceId = 32428;
        answer.actions = {[spacing] { headless::dialogs::SetReal(32428, 15, spacing); },
                          [] { headless::dialogs::SetUserControl(32428, 9, 5); }};
        answer.button = ok ? 1 : 2;
        session->Host().QueueDialog(answer);
    };
    // A 4 x 3 zone, spacing 0.4, a horizontal direction: 7 keels.
    session->Select(std::vector<std::string>{"z1"});
    answerKeels(0.4);
    session->Run(R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [1, 0]}])");
    Click(Wood, 39);
    std::vector<API_Guid> keels = Pavings(FloorPart::Keel);
    ASSERT_EQ(keels.size(), 1u);
    EXPECT_EQ(Real(keels[0], "numbers"), 7.0);
    EXPECT_EQ(Real(keels[0], "anglePoint"), 0.0);
    EXPECT_DOUBLE_EQ(Real(keels[0], "V_Dist"), 0.4);
    EXPECT_EQ(Real(keels[0], "nCoords"), 5.0);
    EXPECT_EQ(session->Element(keels[0]).element.header.layer, 5);
    EXPECT_DOUBLE_EQ(Panel().WoodPage().Record().keel.keelSpacing, 0.4);
    // Vertical: the last line on the edge gives no piece.
    answerKeels(0.4);
    session->Run(R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [0, 1]}])");
    Click(Wood, 39);
    keels = Pavings(FloorPart::Keel);
    ASSERT_EQ(keels.size(), 2u);
    EXPECT_EQ(Real(keels[1], "numbers"), 9.0);
    // A spacing of zero is refused; a cancelled dialog or line places nothing.
    session->Log().Clear();
    answerKeels(0.0);
    Click(Wood, 39);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"木龙骨间距必须大于零"});
    // So fine a spacing that the lines pass the bound of a million: refused.
    session->Log().Clear();
    answerKeels(1e-6);
    session->Run(R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [1, 0]}])");
    Click(Wood, 39);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"将生成超过1000000个对象，请加大间距或缩小范围，未生成任何对象"});
    answerKeels(0.4, false);
    Click(Wood, 39);
    answerKeels(0.4);
    Click(Wood, 39);  // no line answered: the input is cancelled
    EXPECT_EQ(Pavings(FloorPart::Keel).size(), 2u);
}

// The keel object carries its polygon whole: each array gets one row per
// vertex or end of the polygon, however many its part declares (1,000 rows
// of "coords", 100 of "pends").
TEST_F(FloorPalette, FloorKeelsKeepTheirWholePolygon)
{
    // A zone of 1,200 vertices on a circle of 5 m: 1,201 with the closing one.
    std::string circle;
    for (int k = 0; k < 1200; ++k) {
        const double a = 2.0 * Pi * k / 1200.0;
        circle += (k == 0 ? "[" : ",[") + Num(5.0 * std::cos(a)) + "," + Num(5.0 * std::sin(a)) + "]";
    }
    struct Case {
        const char* what;
        std::string zone;
        std::size_t vertices;
        std::vector<double> ends;
    };
    const Case cases[] = {
        {"1,200 vertices", "[" + circle + "]", 1201, {1201}},
        {"a 4 x 3 zone with a hole", Rect(0, 0, 4, 3) + "," + Rect(1, 1, 2, 2), 10, {5, 10}},
    };
    for (const Case& c : cases) {
        Open(ModelWith(R"({"type": "zone", "id": "z", "contours": [)" + c.zone + "]}"));
        ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 2));
        session->Select(std::vector<std::string>{"z"});
        headless::DialogAnswer answer;
        answer.resourceId = 32428;
        answer.actions = {[] { headless::dialogs::SetReal(32428, 15, 0.4); },
                          [] { headless::dialogs::SetUserControl(32428, 9, 5); }};
        session->Host().QueueDialog(answer);
        session->Run(R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [1, 0]}])");
        Click(Wood, 39);
        const std::vector<API_Guid> keels = Pavings(FloorPart::Keel);
        ASSERT_EQ(keels.size(), 1u) << c.what;
        EXPECT_TRUE(session->Alerts().empty()) << c.what;
        EXPECT_EQ(Real(keels[0], "nCoords"), double(c.vertices)) << c.what;
        const headless::ParamValue coords = Param(keels[0], "coords");
        EXPECT_EQ(coords.dim1, Int32(c.vertices)) << c.what;
        EXPECT_EQ(coords.dim2, 2) << c.what;
        ASSERT_EQ(coords.reals.size(), 2 * c.vertices) << c.what;
        // Each vertex relative to the first; the outline's closing repeat ends its first sub-contour.
        const API_Coord first = session->Element(keels[0]).element.object.pos;
        EXPECT_EQ(coords.reals[0], 0.0) << c.what;
        EXPECT_EQ(coords.reals[2 * (std::size_t(c.ends[0]) - 1)], 0.0) << c.what;
        EXPECT_EQ(coords.reals[2 * (std::size_t(c.ends[0]) - 1) + 1], 0.0) << c.what;
        EXPECT_NEAR(first.x + coords.reals[2], c.vertices == 1201 ? 5.0 * std::cos(2.0 * Pi / 1200.0) : 4.0, 1e-9) << c.what;
        EXPECT_EQ(Param(keels[0], "pends").dim1, Int32(c.ends.size())) << c.what;
        EXPECT_EQ(Reals(keels[0], "pends"), c.ends) << c.what;
        EXPECT_EQ(Param(keels[0], "arcAngle").dim1, Int32(c.vertices)) << c.what;
    }
}

// A writer whose data is larger than the paving's array either refuses it
// with an alert, the paving left as it was (the arrays a paving's part lays
// out at its declared size), or grows the array (the start point's four
// values): nothing is cut off.
TEST_F(FloorPalette, DataLargerThanAnArrayIsRefusedOrGrowsIt)
{
    struct Case {
        const char* what;
        std::string params;  // given to the paving first, as a model file gives them
        std::function<void(const API_Guid& paving, const API_Guid& other)> act;
        std::vector<std::string> alerts;
        std::function<void(const API_Guid& paving)> check;  // none: the paving is unchanged
    };
    std::string widths;
    for (int k = 0; k < 150; ++k)
        widths += (k == 0 ? "[" : ",") + Num(0.2 + 0.001 * k);
    widths += "]";
    const Case cases[] = {
        {"sync from a paving of 150 widths into one of 100",
         "",
         [&](const API_Guid& paving, const API_Guid& other) {
             Run(R"({"action": "change", "element": ")" + Ref(other) + R"(", "set": {"params": {"num_pj": 150, "ZARVO_Width": )" +
                 widths + "}}}");
             session->Select(std::vector<API_Guid>{paving});
             session->Log().Clear();
             session->QueueClick(Ref(other));
             Click(Stone, 7);
         },
         {"组合数超过构件的容量（100），该构件未改变", "选中的构件不是同一种类型"},
         nullptr},
        {"60 base layers applied on the stone page, which sets no limit, into 50",
         "",
         [this](const API_Guid&, const API_Guid&) {
             FloorPaving& record = Panel().StonePage().Record();
             while (record.baseLayerThicknesses.GetSize() < 60) {
                 record.baseLayerThicknesses.Push(0.01);
                 record.baseLayerMaterials.Push(5);
             }
             Click(Stone, HeaderTabPageFloorSC::BaseApply);
         },
         {"组合数超过构件的容量（50），该构件未改变"},
         nullptr},
        {"4 widths applied into a paving whose widths array holds 3",
         R"({"ZARVO_Width": [0.1, 0.2, 0.3]})",
         [this](const API_Guid&, const API_Guid&) {
             Panel().StonePage().Record().widths = GS::Array<double>{0.5, 0.4, 0.3, 0.2};
             Click(Stone, HeaderTabPageFloorSC::WidthApply);
         },
         {"组合数超过构件的容量（3），该构件未改变"},
         nullptr},
        {"a set-back outline of 5 vertices into arrays of 1",
         R"({"ZARVO__polyCoords": [[0, 0, 0, 0]], "ZARVO__angle": [0]})",
         [this](const API_Guid&, const API_Guid&) {
             Run(Action("value", Stone, HeaderTabPageFloorSC::SetBackJoint, R"(, "length": 0.01)"));
         },
         {TooManyPointsText},
         nullptr},
        {"the start point's four values into an edge of two",
         R"({"edge_": [7, 8]})",
         [this](const API_Guid&, const API_Guid&) {
             session->Run(R"([{"action": "dialog", "dialog": 32433, "button": 1}, {"action": "point", "at": [1.0, 0.5]}])");
             Click(Stone, HeaderTabPageFloorSC::StartPoint);
         },
         {},
         [this](const API_Guid& paving) {
             EXPECT_EQ(Param(paving, "edge_").dim1, 4);
             EXPECT_EQ(Reals(paving, "edge_").size(), 4u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(ThreeZones());
        const std::vector<API_Guid> stones = Pave(Stone, {"z1", "z2"});
        ASSERT_EQ(stones.size(), 2u);
        if (!c.params.empty())
            Run(R"({"action": "change", "element": ")" + Ref(stones[0]) + R"(", "set": {"params": )" + c.params + "}}");
        session->Select(std::vector<API_Guid>{stones[0]});
        Panel().StonePage().EnableItems(true);
        session->Log().Clear();
        const auto before = session->ParamsOf(stones[0]);
        c.act(stones[0], stones[1]);
        EXPECT_EQ(session->Alerts(), c.alerts);
        if (c.check) {
            c.check(stones[0]);
        } else {
            EXPECT_EQ(session->ParamsOf(stones[0]), before);
        }
    }
}

// The wave line's path is refused beyond the part's arrays: 998 points of an
// open path fill its 1,000 slots with the first and the closing one.
TEST_F(FloorPalette, AWaveLinePathBeyondThePartsArraysIsRefused)
{
    std::string path;
    for (int k = 0; k < 999; ++k)
        path += (k == 0 ? "[" : ",[") + Num(0.01 * k) + "," + Num(k % 2 == 0 ? 0.0 : 0.01) + "]";
    Open(ModelWith(R"({"type": "polyline", "id": "path", "contours": [[)" + path + "]]}"));
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 3));
    session->Select(std::vector<std::string>{"path"});
    AnswerLayerElev(4, 0);
    Click(Wave, HeaderTabPageFloorWaveLine::Create);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"波打线路径点数超过构件的容量（998），请先优化轮廓线"});
    EXPECT_TRUE(Pavings(FloorPart::WaveLine).empty());
}

TEST_F(FloorPalette, CustomPanelsSavedAndManaged)
{
    Open(ThreeZones());
    Panel().StonePage().EnableItems(true);
    // "瓷砖 " in the kind alert: a tile panel under "FloorTilesPanel".
    session->Host().QueueLibPartSaveAnswer(std::string("D:\\面板\\瓷砖A.gsm"));
    session->QueueAlertAnswer(2);
    Click(Stone, 8);
    const headless::LibraryPart* tile = session->Host().FindPartByName(GS::UniString("瓷砖A"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->parentUnID, session->Host().FindPartByName(GS::UniString("FloorTilesPanel"))->ownUnID);
    // "退出 " makes nothing.
    const std::size_t parts = session->Host().LibraryParts().size();
    session->QueueAlertAnswer(3);
    Click(Stone, 8);
    EXPECT_EQ(session->Host().LibraryParts().size(), parts);
    // A name without an extension keeps its whole name.
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 2));
    session->Host().QueueLibPartSaveAnswer(std::string("D:\\面板\\木地板1"));
    Click(Wood, 8);
    ASSERT_NE(session->Host().FindPartByName(GS::UniString("木地板1")), nullptr) << ::testing::PrintToString(session->Alerts());
    // The wood page's management dialog with nothing removed rewrites nothing.
    Panel().WoodPage().EnableItems(true);
    const std::string before =
        session->Host().FindPartByName(GS::UniString("FloorMDBPanel"))->sections.at(GS_FOURCC('3', 'D', 'S', 'C'));
    session->Run(R"([{"action": "dialog", "dialog": 32432, "button": 1}])");
    Click(Wood, 38);
    EXPECT_EQ(session->Host().FindPartByName(GS::UniString("FloorMDBPanel"))->sections.at(GS_FOURCC('3', 'D', 'S', 'C')), before);
    EXPECT_NE(before.find("木地板1"), std::string::npos);
}

TEST_F(FloorPalette, ACustomPanelThatCannotBeCreatedIsNamedAndLeavesTheDispatcherAsItWas)
{
    Open(ThreeZones());
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 2));
    const headless::LibraryPart* dispatcher = session->Host().FindPartByName(GS::UniString("FloorMDBPanel"));
    const std::string dispatcherId = dispatcher->ownUnID;
    const std::string script = dispatcher->sections.at(GS_FOURCC('3', 'D', 'S', 'C'));
    // A file where the project's embedded library would be.
    const std::filesystem::path embedded = session->Host().MapPath("Embedded Library");
    std::filesystem::remove_all(embedded);
    std::ofstream(embedded) << "";
    session->Host().QueueLibPartSaveAnswer(std::string("D:\\面板\\木地板2.gsm"));
    Click(Wood, 8);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"自定义面板“木地板2”未保存，无法创建构件：APIERR_GENERAL"});
    for (const headless::LibraryPart& part : session->Host().LibraryParts()) {
        EXPECT_NE(part.parentUnID, dispatcherId) << part.name.ToUtf8();
    }
    EXPECT_EQ(session->Host().FindPartByName(GS::UniString("FloorMDBPanel"))->sections.at(GS_FOURCC('3', 'D', 'S', 'C')), script);
}

// The save's last step fails too: a dispatcher whose password is not the
// library's keeps its scripts, and the alert names the panel, the dispatcher
// and the failure.
TEST_F(FloorPalette, ACustomPanelWhoseDispatcherCannotBeRewrittenIsNamed)
{
    Open(ThreeZones());
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 2));
    headless::LibraryPart& dispatcher =
        session->Host().LibraryParts()[std::size_t(session->Host().FindPartByName(GS::UniString("FloorMDBPanel"))->index - 1)];
    dispatcher.password += "0";
    const std::string script = dispatcher.sections.at(GS_FOURCC('3', 'D', 'S', 'C'));
    session->Host().QueueLibPartSaveAnswer(std::string("D:\\面板\\木地板3.gsm"));
    Click(Wood, 8);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"自定义面板“木地板3”已创建，但无法更新父构件“FloorMDBPanel”的脚本，"
                                                          "该面板尚不能使用：APIERR_NOACCESSRIGHT"});
    const headless::LibraryPart* panel = session->Host().FindPartByName(GS::UniString("木地板3"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentUnID, session->Host().FindPartByName(GS::UniString("FloorMDBPanel"))->ownUnID);
    EXPECT_EQ(session->Host().FindPartByName(GS::UniString("FloorMDBPanel"))->sections.at(GS_FOURCC('3', 'D', 'S', 'C')), script);
}

}  // namespace
}  // namespace floortest
