// Material labels in sections and elevations through the label palette: the
// selected section elements of walls, openings, objects and columns on two
// stories, each labelled in a row a story above its own.
#include "LabelFixture.hpp"

using namespace labeltest;

namespace {

// Two stories 3 m apart; a section looking north (h is the model's x).
std::string TwoStoryModel(const std::string& marker = R"([[[0, -3], [10, -3]], [[0, 5], [10, 5]]])")
{
    // The elements are joined into LabelModel, with the second argument adding the two stories, so
    // w1 and the door stand on story 1, 3 m above w0. The marker argument replaces the section's
    // contours, which turns the view: north by default, south, east or oblique in the tests below.
    return LabelModel(R"(
      {"type": "wall", "id": "w0", "layer": 4, "story": 0, "begC": [2, 0], "endC": [6, 0], "thickness": 0.2, "offset": -0.1, "height": 2.8},
      {"type": "wall", "id": "w1", "layer": 4, "story": 1, "begC": [2, 0], "endC": [6, 0], "thickness": 0.2, "offset": -0.1, "height": 2.8},
      {"type": "wall", "id": "side", "layer": 4, "story": 0, "begC": [9, -1], "endC": [9, 3], "thickness": 0.2, "height": 2.8},
      {"type": "window", "id": "win", "part": "窗 24", "owner": "w0", "objLoc": 2, "width": 1, "height": 1.5, "lower": 0.9},
      {"type": "door", "id": "door", "story": 1, "part": "门 24", "owner": "w1", "objLoc": 1.5, "width": 0.9, "height": 2.1},
      {"type": "object", "id": "chair", "layer": 6, "story": 0, "part": "标准轴网标记", "pos": [0.5, 1], "level": 0.2,
       "xRatio": 1, "yRatio": 1, "params": {"ZZYZX": 0.8}},
      {"type": "column", "id": "post", "layer": 6, "story": 0, "origoPos": [8, 1], "coreWidth": 0.3, "coreDepth": 0.3, "height": 3},
      {"type": "section", "id": "sec", "contours": )" +
                          marker + "}",
                      R"("stories": [{"index": 0, "level": 0, "name": "1F"}, {"index": 1, "level": 3, "name": "2F"}],)");
}

// One label's expected shape: the anchor sits at (h, v) on the element, and the corner and the end
// both lie at height row.
struct Expected {
    const char* element;
    double h, v, row;
};

}  // namespace

// Seven elements on two stories, one interior elevation click, and six labels checked point by
// point in h order.
TEST(ElevationLabels, EveryElementIsLabelledInTheRowAStoryAboveItsOwnAndCloseLabelsClimb)
{
    driver::Session session(TwoStoryModel());
    session.Run(R"([{"action": "view", "marker": "sec"},
                    {"action": "select", "elements": ["w0", "w1", "side", "win", "door", "chair", "post"]}])");
    OpenLabelPalette(session);
    // Interior labels go to layer 5, and the loop below checks every label against it.
    AutoLabelMainPanel::GetInstance().Settings().m_InsideElementionLayer = 5;
    Click(AutoLabelMainPanel::InteriorElevationButton);

    // Sorted by h; the wall seen end-on has none. Story 0's row is at 3 + 2,
    // story 1's, the top story, at 3 + 3 + 2. The door's wall (0.5 after it
    // in its row) and the window (at its wall's h) climb 0.28.
    const Expected expected[] = {
        {"chair", 1.0, 0.2 + 0.4, 5},   {"door", 3.5, 3 + 2.1 - 0.1, 8},    {"w0", 4, 2.8 - 0.1, 5},
        {"w1", 4, 3 + 2.8 - 0.1, 8.28}, {"win", 4, 0.9 + 0.75 - 0.1, 5.28}, {"post", 8, -0.1, 5},
    };
    const std::vector<Label> labels = Labels(session);
    ASSERT_EQ(labels.size(), std::size(expected));
    // Each label is an elbow: the corner straight above the anchor at the row height, and the end
    // 0.5 further along h.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Expected& e = expected[i];
        ExpectPoint(labels[i].beg, e.h, e.v, std::string(e.element) + " anchor");
        ExpectPoint(labels[i].mid, e.h, e.row, std::string(e.element) + " corner");
        ExpectPoint(labels[i].end, e.h + 0.5, e.row, std::string(e.element) + " end");
        // The parent is the section element that "sec" holds for the model element, not the model
        // element itself.
        EXPECT_EQ(labels[i].parent, session.SectionElement("sec", e.element)) << e.element;
        EXPECT_EQ(labels[i].parentType, API_SectElemID);
        EXPECT_EQ(labels[i].layer, 5);
    }
    // No alert, and a single undo step: all six labels are placed in one command.
    EXPECT_TRUE(session.Alerts().empty());
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"create Dim"});
}

// The contours run from x 10 to x 0, so h is -x and w0's anchor lands at -4 rather than 4.
TEST(ElevationLabels, LookingSouthHRunsAgainstXAndTheFilterLeavesTheOthersOnTheirOwnSectionElements)
{
    driver::Session session(TwoStoryModel(R"([[[10, 3], [0, 3]], [[10, -5], [0, -5]]])"));
    session.Run(R"([{"action": "view", "marker": "sec"}, {"action": "select", "elements": ["chair", "w0", "post"]}])");
    OpenLabelPalette(session);
    // With the exterior filter set to {4}, w0 is the only selected element that is labelled; the
    // chair and the column on layer 6 are dropped.
    AutoLabelMainPanel::GetInstance().Settings().OutSideElve = {4};
    AutoLabelMainPanel::GetInstance().Settings().m_OutsideElementionLayer = 6;
    Click(AutoLabelMainPanel::ExteriorElevationButton);
    const std::vector<Label> labels = Labels(session);
    ASSERT_EQ(labels.size(), 1u) << "the chair and the column lie on layer 6";
    // The height matches the north case's w0 (2.8 - 0.1); only h changes sign.
    ExpectPoint(labels[0].beg, -4, 2.7, "anchor");
    EXPECT_EQ(labels[0].parent, session.SectionElement("sec", "w0"));
    EXPECT_EQ(labels[0].layer, 6);
}

// Looking east, w0 runs along the viewing direction and is seen end-on, so only the side wall and
// the column are labelled.
TEST(ElevationLabels, AlongXWallsRunningAlongXAreSkippedAndAColumnIsNot)
{
    // Looking east: h is -y.
    driver::Session session(TwoStoryModel(R"([[[-2, 10], [-2, -5]], [[12, 10], [12, -5]]])"));
    session.Run(R"([{"action": "view", "marker": "sec"}, {"action": "select", "elements": ["w0", "side", "post"]}])");
    OpenLabelPalette(session);
    Click(AutoLabelMainPanel::InteriorElevationButton);
    const std::vector<Label> labels = Labels(session);
    ASSERT_EQ(labels.size(), 2u);
    // The side wall runs from y -1 to y 3, so its middle at y 1 gives h -1.
    ExpectPoint(labels[0].beg, -1, 2.7, "side wall");
    EXPECT_EQ(labels[0].parent, session.SectionElement("sec", "side"));
    ExpectPoint(labels[1].beg, -1, -0.1, "column");
    // The column at y 1 shares the side wall's h, so its corner climbs 0.28 above story 0's row of
    // 5.
    ExpectPoint(labels[1].mid, -1, 5.28, "column corner: 0 after the wall in h");
}

// One refusal: the view set-up, the selection, the layer filter and the button, with the single
// alert expected.
struct ViewAlertCase {
    const char* boundary;
    const char* marker;  // section contours
    // When false, no view is opened and the palette is switched to elevation mode from the floor
    // plan.
    bool openView;
    std::vector<std::string> selection;
    // The same list is given to both the interior and the exterior filters, so either button sees
    // it.
    std::vector<short> filter;
    short button;
    const char* alert;
};

class ElevationAlerts : public ::testing::TestWithParam<ViewAlertCase> {};

// Each case must raise exactly its one alert and place no label at all.
TEST_P(ElevationAlerts, NothingIsPlaced)
{
    const ViewAlertCase& c = GetParam();
    driver::Session session(TwoStoryModel(c.marker));
    if (c.openView)
        session.OpenView("sec");
    session.Select(c.selection);
    OpenLabelPalette(session);
    // Without an open view the mode is set directly, so the click reaches the elevation tools with
    // no section to read.
    if (!c.openView)
        AutoLabelMainPanel::GetInstance().SetMode(AutoLabelMainPanel::ElevationMode);
    AutoLabelMainPanel::GetInstance().Settings().InsideElev = Layers(c.filter);
    AutoLabelMainPanel::GetInstance().Settings().OutSideElve = Layers(c.filter);
    Click(c.button);
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{c.alert}) << c.boundary;
    EXPECT_TRUE(session.ElementsOfType(API_LabelID).empty()) << c.boundary;
}

// Matches TwoStoryModel's default marker: a section looking north.
const char* const north = R"([[[0, -3], [10, -3]], [[0, 5], [10, 5]]])";

// Five refusals: the floor plan, an oblique section, an empty selection, and a selection filtered
// out entirely for each of the two buttons.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElevationAlerts,
    ::testing::Values(
        ViewAlertCase{
            "in the floor plan", north, false, {"w0"}, {}, AutoLabelMainPanel::InteriorElevationButton, "剖面信息获取失败!"},
        ViewAlertCase{"an oblique section",
                      R"([[[0, -3], [10, -2]], [[1, 5], [11, 6]]])",
                      true,
                      {"w0"},
                      {},
                      AutoLabelMainPanel::InteriorElevationButton,
                      "所在立面不是延X轴或者Y轴的立面/剖面，请选择X轴或Y轴平行立面/剖面!"},
        ViewAlertCase{
            "nothing selected", north, true, {}, {}, AutoLabelMainPanel::InteriorElevationButton, "请选择需要放置标签的元素!"},
        ViewAlertCase{"interior: everything filtered out",
                      north,
                      true,
                      {"w0", "chair"},
                      {5},
                      AutoLabelMainPanel::InteriorElevationButton,
                      "没有可放置标签的元素，请检查选择集和图层过滤设置!!"},
        ViewAlertCase{"exterior: everything filtered out",
                      north,
                      true,
                      {"w0"},
                      {5},
                      AutoLabelMainPanel::ExteriorElevationButton,
                      "没有可标注的元素，请检查选择集和图层过滤设置!!"}));
