// The plan dimension tools through the palette: the selection, the drawn
// strip, the click for the dimension line, and the chains they place.
#include "AnnotationFixture.hpp"

using namespace annotationtest;

namespace {

class PlanTools : public ::testing::Test {
protected:
    void SetUp() override { OpenDimensionPalette(session); }

    void Click(short item) { ASSERT_TRUE(dialogs::Click(DimensionPalette, item)); }

    // RoomModel supplies the walls "bottom", "right", "top" and "left", "partition" and lamps
    // "lamp1" to "lamp3" named in the tests.
    driver::Session session{RoomModel()};
};

}  // namespace

TEST_F(PlanTools, APartitionRunTakesTheFacesTheStripCutsAndThePartitionsOpeningsAndCorners)
{
    // The tool takes a start point, then the strip polygon, then the click that places the
    // dimension line.
    session.Select({"bottom", "right", "top", "left", "partition"});
    // A strip higher than wide around the partition: a chain along y.
    session.Run(R"([{"action": "point", "at": [2, -1]},
                    {"action": "polygon", "points": [[2, -1], [4, -1], [4, 5], [2, 5], [2, -1]]},
                    {"action": "point", "at": [1, 2]}])");
    Click(AutoDimentionMainPanel::PartitionWallsButton);
    const std::vector<Dimension> dims = Dimensions(session);
    ASSERT_EQ(dims.size(), 1u);
    // The bottom and top walls' faces on the strip's left edge, then the
    // partition's door ends; its own corners and the junction faces repeat
    // those positions. Not sorted.
    ExpectValues(Along(dims[0], true), {-0.1, 0.1, 4.1, 3.9, 1.9, 1.1});
    // The chain's reference point is the last click, (1, 2). The strip is 2 wide and 6 high, so
    // the chain runs along y.
    EXPECT_EQ(dims[0].refC, (API_Coord{1, 2}));
    EXPECT_EQ(dims[0].direction, (API_Coord{0, 1}));
    EXPECT_EQ(dims[0].layer, 3);
    EXPECT_TRUE(session.Alerts().empty());
}

TEST_F(PlanTools, AnOverallPartitionChainLiesFurtherOutAndSpansTheOuterPoints)
{
    // With the overall option on, a second chain is placed on the layer set in
    // m_InsideDoorDimensionLayer.
    AutoDimentionMainPanel::GetInstance().Settings().m_InsideFullDimension = true;
    AutoDimentionMainPanel::GetInstance().Settings().m_InsideDoorDimensionLayer = 4;
    session.Select({"bottom", "right", "top", "left", "partition"});
    session.Run(R"([{"action": "point", "at": [2, -1]},
                    {"action": "polygon", "points": [[2, -1], [4, -1], [4, 5], [2, 5], [2, -1]]},
                    {"action": "point", "at": [1, 2]}])");
    Click(AutoDimentionMainPanel::PartitionWallsButton);
    const std::vector<Dimension> dims = Dimensions(session);
    ASSERT_EQ(dims.size(), 2u);
    // The overall chain spans only the outermost values, -0.1 and 4.1.
    ExpectValues(Along(dims[1], true), {-0.1, 4.1});
    // 0.38 m beyond the reference node, away from the points' centroid (x = 2.17).
    EXPECT_NEAR(dims[1].refC.x, 1 - 0.38, 1e-9);
    EXPECT_EQ(dims[1].layer, 4);
}

// A strip along x across the lamps, 1.5 to 2.8 m up the room, and the lamp dialog's answer.
TEST(PlanLampTool, ARunGoesFromTheWallsThroughTheLampsTheStripCrosses)
{
    struct Case {
        const char* name;
        double stripEnd;  // x of the strip's far end
        // lampButton is the answer queued for the lamp dialog: 1 measures lamp centres, 2 both
        // lamp edges.
        int lampButton;   // 1 the lamps' centres, 2 their edges
        std::vector<double> xs;
    };
    const Case cases[] = {
        {"lamp centres, the strip past both walls: the inner face of one wall, the lamps, the other's",
         7,
         1,
         {0.1, 1.2, 2.7, 4.2, 5.9}},
        {"lamp edges, the strip ending at x = 5 before the right wall: one wall's face, both edges of every lamp",
         5,
         2,
         {0.1, 1.0, 1.4, 2.5, 2.9, 4.0, 4.4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own session, so dimensions from the first case cannot reach the
        // second.
        driver::Session session{RoomModel()};
        OpenDimensionPalette(session);
        session.Select({"bottom", "right", "top", "left", "lamp1", "lamp2", "lamp3"});
        // std::to_string(7.0) gives "7.000000", which is still a valid JSON number in the script.
        const std::string end = std::to_string(c.stripEnd);
        session.Run(R"([{"action": "point", "at": [-1, 1.5]},
                        {"action": "polygon", "points": [[-1, 1.5], [)" +
                    end + ", 1.5], [" + end + R"(, 2.8], [-1, 2.8], [-1, 1.5]]},
                        {"action": "point", "at": [3, 5]},
                        {"action": "dialog", "dialog": 32524, "button": )" +
                    std::to_string(c.lampButton) + "}]");
        ASSERT_TRUE(dialogs::Click(DimensionPalette, AutoDimentionMainPanel::LampsButton));
        const std::vector<Dimension> dims = Dimensions(session);
        ASSERT_EQ(dims.size(), 1u);
        // Along(..., false) reads positions along x, matching the chain's direction (1, 0).
        ExpectValues(Along(dims[0], false), c.xs);
        EXPECT_EQ(dims[0].direction, (API_Coord{1, 0}));
        EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"create Dim"});
    }
}

TEST_F(PlanTools, EveryRunIsItsOwnStepUntilAClickIsCancelled)
{
    session.Select({"bottom", "right", "top", "left", "lamp1", "lamp2", "lamp3"});
    const char* run = R"({"action": "point", "at": [-1, 1.5]},
                         {"action": "polygon", "points": [[-1, 1.5], [7, 1.5], [7, 2.8], [-1, 2.8], [-1, 1.5]]},
                         {"action": "point", "at": [3, 5]})";
    // The dialog answer is queued once, and the strip input twice. The final cancel is what ends
    // the tool after the second run.
    session.Run(std::string("[{\"action\": \"dialog\", \"dialog\": 32524, \"button\": 1},") + run + "," + run +
                ", {\"action\": \"cancel\"}]");
    Click(AutoDimentionMainPanel::LampsButton);
    EXPECT_EQ(Dimensions(session).size(), 2u);
    // Each run in one tool session is its own undo step.
    EXPECT_EQ(session.UndoSteps(), (std::vector<std::string>{"create Dim", "create Dim"}));
    ASSERT_EQ(session.Undo(), NoError);
    // One undo removes only the second chain.
    EXPECT_EQ(Dimensions(session).size(), 1u);
}

TEST_F(PlanTools, RefusalsEndTheToolBeforeAnyInput)
{
    struct Case {
        const char* name;
        std::vector<std::string> selection;
        short button;
        std::string alert;
    };
    const Case cases[] = {
        {"nothing selected", {}, AutoDimentionMainPanel::PartitionWallsButton, "请框选需要标注的墙!"},
        {"only lamps", {"lamp1"}, AutoDimentionMainPanel::PartitionWallsButton, "没有可标注的墙，请检查选择集和图层过滤设置!"},
        {"walls along X only", {"bottom", "top"}, AutoDimentionMainPanel::PartitionWallsButton, "墙体太少无法计算!"},
        {"nothing for the lamp tool", {}, AutoDimentionMainPanel::LampsButton, "请选择需要标注的灯具及相关元素!"},
    };
    // All cases share one session, so the log is cleared before each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.Log().Clear();
        session.Select(c.selection);
        session.Run(R"([{"action": "dialog", "dialog": 32524, "button": 1}, {"action": "point", "at": [0, 0]}])");
        Click(c.button);
        EXPECT_EQ(session.Alerts(), std::vector<std::string>{c.alert});
        EXPECT_TRUE(Dimensions(session).empty());
        // Refusals stop before reading input, so queued points and dialog answers are left over.
        // They are dropped here so they do not feed the next case.
        session.Host().PendingInputs().clear();
        session.Host().PendingDialogs().clear();
    }
}

TEST_F(PlanTools, ALampRunWithOneLampAndNoWallsFindsTooFewPoints)
{
    // One lamp and no walls leave too few points for a chain, so an alert is raised and nothing is
    // placed.
    session.Select(std::vector<std::string>{"lamp1"});
    session.Run(R"([{"action": "dialog", "dialog": 32524, "button": 1}, {"action": "point", "at": [-1, 1.5]},
                    {"action": "polygon", "points": [[-1, 1.5], [7, 1.5], [7, 2.8], [-1, 2.8], [-1, 1.5]]},
                    {"action": "point", "at": [3, 5]}])");
    Click(AutoDimentionMainPanel::LampsButton);
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"请确认框选内容或图层过滤设置是否正确!"});
    EXPECT_TRUE(Dimensions(session).empty());
}

TEST_F(PlanTools, ExteriorWallsGetAChainEachAndAnOverallWhereAWallHasMoreThanTwoPoints)
{
    session.Select({"bottom", "right", "top", "left", "partition"});
    // This tool asks for no strip or click; the selection alone drives it.
    Click(AutoDimentionMainPanel::ExteriorWallsButton);
    const std::vector<Dimension> dims = Dimensions(session);
    ASSERT_EQ(dims.size(), 6u);
    // The bottom wall: its door's ends, then its inner corners, among them the
    // partition's where it joins; the joining walls' corners repeat them.
    ExpectValues(Along(dims[0], false), {2.45, 1.55, 0.1, 2.95, 3.05, 5.9});
    // Each wall's chain lies 0.69 outside its outer face: -0.1 - 0.69 = -0.79.
    EXPECT_NEAR(dims[0].refC.y, -0.1 - 0.69, 1e-9);
    ExpectValues(Along(dims[1], true), {0.1, 3.9});               // right
    ExpectValues(Along(dims[2], false), {0.1, 2.95, 3.05, 5.9});  // top
    EXPECT_NEAR(dims[2].refC.y, 4.1 + 0.69, 1e-9);
    ExpectValues(Along(dims[3], true), {0.1, 3.9});  // left
    // Overall dimensions only where a wall gave more than two points: top, then bottom.
    ExpectValues(Along(dims[4], false), {0.1, 5.9});
    EXPECT_NEAR(dims[4].refC.y, 4.1 + 1.07, 1e-9);
    ExpectValues(Along(dims[5], false), {0.1, 5.9});
    EXPECT_NEAR(dims[5].refC.y, -0.1 - 1.07, 1e-9);
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"create Dim"});
    // All six chains of the run are put in one group and share one undo step.
    const auto& groups = session.Model().groups;
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.begin()->second.size(), 6u);
}

TEST_F(PlanTools, ExteriorWallsNeedWallsAlongBothAxes)
{
    // Walls along x alone cannot bound the chains. The tool needs at least one wall along each
    // axis, so it alerts and places nothing.
    session.Select(std::vector<std::string>{"bottom", "top"});
    Click(AutoDimentionMainPanel::ExteriorWallsButton);
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"需要平行于X与Y轴至少各一堵墙来确定标注范围!"});
    EXPECT_TRUE(Dimensions(session).empty());
}
