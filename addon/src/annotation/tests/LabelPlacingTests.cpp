// Labels placed on clicked elements against a drawn line, then aligned and
// moved in a row, through the label palette.
#include "LabelFixture.hpp"

using namespace labeltest;

namespace {

// The model is the room's walls plus a slab, a zone anchored at (7, 5), an object at (2, 5) and
// one label, "plain", on the top wall with no leader line. That label is the one Labels(session)
// lists first and Placed drops.
std::string PlacingModel()
{
    return LabelModel(RoomWalls() + R"(,
      {"type": "slab", "id": "floor", "layer": 5, "contours": [[[1, 1], [4, 1], [4, 3], [1, 3]]]},
      {"type": "zone", "id": "room", "layer": 5, "pos": [7, 5], "roomName": "客厅", "contours": [[[5, 4], [9, 4], [9, 7], [5, 7]]]},
      {"type": "object", "id": "chair", "layer": 6, "part": "标准轴网标记", "pos": [2, 5], "xRatio": 1, "yRatio": 1},
      {"type": "label", "id": "plain", "parentType": "wall", "parent": "top", "begC": [1, 8], "midC": [1, 9], "endC": [2, 9],
       "hasLeaderLine": false})");
}

class LabelPlacing : public ::testing::Test {
protected:
    // Every test clicks palette buttons, so the palette is opened before any test body runs.
    void SetUp() override { OpenLabelPalette(session); }
    // Returns a reference into the panel instance's settings, so a value written here is what the
    // tool reads on the next Click.
    LabelSettings& Settings() { return AutoLabelMainPanel::GetInstance().Settings(); }
    // The labels the tools made (the model's own label comes first).
    std::vector<Label> Placed()
    {
        // Erasing the first entry relies on Labels listing the model's own label before any the
        // tools made; with no labels at all, erase(begin()) would be invalid.
        std::vector<Label> labels = Labels(session);
        labels.erase(labels.begin());
        return labels;
    }

    // Each test gets a fresh session built from PlacingModel, so labels from one test never reach
    // another.
    driver::Session session{PlacingModel()};
};

// Clicks on the zone and the chair, then one on empty floor that ends the picking.
const char* const PickZoneAndChair = R"({"action": "element", "at": [7, 5]}, {"action": "element", "at": [2.5, 5.5]},
                                         {"action": "element", "at": [50, 50]})";

}  // namespace

TEST_F(LabelPlacing, ClickedElementsGetLabelsWithTheirCornersOnAHorizontalLine)
{
    // A length of 700 gives a base line of 0.7 in model units: the zone's end lands at 7 + 0.7 =
    // 7.7 on the line.
    Settings().m_LengthofLabel = 700;
    Settings().m_WallMatLayer = 6;
    // Picking runs until the click on empty floor at (50, 50); then the two points give the line
    // from (0, 9.5) to (4, 9.5), horizontal at y = 9.5.
    session.Run(std::string("[") + PickZoneAndChair +
                R"(, {"action": "point", "at": [0, 9.5]}, {"action": "line", "to": [4, 9.5]}])");
    Click(AutoLabelMainPanel::PickPlaceButton);

    // Exactly one alert is expected: the one shown after elements are picked and before the line
    // is asked for.
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"选择标签位置！"});
    const std::vector<Label> labels = Placed();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].parent, session.Guid("room"));
    EXPECT_EQ(labels[0].parentType, API_ZoneID);
    ExpectPoint(labels[0].beg, 7, 5, "zone anchor");
    // The corner keeps the anchor's x and takes the line's y: (7, 5) gives (7, 9.5).
    ExpectPoint(labels[0].mid, 7, 9.5, "zone corner");
    ExpectPoint(labels[0].end, 7.7, 9.5, "zone end");
    EXPECT_EQ(labels[1].parent, session.Guid("chair"));
    EXPECT_EQ(labels[1].parentType, API_ObjectID);
    // The chair's corner takes the clicked x, 2.5, not the object's position x of 2.
    ExpectPoint(labels[1].mid, 2.5, 9.5, "chair corner");
    for (const Label& label : labels) {
        // The layer comes from m_WallMatLayer, set to 6 above, for both labels.
        EXPECT_EQ(label.layer, 6);
        EXPECT_TRUE(label.leader);
        EXPECT_EQ(label.part, "ZARVO_材料标签");
    }
    // All labels of one run form a single undo step.
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"create Dim"});
}

// Picking ends here with a cancel instead of an empty click. The line x = 4 is vertical, so each
// corner takes the clicked y and x = 4.
TEST_F(LabelPlacing, AgainstAVerticalLineTheTailRunsAwayFromTheElement)
{
    // The zone lies right of x = 4, the chair left of it; a second click on the zone labels it twice.
    session.Run(
        R"([{"action": "element", "at": [7, 5]}, {"action": "element", "at": [2.5, 5.5]}, {"action": "element", "at": [6, 6]},
                    {"action": "cancel"}, {"action": "point", "at": [4, 1]}, {"action": "line", "to": [4, 6]}])");
    Click(AutoLabelMainPanel::PickPlaceButton);
    const std::vector<Label> labels = Placed();
    ASSERT_EQ(labels.size(), 3u);
    ExpectPoint(labels[0].mid, 4, 5, "zone corner");
    // The zone lies right of the line, so its end runs left: 4 - 0.05 = 3.95. The chair lies left,
    // so its end is 4 + 0.05.
    ExpectPoint(labels[0].end, 3.95, 5, "zone end");
    ExpectPoint(labels[1].mid, 4, 5.5, "chair corner");
    ExpectPoint(labels[1].end, 4.05, 5.5, "chair end");
    // The third click, at (6, 6), is inside the zone again, so a second label on the same zone is
    // made rather than a duplicate being dropped.
    EXPECT_EQ(labels[2].parent, session.Guid("room"));
}

TEST_F(LabelPlacing, MaterialLabelsOnSlabsZonesAndObjectsAreAlignedAndMovedWithTheirAnchorsKept)
{
    // A floor label on the slab, labels on the zone and the chair.
    session.Select({"floor", "bottom", "top", "left", "right"});
    // With the slab and the walls selected, this places the one floor label that comes first in
    // Placed.
    Click(AutoLabelMainPanel::FloorLabelsButton);
    session.Run(std::string("[") + PickZoneAndChair +
                R"(, {"action": "point", "at": [0, 9.5]}, {"action": "line", "to": [4, 9.5]}])");
    Click(AutoLabelMainPanel::PickPlaceButton);
    std::vector<Label> before = Placed();
    ASSERT_EQ(before.size(), 3u);

    // Every label and a wall selected; the wall and the label without a leader are passed over.
    std::vector<API_Guid> selection = session.ElementsOfType(API_LabelID);
    // The top wall and the leaderless "plain" label are selected on purpose; the checks below show
    // that align and move leave both alone.
    selection.push_back(session.Guid("top"));
    session.Select(selection);

    // On a horizontal line: the lines' heights.
    session.Run(R"([{"action": "point", "at": [0, 12]}, {"action": "line", "to": [5, 12]}])");
    Click(AutoLabelMainPanel::AlignButton);
    std::vector<Label> after = Placed();
    for (std::size_t i = 0; i < after.size(); ++i) {
        ExpectPoint(after[i].beg, before[i].beg.x, before[i].beg.y, "anchor kept");
        // On a horizontal line only y changes: corner and end go to y = 12 and keep their x. The
        // anchor stays where it was.
        ExpectPoint(after[i].mid, before[i].mid.x, 12, "corner on the line");
        ExpectPoint(after[i].end, before[i].end.x, 12, "end on the line");
    }
    // "plain" has no leader, so it keeps its corner at (1, 9).
    ExpectPoint(Labels(session)[0].mid, 1, 9, "no leader line: unchanged");

    // On a vertical line: every end on it, each base line as long as before.
    session.Run(R"([{"action": "point", "at": [-3, 0]}, {"action": "line", "to": [-3, 4]}])");
    Click(AutoLabelMainPanel::AlignButton);
    before = after;
    after = Placed();
    for (std::size_t i = 0; i < after.size(); ++i) {
        // On a vertical line the end, not the corner, goes to x = -3. The corner shifts by the
        // same amount, so the base line keeps its length.
        EXPECT_NEAR(after[i].end.x, -3, 1e-9);
        EXPECT_NEAR(after[i].end.x - after[i].mid.x, before[i].end.x - before[i].mid.x, 1e-9);
        ExpectPoint(after[i].beg, before[i].beg.x, before[i].beg.y, "anchor kept");
    }

    // Moved by a horizontal line drawn right to left, then by a vertical one.
    session.Run(R"([{"action": "point", "at": [5, 0]}, {"action": "line", "to": [2, 0]}])");
    // A line drawn from (5, 0) to (2, 0) moves every label by -3 in x; its direction counts.
    Click(AutoLabelMainPanel::MoveButton);
    session.Run(R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [0, 1.5]}])");
    // A line from (0, 0) to (0, 1.5) moves every label by +1.5 in y. The two moves add up to (-3,
    // +1.5) on corner and end.
    Click(AutoLabelMainPanel::MoveButton);
    before = after;
    after = Placed();
    for (std::size_t i = 0; i < after.size(); ++i) {
        ExpectPoint(after[i].mid, before[i].mid.x - 3, before[i].mid.y + 1.5, "corner moved");
        ExpectPoint(after[i].end, before[i].end.x - 3, before[i].end.y + 1.5, "end moved");
        ExpectPoint(after[i].beg, before[i].beg.x, before[i].beg.y, "anchor kept");
    }
    // Align and move add no alerts, so only the one from picking remains.
    EXPECT_TRUE(session.Alerts() == std::vector<std::string>{"选择标签位置！"});
    // Six steps: floor labels, pick and place, two aligns and two moves.
    EXPECT_EQ(session.UndoSteps().size(), 6u);

    // Each run is one undo step.
    ASSERT_EQ(session.Undo(), NoError);
    // Undoing removes only the last move, the +1.5 in y; the -3 in x stays.
    ExpectPoint(Placed()[0].mid, before[0].mid.x - 3, before[0].mid.y, "one move undone");
}

// One refusal: boundary names the case in failure messages, button is the tool clicked,
// selectLabels selects "plain" first, script is the queued input, and alerts is the exact list
// expected.
struct PlacingCase {
    const char* boundary;
    short button;
    bool selectLabels;
    const char* script;
    std::vector<std::string> alerts;
};

// Inherits LabelPlacing, so each case gets the same model and an already opened palette.
class PlacingRefusals : public LabelPlacing, public ::testing::WithParamInterface<PlacingCase> {};

TEST_P(PlacingRefusals, ChangeNothing)
{
    const PlacingCase& c = GetParam();
    if (c.selectLabels)
        session.Select({"plain"});
    session.Run(c.script);
    Click(c.button);
    EXPECT_EQ(session.Alerts(), c.alerts) << c.boundary;
    // A refused run places nothing.
    EXPECT_TRUE(Placed().empty()) << c.boundary;
    // A refused run leaves "plain" at (1, 9) as well.
    ExpectPoint(Labels(session)[0].mid, 1, 9, c.boundary);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacingRefusals,
    ::testing::Values(PlacingCase{"no element clicked",
                                  AutoLabelMainPanel::PickPlaceButton,
                                  false,
                                  R"([{"action": "element", "at": [50, 50]}])",
                                  {"未选择任何构件"}},
                      PlacingCase{"an oblique line",
                                  AutoLabelMainPanel::PickPlaceButton,
                                  false,
                                  R"([{"action": "element", "at": [7, 5]}, {"action": "cancel"},
                        {"action": "point", "at": [0, 0]}, {"action": "line", "to": [1, 1]}])",
                                  {"选择标签位置！", "请输入水平或竖直线！"}},
                      PlacingCase{"the line cancelled",
                                  AutoLabelMainPanel::PickPlaceButton,
                                  false,
                                  R"([{"action": "element", "at": [7, 5]}, {"action": "cancel"}, {"action": "cancel"}])",
                                  {"选择标签位置！"}},
                      PlacingCase{"align: nothing selected", AutoLabelMainPanel::AlignButton, false, "[]", {"没有选中标签！"}},
                      PlacingCase{"move: nothing selected", AutoLabelMainPanel::MoveButton, false, "[]", {"没有选中标签！"}},
                      PlacingCase{"align: an oblique line",
                                  AutoLabelMainPanel::AlignButton,
                                  true,
                                  R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [1, 1]}])",
                                  {"请输入水平或竖直线！"}},
                      PlacingCase{"move: only a label without a leader",
                                  AutoLabelMainPanel::MoveButton,
                                  true,
                                  R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [3, 0]}])",
                                  {}}));

// A line from (3, 3) to itself counts as vertical. The corner takes x = 3 and the clicked y of 5.
// The zone lies right of x = 3, so the end runs left to 3 - 0.05 = 2.95.
TEST_F(LabelPlacing, ALineOfNoLengthIsVertical)
{
    session.Run(R"([{"action": "element", "at": [7, 5]}, {"action": "cancel"},
                    {"action": "point", "at": [3, 3]}, {"action": "line", "to": [3, 3]}])");
    Click(AutoLabelMainPanel::PickPlaceButton);
    const std::vector<Label> labels = Placed();
    ASSERT_EQ(labels.size(), 1u);
    ExpectPoint(labels[0].mid, 3, 5, "corner");
    ExpectPoint(labels[0].end, 2.95, 5, "end");
}
