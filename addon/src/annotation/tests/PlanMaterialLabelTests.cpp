// Material labels in a plan through the label palette: the rows around the
// selected walls, the slabs' and curtain walls' labels above and below, the
// layer filters and the alerts.
#include "LabelFixture.hpp"

using namespace labeltest;

namespace {

// Appends the extra element text to RoomWalls() before wrapping it as a model, so any non-empty
// argument has to start with a comma, as every caller's raw string does.
std::string RoomWith(const std::string& more) { return LabelModel(RoomWalls() + more); }

// Fixture whose session stays null until Open runs, so each test calls Open before selecting,
// clicking or reading labels.
class PlanLabels : public ::testing::Test {
protected:
    void Open(const std::string& model)
    {
        // Every Open builds a fresh session from the model text and opens the label palette on it,
        // so the clicks that follow act on this session.
        session = std::make_unique<driver::Session>(model);
        OpenLabelPalette(*session);
    }
    // The settings live in the palette's singleton rather than in the session, so tests change
    // them after Open and before the click that reads them.
    LabelSettings& Settings() { return AutoLabelMainPanel::GetInstance().Settings(); }

    std::unique_ptr<driver::Session> session;
};

}  // namespace

TEST_F(PlanLabels, EachWallGetsALabelInTheRowOfItsSideStraightOutOfTheRoom)
{
    Open(RoomWith(""));
    // The selection order differs from the expected row order, so the output order comes from the
    // rows and not from the selection.
    session->Select({"left", "bottom", "top", "right"});
    Click(AutoLabelMainPanel::WallLabelsButton);

    const std::vector<Label> labels = Labels(*session);
    ASSERT_EQ(labels.size(), 4u);
    // Rows top, right, bottom, left; the outlines reach 0.1 past the reference lines.
    const char* parents[] = {"top", "right", "bottom", "left"};
    // Each row is anchor x, y, then corner x, y, then end x, y. The anchors are the wall midpoints
    // (5, 8), (10, 4), (5, 0) and (0, 4). Each corner sits 2.1 beyond its wall line, for example 8
    // + 2.1 = 10.1 for the top wall. The end is 0.5 further along the row in the top and bottom
    // rows, and 0.5 further outward in the side rows (12.1 to 12.6).
    const double expected[4][6] = {
        {5, 8, 5, 10.1, 5.5, 10.1}, {10, 4, 12.1, 4, 12.6, 4}, {5, 0, 5, -2.1, 5.5, -2.1}, {0, 4, -2.1, 4, -2.6, 4}};
    for (int i = 0; i < 4; ++i) {
        const std::string what = parents[i];
        ExpectPoint(labels[i].beg, expected[i][0], expected[i][1], what + " anchor");
        ExpectPoint(labels[i].mid, expected[i][2], expected[i][3], what + " corner");
        ExpectPoint(labels[i].end, expected[i][4], expected[i][5], what + " end");
        EXPECT_EQ(labels[i].parent, session->Guid(parents[i])) << what;
        EXPECT_EQ(labels[i].parentType, API_WallID);
        EXPECT_EQ(labels[i].layer, 3);
        EXPECT_TRUE(labels[i].leader);
        // Every label uses the same library part; PlanLabelPart shows what happens when that part
        // is absent.
        EXPECT_EQ(labels[i].part, "ZARVO_材料标签");
    }
    EXPECT_TRUE(session->Alerts().empty());
    // The four labels form a single undo step.
    EXPECT_EQ(session->UndoSteps(), std::vector<std::string>{"create Dim"});
}

TEST_F(PlanLabels, TheSettingsGiveTheLengthsTheLayerAndTheFilter)
{
    // The inner wall stands at x = 3 inside the room on layer 6, while the filter set below keeps
    // layer 4 only.
    Open(RoomWith(R"(, {"type": "wall", "id": "inner", "layer": 6, "begC": [3, 3], "endC": [3, 5], "thickness": 0.1})"));
    // The lengths are in millimetres. A first length of 1000 puts the corner at 8 + 1 + 0.1 = 9.1,
    // and a length of 800 puts the end at 5 + 0.8 = 5.8, as checked below.
    Settings().m_LengthofLabelFirst = 1000;
    Settings().m_LengthofLabel = 800;
    // m_WallMatLayer is the layer the labels are placed on; WallMat is the list of layers whose
    // walls are labelled.
    Settings().m_WallMatLayer = 5;
    Settings().WallMat = {4};
    session->Select(std::vector<std::string>{"top", "inner"});
    Click(AutoLabelMainPanel::WallLabelsButton);
    const std::vector<Label> labels = Labels(*session);
    ASSERT_EQ(labels.size(), 1u) << "the wall on layer 6 is filtered out";
    ExpectPoint(labels[0].mid, 5, 9.1, "corner");
    ExpectPoint(labels[0].end, 5.8, 9.1, "end");
    EXPECT_EQ(labels[0].layer, 5);
}

TEST_F(PlanLabels, DiagonalWallsAreAlertedAndLabelledAboveOrBelowByTheirMiddle)
{
    // Neither wall is parallel to an axis. The high wall spans y 5 to 6 and the low wall spans y 0
    // to 2.
    Open(LabelModel(R"(
      {"type": "wall", "id": "low", "begC": [0, 0], "endC": [4, 2], "thickness": 0.2},
      {"type": "wall", "id": "high", "begC": [0, 6], "endC": [4, 5], "thickness": 0.2})"));
    session->Select(std::vector<std::string>{"low", "high"});
    Click(AutoLabelMainPanel::WallLabelsButton);
    // The alert does not stop the command: both walls are still labelled, the high one beyond y =
    // 6 in the top row, which comes first, and the low one below y = 0.
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"需要平行于X与Y轴至少各一堵墙来精确标注范围!"});
    const std::vector<Label> labels = Labels(*session);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].parent, session->Guid("high"));
    EXPECT_GT(labels[0].mid.y, 6.0);
    EXPECT_EQ(labels[1].parent, session->Guid("low"));
    EXPECT_LT(labels[1].mid.y, 0.0);
}

TEST_F(PlanLabels, SlabsAndCurtainWallsAreLabelledAboveOrBelowTheMiddleOfTheWalls)
{
    // The centroids are low (2.5, 2), middle (2.5, 4) and glass (7.5, 6.5). The flat slab's three
    // points are collinear. Only the top, bottom and left walls are selected, and they serve only
    // for positioning.
    Open(RoomWith(R"(,
      {"type": "slab", "id": "low", "layer": 5, "contours": [[[1, 1], [4, 1], [4, 3], [1, 3]]]},
      {"type": "slab", "id": "middle", "layer": 5, "contours": [[[2, 3], [3, 3], [3, 5], [2, 5]]]},
      {"type": "slab", "id": "flat", "layer": 5, "contours": [[[6, 1], [8, 1], [9, 1]]]},
      {"type": "curtain_wall", "id": "glass", "layer": 5, "height": 3, "contours": [[[6, 6], [9, 6], [9, 7], [6, 7]]]})"));
    // The floor button places its labels on m_FloorMatLayer; the loop at the end checks 6 for each
    // label.
    Settings().m_FloorMatLayer = 6;
    session->Select({"low", "middle", "top", "flat", "glass", "bottom", "left"});
    Click(AutoLabelMainPanel::FloorLabelsButton);

    const std::vector<Label> labels = Labels(*session);
    // The selected walls get no labels, so only the three slabs and the curtain wall are counted.
    ASSERT_EQ(labels.size(), 4u);
    // Top row by x, greatest first: the curtain wall, then the slab whose
    // centroid lies exactly in the middle (y = 4). Then the bottom row.
    EXPECT_EQ(labels[0].parent, session->Guid("glass"));
    EXPECT_EQ(labels[0].parentType, API_CurtainWallID);
    ExpectPoint(labels[0].beg, 7.5, 6.5, "curtain wall");
    ExpectPoint(labels[0].mid, 7.5, 10.1, "curtain wall corner");
    EXPECT_EQ(labels[1].parent, session->Guid("middle"));
    ExpectPoint(labels[1].mid, 2.5, 10.1, "middle slab corner");
    // The flat slab has no area: its anchor is its vertices' average.
    EXPECT_EQ(labels[2].parent, session->Guid("flat"));
    // (6 + 8 + 9) / 3 = 23 / 3 for x; every vertex has y = 1.
    ExpectPoint(labels[2].beg, 23.0 / 3.0, 1, "flat slab");
    ExpectPoint(labels[2].mid, 23.0 / 3.0, -2.1, "flat slab corner");
    EXPECT_EQ(labels[3].parent, session->Guid("low"));
    ExpectPoint(labels[3].beg, 2.5, 2, "low slab");
    // The end lies 0.5 along the row from the anchor: 2.5 + 0.5 = 3.0.
    ExpectPoint(labels[3].end, 3.0, -2.1, "low slab end");
    for (const Label& label : labels)
        EXPECT_EQ(label.layer, 6);
    EXPECT_TRUE(session->Alerts().empty());
}

TEST_F(PlanLabels, ASlabCentredOnTheMiddleGoesToTheTopRowWhateverTheLastBit)
{
    // The room's middle is y = 4; this slab's centroid computes a few units
    // of the last bit below it.
    Open(RoomWith(R"(,
      {"type": "slab", "id": "centred", "layer": 5, "contours": [[[0.3, 3.7], [1, 3.7], [1, 4.3], [0.3, 4.3]]]})"));
    session->Select({"centred", "top", "bottom"});
    Click(AutoLabelMainPanel::CeilingLabelsButton);
    const std::vector<Label> labels = Labels(*session);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].parent, session->Guid("centred"));
    // The corner at y = 10.1 puts the label in the top row, so the comparison with the middle
    // tolerates the centroid's last-bit error.
    ExpectPoint(labels[0].mid, 0.65, 10.1, "corner in the top row");
}

// One refusal case. boundary is the description printed on failure, button is the palette item to
// click, selection holds element ids, and alert is the only message expected.
struct PlanAlertCase {
    const char* boundary;
    short button;
    std::vector<std::string> selection;
    std::vector<short> filter;  // the tool's layer list
    const char* alert;
};

// Combines the label fixture with a PlanAlertCase parameter.
class PlanLabelAlerts : public PlanLabels, public ::testing::WithParamInterface<PlanAlertCase> {};

TEST_P(PlanLabelAlerts, NothingIsPlaced)
{
    const PlanAlertCase& c = GetParam();
    Open(RoomWith(R"(, {"type": "slab", "id": "slab", "layer": 5, "contours": [[[1, 1], [4, 1], [4, 3], [1, 3]]]})"));
    // The same list goes into all three filters, so a case's filter applies whichever button it
    // clicks.
    Settings().WallMat = Layers(c.filter);
    Settings().TopMat = Layers(c.filter);
    Settings().FloorMat = Layers(c.filter);
    session->Select(c.selection);
    Click(c.button);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{c.alert}) << c.boundary;
    // A refusal creates no labels at all.
    EXPECT_TRUE(Labels(*session).empty()) << c.boundary;
}

// The cases are an empty selection for each button, then a filter of {5} that keeps only the
// layer-5 slab, which leaves no wall to label or to position by, then walls selected with no slab
// for the floor button.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanLabelAlerts,
    ::testing::Values(
        PlanAlertCase{"walls, empty selection", AutoLabelMainPanel::WallLabelsButton, {}, {}, "请选择需要放置标签的墙元素!"},
        PlanAlertCase{"ceilings, empty selection",
                      AutoLabelMainPanel::CeilingLabelsButton,
                      {},
                      {},
                      "请选择需要放置标签的楼板/幕墙!，及相关定位墙体"},
        PlanAlertCase{"floors, empty selection",
                      AutoLabelMainPanel::FloorLabelsButton,
                      {},
                      {},
                      "请选择需要放置标签的楼板/幕墙元素!及相关定位墙体"},
        PlanAlertCase{"walls, all filtered out",
                      AutoLabelMainPanel::WallLabelsButton,
                      {"top"},
                      {5},
                      "没有可标注的墙，请检查选择集和图层过滤设置!!"},
        PlanAlertCase{"ceilings, positioning walls filtered out",
                      AutoLabelMainPanel::CeilingLabelsButton,
                      {"top", "slab"},
                      {5},
                      "没有可用于定位的墙，请检查选择集和图层过滤设置!"},
        PlanAlertCase{"floors, no slab", AutoLabelMainPanel::FloorLabelsButton, {"top", "left"}, {}, "未选中地板或幕墙!"}));

TEST(PlanLabelPart, WithoutTheLabelPartNothingIsPlaced)
{
    // This model text holds a single layer and the room walls, and the expected alert says the
    // label part failed to load.
    driver::Session session(R"({"layers": [{"index": 4, "name": "墙体"}], "elements": [)" + RoomWalls() + "]}");
    OpenLabelPalette(session);
    session.Select({"top"});
    Click(AutoLabelMainPanel::WallLabelsButton);
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"未加载标签（加载标签失败）！"});
    EXPECT_TRUE(Labels(session).empty());
}
