// Wall panels, fabric and wood veneer: the joint codes along a polyline, the
// placement of one panel per segment, the write of one tab item or of all, the
// apply to the selection (section elements standing for their panels) and
// the sync from a clicked panel.
#include <gmock/gmock.h>

#include <cmath>

#include "WallTestModel.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/PanelJoints.hpp"
#include "geometry/Pi.hpp"

using testing::ElementsAre;
using walltest::AsCommand;
using walltest::WallSession;

namespace {

// One segment's joint codes at its start and its end; the equality operator lets EXPECT_EQ compare
// whole vectors of pairs element by element.
struct CodePair {
    short start, end;
    bool operator==(const CodePair& o) const { return start == o.start && end == o.end; }
};

// Runs the points through PanelSegmentsAlongPolyline with the family's joint codes and keeps only
// each segment's start and end code, in segment order, so a case can be written as a plain list of
// pairs; a single point yields no segment and so an empty list.
std::vector<CodePair> Codes(const PanelFamily& family, std::initializer_list<API_Coord> points)
{
    std::vector<CodePair> codes;
    for (const PanelSegment& s : PanelSegmentsAlongPolyline(GS::Array<API_Coord>(points), JointCodesOf(family)))
        codes.push_back({s.startCode, s.endCode});
    return codes;
}

}  // namespace

// Both the segment that ends at an inner vertex and the one that starts there take the same code.
// For the wall family that code is 1 on a left turn, 3 on a right turn and 2 when the segments are
// collinear, and the polyline's free ends stay 2. Fabric gives -1 on its right turn and veneer
// gives 1 on its left turn, with 0 at their free ends. The 91 degree case turns from direction 0
// to 91 degrees and still counts as flush.
TEST(PanelJoints, CodesFollowTheTurnAtEachInnerVertex)
{
    struct Case {
        const char* name;
        const PanelFamily& family;
        std::initializer_list<API_Coord> points;
        std::vector<CodePair> codes;
    };
    // The rectangle is drawn counter-clockwise, so its three inner vertices are left turns with
    // code 1. Its first and last point coincide but stay flush at 2. In the repeated-point case
    // the zero-length middle segment is still a segment, and every code is 2.
    const Case cases[] = {
        {"collinear", WallPanelFamily, {{0, 0}, {1, 0}, {2, 0}}, {{2, 2}, {2, 2}}},
        {"left turn, outside corner", WallPanelFamily, {{0, 0}, {3, 0}, {3, 2}}, {{2, 1}, {1, 2}}},
        {"right turn, inside corner", WallPanelFamily, {{3, 2}, {3, 0}, {0, 0}}, {{2, 3}, {3, 2}}},
        {"91 degrees is flush",
         WallPanelFamily,
         {{0, 0}, {3, 0}, {3 - 2 * std::sin(Pi / 180), 2 * std::cos(Pi / 180)}},
         {{2, 2}, {2, 2}}},
        {"fabric right turn", FabricFamily, {{3, 2}, {3, 0}, {0, 0}}, {{0, -1}, {-1, 0}}},
        {"veneer left turn", VeneerFamily, {{0, 0}, {3, 0}, {3, 2}}, {{0, 1}, {1, 0}}},
        {"closed rectangle: the ends stay flush",
         WallPanelFamily,
         {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}},
         {{2, 1}, {1, 1}, {1, 1}, {1, 2}}},
        {"repeated point", WallPanelFamily, {{0, 0}, {2, 0}, {2, 0}, {2, 1}}, {{2, 2}, {2, 2}, {2, 2}}},
        {"a single point", WallPanelFamily, {{1, 1}}, {}},
    };
    for (const Case& c : cases) {
        // All cases share one EXPECT, so the trace puts the failing case's name into the message.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Codes(c.family, c.points), c.codes);
    }
    // The turned code for the other side: the wall family maps 1 to 3 and keeps flush 2, and
    // fabric's -1 becomes 1.
    EXPECT_EQ(TurnedJointCode(WallPanelFamily, 1), 3);
    EXPECT_EQ(TurnedJointCode(WallPanelFamily, 2), 2);
    EXPECT_EQ(TurnedJointCode(FabricFamily, -1), 1);
}

// The scripted click and open polyline (0,0)-(3,0)-(3,2) feed the placement, and
// AnswerLayerElevation answers its dialog with layer 5 and elevation 0.3. Each segment becomes one
// panel: the first is 3 long at angle 0, and the second is 2 long, turned a quarter and placed at
// the corner (3,0). The left turn puts 1 on both sides of the corner while the free ends keep 2.
// Both panels share one group, the answered layer stays in the settings, and the placement is a
// single undo step.
TEST(PanelPlacement, AnLDrawnInThePlanGivesTwoGroupedPanelsWithTheirCorner)
{
    auto session = WallSession("[]");
    session->Run(
        R"([{"action": "point", "at": [0, 0]}, {"action": "polygon", "points": [[0, 0], [3, 0], [3, 2]], "open": true}])");
    walltest::AnswerLayerElevation(*session, 5, 0.3);
    HuqiangbanSettings settings;
    ASSERT_EQ(AsCommand("create slab", [&] { CreateHuqiangbanAlongPolyline(settings); }), NoError);

    const std::vector<API_Guid> panels = session->ObjectsOfPart("ZARVO_护墙板");
    ASSERT_EQ(panels.size(), 2u);
    const API_ObjectType& first = session->Element(panels[0]).element.object;
    const API_ObjectType& second = session->Element(panels[1]).element.object;
    EXPECT_DOUBLE_EQ(first.xRatio, 3.0);
    EXPECT_DOUBLE_EQ(second.xRatio, 2.0);
    EXPECT_NEAR(second.angle, Pi / 2, 1e-9);
    EXPECT_EQ(second.pos, (API_Coord{3, 0}));
    EXPECT_DOUBLE_EQ(first.level, 0.3);
    EXPECT_EQ(session->Element(panels[0]).element.header.layer, 5);
    // These objects have no id from a model script, so their guid is turned into the text
    // reference that Param takes.
    EXPECT_DOUBLE_EQ(session->Param(driver::GuidToText(panels[0]), "end_TYPE").real, 1.0);
    EXPECT_DOUBLE_EQ(session->Param(driver::GuidToText(panels[1]), "start_TYPE").real, 1.0);
    EXPECT_DOUBLE_EQ(session->Param(driver::GuidToText(panels[1]), "end_TYPE").real, 2.0);
    EXPECT_DOUBLE_EQ(session->Param(driver::GuidToText(panels[0]), "basic_space").real, 0.04);
    EXPECT_DOUBLE_EQ(session->Param(driver::GuidToText(panels[1]), "A").real, 2.0);
    EXPECT_FALSE(IsNullGuid(session->Element(panels[0]).element.header.groupGuid));
    EXPECT_EQ(session->Element(panels[0]).element.header.groupGuid, session->Element(panels[1]).element.header.groupGuid);
    EXPECT_EQ(settings.layerElev.layer, 5);
    EXPECT_EQ(settings.layerElev.title, GS::UniString("设置墙板标高/图层"));
    EXPECT_THAT(session->UndoSteps(), ElementsAre("create slab"));
}

// The same right-turning polyline is placed twice: once with the tool defaults as they come, and
// once after the lambda below sets "ac_refside" to 1 in them. The first pair gets fabric's
// right-turn code -1 at the corner and a joint distance of -0.025. The new pair, at indices 2 and
// 3, gets 1 and +0.025, so placement turns codes and distances by the side read from the tool
// defaults.
TEST(PanelPlacement, TheToolsFlippedDefaultsTurnTheCodesAndFabricWritesItsJointDistances)
{
    auto session = WallSession("[]");
    // The object tool holds the fabric panel with "ac_refside" on.
    session->Run(
        R"([{"action": "point", "at": [3, 2]}, {"action": "polygon", "points": [[3, 2], [3, 0], [0, 0]], "open": true}])");
    walltest::AnswerLayerElevation(*session, 1, 0.0);
    MenbuSettings fabric;
    ASSERT_EQ(AsCommand("create slab", [&] { CreateMenbuAlongPolyline(fabric); }), NoError);
    std::vector<API_Guid> panels = session->ObjectsOfPart("ZARVO_扪布");
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_DOUBLE_EQ(session->Param(driver::GuidToText(panels[0]), "end_jiao").real, -1.0);
    EXPECT_DOUBLE_EQ(session->Param(driver::GuidToText(panels[0]), "end_jiao_dist").real, -0.025);
    EXPECT_DOUBLE_EQ(session->Param(driver::GuidToText(panels[1]), "start_jiao").real, -1.0);

    ASSERT_EQ(AsCommand("defaults",
                        [] {
                            API_Element defaults;
                            API_ElementMemo memo;
                            // Both are zeroed and only typeID is set, so GetDefaults fetches the
                            // object tool's defaults and fills the memo's parameter list.
                            BNZeroMemory(defaults);
                            BNZeroMemory(memo);
                            defaults.header.typeID = API_ObjectID;
                            ACAPI_Element_GetDefaults(&defaults, &memo);
                            // Walks the parameter handle by its typed count and changes only the
                            // entry named ac_refside; the other parameters go back as they were.
                            for (Int32 i = 0; i < Int32(BMTypedCount(memo.params)); ++i)
                                if (GS::UniString((*memo.params)[i].name) == GS::UniString("ac_refside"))
                                    (*memo.params)[i].value.real = 1.0;
                            API_Element mask;
                            // With the mask cleared, no field of the element itself is flagged for
                            // change alongside the edited memo.
                            ACAPI_ELEMENT_MASK_CLEAR(mask);
                            ACAPI_Element_ChangeDefaults(&defaults, &memo, &mask);
                            ACAPI_DisposeElemMemoHdls(&memo);
                        }),
              NoError);
    session->Run(
        R"([{"action": "point", "at": [3, 2]}, {"action": "polygon", "points": [[3, 2], [3, 0], [0, 0]], "open": true}])");
    walltest::AnswerLayerElevation(*session, 1, 0.0);
    ASSERT_EQ(AsCommand("create slab", [&] { CreateMenbuAlongPolyline(fabric); }), NoError);
    panels = session->ObjectsOfPart("ZARVO_扪布");
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_DOUBLE_EQ(session->Param(driver::GuidToText(panels[2]), "end_jiao").real, 1.0);
    EXPECT_DOUBLE_EQ(session->Param(driver::GuidToText(panels[2]), "end_jiao_dist").real, 0.025);
}

// Two ways to stop. QueueCancel cancels the first command's input, and in the second run the
// polyline is followed by dialog 32422 answered with button 2. Neither run places a panel, and the
// settings keep layer 5 and their title.
TEST(PanelPlacement, ACancelledPolylineOrDialogPlacesNothing)
{
    auto session = WallSession("[]");
    HuqiangbanSettings settings;
    session->QueueCancel();
    AsCommand("create slab", [&] { CreateHuqiangbanAlongPolyline(settings); });
    session->Run(R"([{"action": "point", "at": [0, 0]}, {"action": "polygon", "points": [[0, 0], [3, 0]], "open": true},
                     {"action": "dialog", "dialog": 32422, "button": 2}])");
    AsCommand("create slab", [&] { CreateHuqiangbanAlongPolyline(settings); });
    EXPECT_TRUE(session->ObjectsOfPart("ZARVO_护墙板").empty());
    EXPECT_EQ(settings.layerElev.title, GS::UniString("设置墙板标高/图层"));
    EXPECT_EQ(settings.layerElev.layer, 5);
}

// The first segment runs from -1e308 to 1e308, so its length of 2e308 is not finite. The alert
// comes and no panel is made, not even for the finite second segment, so the check covers the
// whole polyline before any placement.
TEST(PanelPlacement, APolylineBeyondTheComputableRangeIsRefusedBeforeAnyPanel)
{
    auto session = WallSession("[]");
    HuqiangbanSettings settings;
    // Its first segment is longer than a double holds.
    session->Run(R"([{"action": "point", "at": [0, 0]},
                     {"action": "polygon", "points": [[-1e308, 0], [1e308, 0], [1e308, 3]], "open": true}])");
    walltest::AnswerLayerElevation(*session, 5, 0.0);
    AsCommand("create slab", [&] { CreateHuqiangbanAlongPolyline(settings); });
    EXPECT_THAT(session->Alerts(), ElementsAre("轮廓或参数超出可计算的范围，未生成任何对象"));
    EXPECT_TRUE(session->ObjectsOfPart("ZARVO_护墙板").empty());
}

namespace {

// Two wall panels p1, p2 along y = 0 and a slab; a section looking north at them.
const char* const PanelsInAnElevation = R"([
  {"type": "object", "id": "p1", "part": "ZARVO_护墙板", "pos": [0, 0], "xRatio": 3,
   "params": {"A": 3, "start_TYPE": 1, "end_TYPE": 2, "ac_refside": false, "number_down": 2, "X1": [0.1, 0.2, 0.3, 0.4, 0.5], "X1_A": [1, 2, 3, 4, 5]}},
  {"type": "object", "id": "p2", "part": "ZARVO_护墙板", "pos": [3, 0], "xRatio": 2, "params": {"A": 2, "start_TYPE": 3, "end_TYPE": 2, "ac_refside": true}},
  {"type": "object", "id": "f1", "part": "ZARVO_扪布", "pos": [6, 0], "params": {"start_jiao": 1, "start_jiao_dist": 0.025}},
  {"type": "object", "id": "v1", "part": "ZARVO_木饰面", "pos": [8, 0]},
  {"type": "slab", "id": "s1", "contours": [[[0, -1], [1, -1], [1, -2]]]},
  {"type": "elevation", "id": "el1", "contours": [[[-1, -2], [10, -2]], [[-1, 3], [10, 3]]]}
])";

}  // namespace

// Item 31 writes th into both wall panels and nothing into fabric f1 or slab s1. It leaves p1's h
// at 0.1 although settings.h is 0.5.
TEST(PanelWrite, OneItemGoesIntoTheSelectedPanelsOnly)
{
    auto session = WallSession(PanelsInAnElevation);
    session->Select(std::vector<std::string>{"p1", "p2", "s1", "f1"});
    HuqiangbanSettings settings;
    settings.th = 0.018;
    settings.h = 0.5;
    ASSERT_EQ(AsCommand("create slab", [&] { ApplyHuqiangbanToSelection(settings, 31, false); }), NoError);
    EXPECT_DOUBLE_EQ(session->ParamReal("p1", "th"), 0.018);
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "th"), 0.018);
    EXPECT_DOUBLE_EQ(session->ParamReal("p1", "h"), 0.1) << "only the changed item";
    EXPECT_FALSE(session->ParamsOf("f1").count("th"));

    // Item 36 turns the codes of every selected panel, whatever its own side.
    settings.ac_refside = true;
    // p1 had ac_refside false and p2 had it true, yet both turn. p1's start 1 becomes 3 and its
    // end 2 stays, p2's start 3 becomes 1, and ac_refside is written as 1.
    AsCommand("create slab", [&] { ApplyHuqiangbanToSelection(settings, 36, false); });
    EXPECT_DOUBLE_EQ(session->ParamReal("p1", "start_TYPE"), 3.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("p1", "end_TYPE"), 2.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "start_TYPE"), 1.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "ac_refside"), 1.0);

    // The length item sets the object's own size; a sync never writes it.
    settings.A = 1.5;
    // With true as the third argument, p1's xRatio stays 3; with false it becomes settings.A, 1.5.
    AsCommand("create slab", [&] { ApplyHuqiangbanToSelection(settings, 18, true); });
    EXPECT_DOUBLE_EQ(session->Element("p1").element.object.xRatio, 3.0);
    AsCommand("create slab", [&] { ApplyHuqiangbanToSelection(settings, 18, false); });
    EXPECT_DOUBLE_EQ(session->Element("p1").element.object.xRatio, 1.5);

    // A list dialog's three rows.
    settings.X1 = {0.1, 0.2, 0.3};
    settings.X1_A = {0.6, 0.7, 0.8};
    settings.number_down = 3;
    // Item 21 writes the lists with as many rows as the settings hold, three here, together with
    // number_down 3. p2 had no lists in the model and now has X1_A with dim1 3.
    AsCommand("create slab", [&] { ApplyHuqiangbanToSelection(settings, 21, false); });
    const headless::ParamValue x1 = session->Param("p2", "X1_A");
    EXPECT_EQ(x1.dim1, 3);
    EXPECT_EQ(x1.reals, (std::vector<double>{0.6, 0.7, 0.8}));
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "number_down"), 3.0);
}

// In the elevation the select step picks the section element whose guid is el1:p1, yet the write
// of h lands on the model panel p1.
TEST(PanelWrite, InAnElevationASelectedSectionElementStandsForItsPanel)
{
    auto session = WallSession(PanelsInAnElevation);
    session->Run(R"([{"action": "view", "marker": "el1"}, {"action": "select", "elements": ["p1", "f1"]}])");
    EXPECT_EQ(session->Model().selection.front(), session->Guid("el1:p1"));
    HuqiangbanSettings settings;
    settings.h = 0.25;
    AsCommand("create slab", [&] { ApplyHuqiangbanToSelection(settings, 16, false); });
    EXPECT_DOUBLE_EQ(session->ParamReal("p1", "h"), 0.25);

    // Fabric: the flip negates the codes and distances; every write sets the B size.
    session->Run(R"([{"action": "change", "element": "f1", "set": {"params": {"end_jiao": -1, "end_jiao_dist": -0.025}}}])");
    MenbuSettings fabric;
    fabric.B = 0.04;
    AsCommand("create slab", [&] { ApplyMenbuToSelection(fabric, 36, false); });
    EXPECT_DOUBLE_EQ(session->ParamReal("f1", "start_jiao"), -1.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("f1", "start_jiao_dist"), -0.025);
    EXPECT_DOUBLE_EQ(session->ParamReal("f1", "end_jiao"), 1.0);
    EXPECT_DOUBLE_EQ(session->ParamReal("f1", "end_jiao_dist"), 0.025);
    // After a write of item 77, f1's yRatio equals fabric.B, 0.04.
    AsCommand("create slab", [&] { ApplyMenbuToSelection(fabric, 77, false); });
    EXPECT_DOUBLE_EQ(session->Element("f1").element.object.yRatio, 0.04);
}

TEST(PanelSync, TheClickedPanelsValuesGoIntoTheSelectedOnesButTheirPlace)
{
    auto session = WallSession(PanelsInAnElevation);
    // p1 gets th 0.03, number_down 2 and number_up 0; then, in the elevation, p2 is selected and
    // p1 is clicked. The sync copies th but p2 keeps its A of 2 and its start_TYPE of 3. Only the
    // first two of p1's five X1 values, per its count, reach p2 and the settings. number_up 0
    // leaves p2's X2 and X2_A with no rows.
    session->Run(R"([{"action": "change", "element": "p1", "set": {"params": {"th": 0.03, "number_down": 2, "number_up": 0}}},
                     {"action": "view", "marker": "el1"}, {"action": "select", "elements": ["p2"]},
                     {"action": "element", "element": "p1"}])");
    HuqiangbanSettings settings;
    AsCommand("create slab", [&] { SyncHuqiangbanFromClicked(settings); });
    EXPECT_TRUE(session->Alerts().empty());
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "th"), 0.03);
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "A"), 2.0) << "the target keeps its length";
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "start_TYPE"), 3.0) << "and its corner codes";
    EXPECT_EQ(session->Param("p2", "X1").reals, (std::vector<double>{0.1, 0.2})) << "two of the five values";
    EXPECT_EQ(settings.X1.GetSize(), 2u);
    // The clicked panel's empty upper list empties the target's: no rows beside a count of 0.
    EXPECT_DOUBLE_EQ(session->ParamReal("p2", "number_up"), 0.0);
    for (const char* list : {"X2", "X2_A"}) {
        EXPECT_EQ(session->Param("p2", list).dim1, 0) << list;
        // An empty list still keeps a second dimension of 1.
        EXPECT_EQ(session->Param("p2", list).dim2, 1) << list;
    }

    struct Case {
        const char* clicked;
        const char* alert;
    };
    // Two failing rounds: a click on veneer v1, a different kind from the selected panel, and a
    // round that scripts no click. Each must raise exactly its own alert.
    for (const Case& c : {Case{"v1", "点击的构件和选中的元素不是同一种GDL"}, Case{"", "没有点击到护墙板构件"}}) {
        // Clears the log so Alerts holds only this round's alert.
        session->Log().Clear();
        if (*c.clicked)
            session->Run(std::string(R"([{"action": "element", "element": ")") + c.clicked + "\"}]");
        AsCommand("create slab", [&] { SyncHuqiangbanFromClicked(settings); });
        EXPECT_EQ(session->Alerts(), std::vector<std::string>{c.alert});
    }
}

// p1's lists hold five values under number_down 2, so loading keeps two each of X1 and X1_A, and
// p2 with number_up 0 loads an empty X2. The reals 2.7 and -1.5 load as the integers 2 and -1, cut
// toward zero. Loading the wall panel settings from fabric f1 leaves h at 9.0, while the fabric
// settings load a width of 0.6 from it.
TEST(PanelRecords, LoadingKeepsTheListsWithinTheirCountsAndTruncatesIntegers)
{
    auto session = WallSession(PanelsInAnElevation);
    session->Run(
        R"([{"action": "change", "element": "p2", "set": {"params": {"number_up": 0, "profile_top": 2.7, "mat_in": -1.5}}}])");
    HuqiangbanSettings settings;
    LoadHuqiangbanFromObject(settings, session->Guid("p1"));
    EXPECT_EQ(settings.X1.GetSize(), 2u);
    EXPECT_EQ(settings.X1_A.GetSize(), 2u);
    LoadHuqiangbanFromObject(settings, session->Guid("p2"));
    EXPECT_TRUE(settings.X2.IsEmpty());
    EXPECT_EQ(settings.profile_top, 2);
    EXPECT_EQ(settings.mat_in, -1);
    HuqiangbanSettings untouched;
    untouched.h = 9.0;
    LoadHuqiangbanFromObject(untouched, session->Guid("f1"));
    EXPECT_DOUBLE_EQ(untouched.h, 9.0);
    MenbuSettings fabric;
    LoadMenbuFromObject(fabric, session->Guid("f1"));
    EXPECT_DOUBLE_EQ(fabric.width, 0.6);
    EXPECT_EQ(MushimianSettings().Bmat_out, 25);
}
