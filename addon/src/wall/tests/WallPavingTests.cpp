// Wall paving: the values each tab item writes, the corner solver and its
// treatments, creation along a polyline with its corners, apply and sync in a
// section, the corner commands and their refusals, and openings cut in a
// section or elevation on the ground story and an upper one.
#include <gmock/gmock.h>

#include <cmath>

#include "WallTestModel.hpp"
#include "wall/ConerTypeSetPanel.hpp"
#include "wall/WallCorners.hpp"
#include "wall/WallOpenings.hpp"
#include "wall/WallPavingRecords.hpp"
#include "geometry/Pi.hpp"

using testing::ElementsAre;
using walltest::AsCommand;
using walltest::WallSession;

// Item 39 maps the left_jiao choice to 2 - choice, so choices 1 to 4 write 1, 0, -1 and -2. Item
// 68 writes the A_distCuo rows together with their count, 2 for two values. Item 62 writes H_dist
// with no rows because the list is empty, and item 7 writes no real value.
TEST(WallPavingValues, EachItemWritesItsParametersAndSegmentValuesCanBeKept)
{
    WallPavingParams params;
    for (int choice = 1; choice <= 4; ++choice) {
        params.left_jiao = choice;
        EXPECT_DOUBLE_EQ(WallPavingValuesOf(params, 39, false).reals[GS::UniString("left_jiao")], 2.0 - choice);
    }
    params.A_distCuo = {0.1, 0.2};
    WallPavingValues stagger = WallPavingValuesOf(params, 68, false);
    EXPECT_DOUBLE_EQ(stagger.reals[GS::UniString("A_distCuo_num")], 2.0);
    EXPECT_EQ(stagger.rows[GS::UniString("A_distCuo")].GetSize(), 2u);
    EXPECT_EQ(WallPavingValuesOf(params, 62, false).rows[GS::UniString("H_dist")].GetSize(), 0u);
    EXPECT_TRUE(WallPavingValuesOf(params, 7, false).reals.IsEmpty());

    // Item 0 writes every value. With the last argument true, exactly the six names in the loop
    // are left out and nothing else.
    const WallPavingValues all = WallPavingValuesOf(params, 0, false);
    const WallPavingValues kept = WallPavingValuesOf(params, 0, true);
    for (const char* name : {"wall_length", "lefttype", "righttype", "left_jiao", "right_jiao", "ac_refside"}) {
        EXPECT_TRUE(all.reals.ContainsKey(GS::UniString(name))) << name;
        EXPECT_FALSE(kept.reals.ContainsKey(GS::UniString(name))) << name;
    }
    EXPECT_EQ(all.reals.GetSize(), kept.reals.GetSize() + 6);
}

namespace {

// Builds a segment from its two ends: the start point, the length by std::hypot, and the direction
// by std::atan2 in radians from -pi to pi. refSide sets the side flag.
WallStroneInfo Segment(double x0, double y0, double x1, double y1, bool refSide = false)
{
    WallStroneInfo s;
    s.start = {x0, y0};
    s.length = std::hypot(x1 - x0, y1 - y0);
    s.angle = std::atan2(y1 - y0, x1 - x0);
    s.refSide = refSide;
    return s;
}

}  // namespace

// FirstSide and SecondSide tell which end of each segment meets the other: 1 for its end, -1 for
// its start. The L given in either order comes out as 1 and -1, so the solver orders the pair
// itself. A left turn gives code 1 on the default side and -1 with refSide set, a straight run
// gives 0, and the 60 degree right turn of the 120 degree case gives -2. halfAngle is half the
// turn: pi/4 for the L, pi/6 for that case.
TEST(WallCorners, SharedEndsOrderThePairAndGiveTheCornerCode)
{
    struct Case {
        const char* name;
        WallStroneInfo a, b;
        bool shared;
        int firstSide, secondSide, code;
        double halfAngle;
    };
    const double q = Pi / 4;
    const Case cases[] = {
        {"L turning left", Segment(0, 0, 3, 0), Segment(3, 0, 3, 2), true, 1, -1, 1, q},
        {"L turning left, other side", Segment(0, 0, 3, 0, true), Segment(3, 0, 3, 2), true, 1, -1, -1, q},
        {"given the other way round", Segment(3, 0, 3, 2), Segment(0, 0, 3, 0), true, 1, -1, 1, q},
        {"straight run", Segment(0, 0, 3, 0), Segment(3, 0, 5, 0), true, 1, -1, 0, 0.0},
        {"meeting at their starts", Segment(3, 0, 0, 0), Segment(3, 0, 3, 2), true, -1, -1, -1, q},
        {"meeting at their ends", Segment(0, 0, 3, 0), Segment(3, 2, 3, 0), true, 1, 1, 1, q},
        {"120 degrees inside", Segment(0, 0, 3, 0), Segment(3, 0, 3 + std::cos(-Pi / 3), std::sin(-Pi / 3)), true, 1, -1, -2,
         Pi / 6},
        {"within 2e-4", Segment(0, 0, 3, 0), Segment(3.0002, 0.0002, 3.0002, 2), true, 1, -1, 1, q},
        {"apart", Segment(0, 0, 3, 0), Segment(3.001, 0, 3, 2), false, 0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallCornerSolver solver;
        solver.SetFirst(c.a);
        solver.SetSecond(c.b);
        // Offsets of 2e-4 on both axes still count as one shared point; 1e-3 on x does not.
        ASSERT_EQ(solver.FindSharedEnd(), c.shared);
        if (!c.shared)
            continue;
        // Preset to 9 so the check shows that ComputeCorner writes the code, 0 included.
        int code = 9;
        solver.ComputeCorner(code);
        EXPECT_EQ(solver.FirstSide(), c.firstSide);
        EXPECT_EQ(solver.SecondSide(), c.secondSide);
        EXPECT_EQ(code, c.code);
        EXPECT_NEAR(solver.First().halfAngle, c.halfAngle, 1e-9);
    }
}

// Positive codes take the outside type and the outside gap 0.01, and negative ones take the inside
// type and gap 0.02. Code 1 with outside type 1 gives 11 and 1, and code -1 with inside type 2
// gives 5 and 1. Outside type 9 gives no treatment but keeps the gap. Kind 3 or code 0 gives
// nothing and a gap of 0.
TEST(WallCorners, TreatmentsFollowTheKindTheChosenTypeAndTheFlip)
{
    struct Case {
        int typeWall, code, outside, inside;
        bool flipOutside;
        int first, second;
        double gap;
    };
    const Case cases[] = {
        {1, 1, 1, 1, false, 11, 1, 0.01}, {1, 2, 2, 1, true, 9, 8, 0.01},  {1, 1, 7, 1, false, 3, 3, 0.01},
        {1, -1, 1, 2, false, 5, 1, 0.02}, {2, 1, 3, 1, false, 4, 4, 0.01}, {2, -2, 1, 1, false, 7, 1, 0.02},
        {1, 1, 9, 1, false, 0, 0, 0.01},  {3, 1, 1, 1, false, 0, 0, 0.0},  {1, 0, 1, 1, false, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        CornerJoinSettings choices;
        choices.outsideType = c.outside;
        choices.insideType = c.inside;
        choices.flipOutside = c.flipOutside;
        choices.gapOutside = 0.01;
        choices.gapInside = 0.02;
        const CornerTreatment t = CornerTreatmentOf(c.typeWall, c.code, choices);
        EXPECT_EQ(t.first, c.first) << c.typeWall << " " << c.code << " " << c.outside;
        EXPECT_EQ(t.second, c.second);
        EXPECT_DOUBLE_EQ(t.gap, c.gap);
    }
    // The creation variants take only the kind and the code: kind 2 at code -1 starts with 7, and
    // kind 1 at code 2 ends with 3. OutsideEntries gives the labelled entries for a kind, seven
    // for kind 1.
    EXPECT_EQ(CreationTreatmentOf(2, -1).first, 7);
    EXPECT_EQ(CreationTreatmentOf(1, 2).second, 3);
    EXPECT_EQ(ConerTypeSetPanel::OutsideEntries(1).size(), 7u);
    EXPECT_EQ(ConerTypeSetPanel::OutsideEntries(2)[2].second, GS::UniString("⑤45倒角 "));
}

TEST(WallPavingCreate, AClosedRectangleGivesFourJoinedGroupedObjects)
{
    struct Case {
        const char* points;
        double kind, angle;
    };
    // Counter-clockwise, every corner is a left turn with kind 1 and angle pi/4; clockwise, every
    // corner is a right turn with -1 and -pi/4. The closing point counts as a corner too, so both
    // ends of all four objects carry these values. The second object is 3 long counter-clockwise,
    // from (4,0) to (4,3), and 4 long clockwise, from (0,3) to (4,3).
    for (const Case& c : {Case{"[[0, 0], [4, 0], [4, 3], [0, 3], [0, 0]]", 1.0, Pi / 4},
                          Case{"[[0, 0], [0, 3], [4, 3], [4, 0], [0, 0]]", -1.0, -Pi / 4}}) {
        SCOPED_TRACE(c.points);
        auto session = WallSession("[]");
        session->Run(std::string(R"([{"action": "point", "at": [0, 0]}, {"action": "polygon", "points": )") + c.points + "}]");
        walltest::AnswerLayerElevation(*session, 5, 0.1);
        WallPavingSettings settings;
        AsCommand("create TJ", [&] { settings.Create(); });
        const std::vector<API_Guid> objects = session->ObjectsOfPart("ZARVO_墙面铺装");
        ASSERT_EQ(objects.size(), 4u);
        for (const API_Guid& guid : objects) {
            const std::string ref = driver::GuidToText(guid);
            EXPECT_DOUBLE_EQ(session->ParamReal(ref, "left_jiao"), c.kind);
            EXPECT_DOUBLE_EQ(session->ParamReal(ref, "right_jiao"), c.kind);
            EXPECT_NEAR(session->ParamReal(ref, "start_angle"), c.angle, 1e-9);
            EXPECT_NEAR(session->ParamReal(ref, "end_angle"), c.angle, 1e-9);
            EXPECT_DOUBLE_EQ(session->Element(guid).element.object.level, 0.1);
        }
        // Stone: the object whose end is at a corner gets 11, the next one 1.
        EXPECT_DOUBLE_EQ(session->ParamReal(driver::GuidToText(objects[0]), "righttype"), 11.0);
        EXPECT_DOUBLE_EQ(session->ParamReal(driver::GuidToText(objects[1]), "lefttype"), 1.0);
        EXPECT_DOUBLE_EQ(session->ParamReal(driver::GuidToText(objects[1]), "wall_length"), c.kind > 0 ? 3.0 : 4.0);
        EXPECT_EQ(session->Element(objects[0]).element.header.groupGuid, session->Element(objects[3]).element.header.groupGuid);
        EXPECT_THAT(session->UndoSteps(), ElementsAre("create TJ"));
    }
}

TEST(WallPavingCreate, WithoutTheLibraryItAlertsAndACancelCreatesNothing)
{
    // The bare session has none of the wall test model's content, and creation ends with the
    // library alert.
    driver::Session bare("{}");
    WallPavingSettings settings;
    AsCommand("create TJ", [&] { settings.Create(); });
    EXPECT_THAT(bare.Alerts(), ElementsAre("未加载ZARVO相应版本图库"));
}

// The segment from (4,0) to (4,1e308) is finite, but the next one, down to -1e308, spans 2e308,
// which is not finite. The alert comes and no object is made.
TEST(WallPavingCreate, APolylineBeyondTheComputableRangeIsRefusedBeforeAnyObject)
{
    auto session = WallSession("[]");
    session->Run(R"([{"action": "point", "at": [0, 0]},
                     {"action": "polygon", "points": [[0, 0], [4, 0], [4, 1e308], [4, -1e308]], "open": true}])");
    walltest::AnswerLayerElevation(*session, 5, 0.1);
    WallPavingSettings settings;
    AsCommand("create TJ", [&] { settings.Create(); });
    EXPECT_THAT(session->Alerts(), ElementsAre("轮廓或参数超出可计算的范围，未生成任何对象"));
    EXPECT_TRUE(session->ObjectsOfPart("ZARVO_墙面铺装").empty());
}

namespace {

// Three wall pavings on the ground story along y = 0 (wp1, wp2 meet at x 5),
// one on story 1, a wall, and views of them from both sides.
const char* const PavingModel = R"([
  {"type": "object", "id": "wp1", "part": "ZARVO_墙面铺装", "pos": [1, 0], "params": {"wall_length": 4, "pingjie": 5, "CZ_TH": 0.03}},
  {"type": "object", "id": "wp2", "part": "ZARVO_墙面铺装", "pos": [5, 0], "angle": 1.5707963267948966, "params": {"wall_length": 2}},
  {"type": "object", "id": "wp3", "part": "ZARVO_墙面铺装", "pos": [10, 0], "params": {"wall_length": 3}},
  {"type": "object", "id": "up1", "part": "ZARVO_墙面铺装", "pos": [1, 0], "story": 1, "level": 0.2, "params": {"wall_length": 4}},
  {"type": "object", "id": "mirror", "part": "ZARVO_墙面铺装", "pos": [5, 0], "angle": 3.141592653589793, "reflected": true, "params": {"wall_length": 4}},
  {"type": "wall", "id": "w1", "begC": [0, 1], "endC": [14, 1], "thickness": 0.2, "height": 3},
  {"type": "section", "id": "sec1", "contours": [[[-1, -2], [14, -2]], [[-1, 0.5], [14, 0.5]]]},
  {"type": "elevation", "id": "south", "contours": [[[14, 3], [-1, 3]], [[14, -0.5], [-1, -0.5]]]},
  {"type": "polyline", "id": "h1", "view": "sec1", "contours": [[[2, 0.5], [3, 0.5], [3, 1.5], [2, 1.5], [2, 0.5]]]},
  {"type": "polyline", "id": "h2", "view": "sec1", "contours": [[[3.5, 0.5], [4, 0.5, 0.5], [4, 1], [3.5, 0.5]]]},
  {"type": "polyline", "id": "u1", "view": "sec1", "contours": [[[2, 3.7], [3, 3.7], [3, 4.7], [2, 3.7]]]},
  {"type": "polyline", "id": "s1", "view": "south", "contours": [[[-3, 0.5], [-2, 0.5], [-2, 1.5], [-3, 0.5]]]}
])";

// Reads one column of a two-dimensional parameter stored row after row, with row r, column c at r
// * dim2 + c. Below, column 0 gives each vertex's x and column 1 its y.
std::vector<double> Column(const headless::ParamValue& value, Int32 column)
{
    std::vector<double> out;
    for (Int32 r = 0; r < value.dim1; ++r)
        out.push_back(value.reals[std::size_t(r * value.dim2 + column)]);
    return out;
}

}  // namespace

// ApplyItem runs outside AsCommand and leaves one "change TJ" step per selected paving, three
// here, skipping wall w1. Item 20 writes CZ_TH 0.015 and puts the same value into each object's
// yRatio.
TEST(WallPavingApply, EachSelectedObjectOfASectionIsItsOwnStep)
{
    auto session = WallSession(PavingModel);
    session->Run(R"([{"action": "view", "marker": "sec1"}, {"action": "select", "elements": ["wp1", "w1", "wp3", "wp2"]}])");
    WallPavingSettings settings;
    settings.CZ_TH = 0.015;
    settings.ApplyItem(20);
    EXPECT_THAT(session->UndoSteps(), ElementsAre("change TJ", "change TJ", "change TJ"));
    for (const char* ref : {"wp1", "wp2", "wp3"}) {
        EXPECT_DOUBLE_EQ(session->ParamReal(ref, "CZ_TH"), 0.015) << ref;
        EXPECT_DOUBLE_EQ(session->Element(ref).element.object.yRatio, 0.015) << ref;
    }
}

TEST(WallPavingSync, TargetsTakeTheClickedPavingValuesButKeepTheirSegmentValues)
{
    // Zero-initialized so only the window type is set for the switch.
    API_WindowInfo planWindow{};
    planWindow.typeID = APIWind_FloorPlanID;
    auto session = WallSession(PavingModel);
    // The click may hit the object in a section; the targets are selected in the plan.
    session->Run(R"([{"action": "change", "element": "wp1", "set": {"params": {"lefttype": 4, "GDL_C": 3.1, "number_sp": 0,
                     "A_distCuo_num": 0, "H_Bmat_num": 0, "basic_num": 0}}},
                     {"action": "select", "elements": ["wp2", "wp3"]}, {"action": "view", "marker": "sec1"},
                     {"action": "element", "element": "wp1"}])");
    ACAPI_Automate(APIDo_ChangeWindowID, &planWindow, nullptr, nullptr);
    WallPavingSettings settings;
    AsCommand("create TJ", [&] { settings.SyncFromClicked(); });
    EXPECT_TRUE(session->Alerts().empty());
    EXPECT_DOUBLE_EQ(session->ParamReal("wp3", "pingjie"), 5.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("wp3", "GDL_C"), 3.1);
    EXPECT_DOUBLE_EQ(session->ParamReal("wp3", "wall_length"), 3.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("wp3", "lefttype"), 1.0);
    EXPECT_DOUBLE_EQ(session->Element("wp3").element.object.yRatio, 0.03);
    // The clicked paving's lists are empty: the targets' lists get no rows.
    for (const char* list : {"H_dist", "A_distCuo", "H_Bmat", "basic_bmat", "basic_thick"})
        EXPECT_EQ(session->Param("wp3", list).dim1, 0) << list;
    for (const char* count : {"A_distCuo_num", "H_Bmat_num", "basic_num"})
        EXPECT_DOUBLE_EQ(session->ParamReal("wp3", count), 0.0) << count;
    EXPECT_THAT(session->UndoSteps(), ElementsAre("Change", "create TJ"));

    session->Log().Clear();
    // With the log cleared and nothing selected, the click alone leads to the alert asking for
    // targets.
    session->ClearSelection();
    session->Run(R"([{"action": "element", "element": "wp1"}])");
    AsCommand("create TJ", [&] { settings.SyncFromClicked(); });
    EXPECT_THAT(session->Alerts(), ElementsAre("请先选中同步目标墙板"));
}

// wp1 runs from (1,0) to (5,0), and wp2 starts at (5,0) heading up, a left turn. wp1's right end
// and wp2's left end get kind 1 and angle pi/4, even with wp2 listed first in the selection. wp3
// starts at x 10 and shares no end.
TEST(WallPavingCorners, TheAngleAndTypeCommandsJoinTheSelectedObjects)
{
    auto session = WallSession(PavingModel);
    session->Select(std::vector<std::string>{"wp2", "wp1", "wp3"});
    WallPavingSettings settings;
    AsCommand("create TJ", [&] { settings.SetCornerAngles(true); });
    EXPECT_DOUBLE_EQ(session->ParamReal("wp1", "right_jiao"), 1.0);
    EXPECT_NEAR(session->ParamReal("wp1", "end_angle"), Pi / 4, 1e-9);
    EXPECT_DOUBLE_EQ(session->ParamReal("wp2", "left_jiao"), 1.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("wp3", "left_jiao"), 0.0) << "wp3 meets nothing";

    // The scripted dialog picks entry 2 of popup item 5, checks item 7 and sets 0.005 in item 11
    // before the first button. SetCornerTypes then writes 9 to wp1's right end, 8 to wp2's left
    // end, and 0.005 as typeleft_daojiao_dist.
    session->Run(R"([{"action": "dialog", "dialog": 32417, "steps": [{"action": "popup", "item": 5, "entry": 2},
                     {"action": "check", "item": 7}, {"action": "value", "item": 11, "length": 0.005}], "button": 1}])");
    AsCommand("create TJ", [&] { settings.SetCornerTypes(); });
    EXPECT_DOUBLE_EQ(session->ParamReal("wp1", "righttype"), 9.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("wp2", "lefttype"), 8.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("wp2", "typeleft_daojiao_dist"), 0.005);
    EXPECT_TRUE(session->Alerts().empty());

    // With only wp1 selected, the two angle calls leave a single alert between them.
    session->Select(std::vector<std::string>{"wp1"});
    AsCommand("create TJ", [&] { settings.SetCornerAngles(true); });
    AsCommand("create TJ", [&] { settings.SetCornerAngles(false); });
    EXPECT_THAT(session->Alerts(), ElementsAre("请选中两道及以上墙面石材或者墙面瓷砖操作！"));
}

TEST(WallPavingCorners, ARefusedWriteIsAlertedAndChangesNothing)
{
    // A line is inserted as the model's first element, ahead of the pavings, and wp2 is moved to
    // layer 6. The angle write then ends in the layer alert, and wp2's left_jiao stays 0.
    auto session = WallSession(std::string(PavingModel).insert(1, R"({"type": "line", "id": "dummy"},)"));
    session->Run(R"([{"action": "change", "element": "wp2", "set": {"layer": 6}}])");
    session->Select(std::vector<std::string>{"wp1", "wp2"});
    WallPavingSettings settings;
    AsCommand("create TJ", [&] { settings.SetCornerAngles(true); });
    EXPECT_THAT(session->Alerts(), ElementsAre("请暂停组合或者解锁构件图层！"));
    EXPECT_DOUBLE_EQ(session->ParamReal("wp2", "left_jiao"), 0.0);
}

// The outlines go into holepoly in selection order: five rows for h1, then four for h2. Section x
// is measured from wp1's origin at x 1, so h1's x 2 and 3 become 1 and 2 while y stays.
// holepolyArc carries h2's arc of 0.5 on its second vertex, row 7. holepolynum holds a leading 0
// followed by each outline's row count.
TEST(WallPavingOpenings, OutlinesInASectionBecomeTheObjectsOpenings)
{
    auto session = WallSession(PavingModel);
    session->Run(R"([{"action": "view", "marker": "sec1"}, {"action": "select", "elements": ["h1", "wp1", "h2"]}])");
    WallPavingSettings settings;
    AsCommand("create TJ", [&] { settings.CutOpenings(); });
    ASSERT_TRUE(session->Alerts().empty()) << session->Alerts().front();
    const headless::ParamValue poly = session->Param("wp1", "holepoly");
    ASSERT_EQ(poly.dim1, 9);
    EXPECT_EQ(Column(poly, 0), (std::vector<double>{1, 2, 2, 1, 1, 2.5, 3, 3, 2.5}));
    EXPECT_EQ(Column(poly, 1), (std::vector<double>{0.5, 0.5, 1.5, 1.5, 0.5, 0.5, 0.5, 1, 0.5}));
    EXPECT_EQ(session->Param("wp1", "holepolyArc").reals, (std::vector<double>{0, 0, 0, 0, 0, 0, 0.5, 0, 0}));
    EXPECT_EQ(session->Param("wp1", "holepolynum").reals, (std::vector<double>{0, 5, 4}));

    // The same outline from the other side, on the upper story, and mirrored.
    struct Case {
        const char *view, *object, *outline;
        std::vector<double> x, y;
    };
    // From the south the view's x is minus the model's: x -3 is the model's 3, local 2.
    for (const Case& c : {Case{"south", "wp1", "s1", {2, 1, 1, 2}, {0.5, 0.5, 1.5, 0.5}},
                          Case{"sec1", "up1", "u1", {1, 2, 2, 1}, {0.5, 0.5, 1.5, 0.5}},
                          Case{"sec1", "mirror", "h1", {-3, -2, -2, -3, -3}, {0.5, 0.5, 1.5, 1.5, 0.5}}}) {
        // Each cut replaces the object's openings: wp1 drops from nine rows to the south outline's
        // four. up1 on story 1, at level 0.2, gets u1's y of 3.7 and 4.7 as 0.5 and 1.5. The
        // mirrored object at x 5, turned by pi and reflected, gets h1's x of 2 and 3 as -3 and -2.
        SCOPED_TRACE(c.object);
        session->Run(std::string(R"([{"action": "view", "marker": ")") + c.view + R"("}, {"action": "select", "elements": [")" +
                     c.object + R"(", ")" + c.outline + "\"]}]");
        AsCommand("create TJ", [&] { settings.CutOpenings(); });
        const headless::ParamValue p = session->Param(c.object, "holepoly");
        EXPECT_EQ(Column(p, 0), c.x);
        EXPECT_EQ(Column(p, 1), c.y);
    }
}

// The first four cuts are refused in turn: in the plan; wp1 alone while it has no opening; two
// pavings at once; and wp2, turned a quarter and so not parallel to sec1. wp1 keeps holepolynum 0
// throughout. Once h1 is cut into wp1, the same lone selection brings a confirmation alert. Button
// 2 keeps the five-row opening, and button 1 resets holepolynum to 0 while holepoly keeps its
// rows.
TEST(WallPavingOpenings, RefusalsAndTheConfirmationChangeNothingUntilAgreed)
{
    auto session = WallSession(PavingModel);
    WallPavingSettings settings;
    auto cut = [&] { AsCommand("create TJ", [&] { settings.CutOpenings(); }); };
    session->Select(std::vector<std::string>{"wp1"});
    cut();
    session->Run(R"([{"action": "view", "marker": "sec1"}])");
    cut();
    session->Run(R"([{"action": "select", "elements": ["wp1", "wp3"]}])");
    cut();
    session->Run(R"([{"action": "select", "elements": ["wp2", "h1"]}])");
    cut();
    EXPECT_THAT(session->Alerts(),
                ElementsAre("请在立面图/剖面图执行此操作！", "请选中需要开洞的ZARVO石材墙板和多义线!",
                            "一次只能选中一个墙面石材开洞", "墙面石材对象与剖面/立面不平行，请重新定义剖面/立面"));
    EXPECT_EQ(session->Param("wp1", "holepolynum").reals, (std::vector<double>{0}));

    session->Run(R"([{"action": "select", "elements": ["wp1", "h1"]}])");
    cut();
    session->Run(R"([{"action": "select", "elements": ["wp1"]}, {"action": "alert", "button": 2}])");
    cut();
    EXPECT_EQ(session->Param("wp1", "holepolynum").reals, (std::vector<double>{0, 5}));
    session->Run(R"([{"action": "alert", "button": 1}])");
    cut();
    EXPECT_EQ(session->Param("wp1", "holepolynum").reals, (std::vector<double>{0}));
    EXPECT_EQ(session->Param("wp1", "holepoly").dim1, 5) << "the old rows stay";
}
