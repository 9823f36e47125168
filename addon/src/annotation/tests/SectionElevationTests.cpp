// The section and elevation dimensions through the palette, in an elevation
// looking north and a section looking east of a two-story building: the
// chains below and above the story, the overall width, the height chains, the
// wall heights and the wall-face chains, with their reference lines.
#include <cmath>

#include "AnnotationFixture.hpp"

using namespace annotationtest;

namespace {

// A 10 x 6 m ground floor of 0.2 m walls with a window and a door in the front
// wall and a window in the right wall, a column, a sofa and a lamp; on the
// floor above (level 3, the top story) one 2.8 m front wall with a window. An
// elevation looks north at the front; a section looks east at the right wall
// and a low garden wall beyond it with two windows.
// Drawn in the elevation: a vertical line and a polyline with a vertical side.
std::string BuildingModel()
{
    return R"({"stories": [{"index": 0, "level": 0, "name": "1F"}, {"index": 1, "level": 3, "name": "2F"}],
      "layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "标注"}, {"index": 4, "name": "墙体"}],
      "elements": [
      {"type": "wall", "id": "front", "layer": 4, "begC": [0, 0], "endC": [10, 0], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "right", "layer": 4, "begC": [10, 0], "endC": [10, 6], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "back", "layer": 4, "begC": [10, 6], "endC": [0, 6], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "left", "layer": 4, "begC": [0, 6], "endC": [0, 0], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "upper", "layer": 4, "story": 1, "begC": [0, 0], "endC": [10, 0], "thickness": 0.2, "offset": -0.1, "height": 2.8},
      {"type": "window", "id": "win", "part": "窗 24", "owner": "front", "objLoc": 2, "width": 1.2, "height": 1.5, "lower": 0.9},
      {"type": "door", "id": "door", "part": "门 24", "owner": "front", "objLoc": 6, "width": 0.9, "height": 2.1},
      {"type": "window", "id": "sideWin", "part": "窗 24", "owner": "right", "objLoc": 2, "width": 1, "height": 1.2, "lower": 1},
      {"type": "window", "id": "sideWin2", "part": "窗 24", "owner": "right", "objLoc": 4.5, "width": 1, "height": 1.2, "lower": 1},
      {"type": "window", "id": "upperWin", "story": 1, "part": "窗 24", "owner": "upper", "objLoc": 5, "width": 1, "height": 1.2, "lower": 1},
      {"type": "wall", "id": "garden", "layer": 4, "begC": [9, 7], "endC": [12, 7], "thickness": 0.2, "offset": -0.1, "height": 1.2},
      {"type": "window", "id": "gardenWin1", "part": "窗 24", "owner": "garden", "objLoc": 0.8, "width": 0.6, "height": 0.5, "lower": 0.4},
      {"type": "window", "id": "gardenWin2", "part": "窗 24", "owner": "garden", "objLoc": 2.2, "width": 0.6, "height": 0.5, "lower": 0.4},
      {"type": "column", "id": "column", "origoPos": [5, 3], "coreWidth": 0.4, "coreDepth": 0.4, "height": 3},
      {"type": "object", "id": "sofa", "part": "标准轴网标记", "pos": [3, 2], "xRatio": 0.6, "yRatio": 0.5, "params": {"ZZYZX": 0.8}},
      {"type": "lamp", "id": "lamp", "part": "标准轴网标记", "pos": [7, 3], "xRatio": 0.4, "yRatio": 0.4, "level": 2.6, "params": {"ZZYZX": 0.3}},
      {"type": "slab", "id": "slab", "level": 0, "thickness": 0.2, "contours": [[[0, 0], [10, 0], [10, 6], [0, 6]]]},
      {"type": "elevation", "id": "north", "contours": [[[-2, -3], [12, -3]], [[-2, 20], [12, 20]]]},
      {"type": "section", "id": "east", "contours": [[[8, -2], [8, 8]], [[20, -2], [20, 8]]]},
      {"type": "elevation", "id": "oblique", "contours": [[[0, -3], [10, -3]], [[5, -2.995], [15, -2.995]]]},
      {"type": "line", "id": "mark", "view": "north", "begC": [3.3, 0], "endC": [3.3, 2]},
      {"type": "polyline", "id": "step", "view": "north", "contours": [[[5.2, 0.5], [5.2, 1.5], [6, 1.5]]]}]})";
}

class SectionDimensions : public ::testing::Test {
protected:
    // The view open with the palette's elevation tools enabled, and the selection.
    void OpenView(const std::string& marker, const std::vector<std::string>& selection)
    {
        session.OpenView(marker);
        AutoDimentionMainPanel::GetInstance();
        session.Run(R"([{"action": "palette_message", "palette": "AutoDimentionMainPanel", "message": 6},
                        {"action": "palette_message", "palette": "AutoDimentionMainPanel", "message": 5}])");
        session.Select(selection);
    }

    void Click(short item) { ASSERT_TRUE(dialogs::Click(DimensionPalette, item)); }

    // The dimensions whose reference point is the given one, in creation order.
    static std::vector<Dimension> At(const std::vector<Dimension>& dims, API_Coord ref)
    {
        std::vector<Dimension> found;
        for (const Dimension& d : dims)
            if (std::fabs(d.refC.x - ref.x) < 1e-9 && std::fabs(d.refC.y - ref.y) < 1e-9)
                found.push_back(d);
        return found;
    }

    driver::Session session{BuildingModel()};
};

const std::vector<std::string> NorthSelection = {"front", "right",  "back", "left", "upper", "win",  "upperWin",
                                                 "door",  "column", "sofa", "lamp", "slab",  "mark", "step"};

}  // namespace

TEST_F(SectionDimensions, AnElevationGetsItsChainsBelowAndAboveTheStoryAndTheOverallWidth)
{
    OpenView("north", NorthSelection);
    Click(AutoDimentionMainPanel::SectionButton);
    EXPECT_TRUE(session.Alerts().empty());
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"create Dim"});
    const std::vector<Dimension> dims = Dimensions(session);
    for (const Dimension& d : dims)
        EXPECT_EQ(d.layer, 3);

    // Below the ground story: the end walls' inner faces (their outer faces
    // bound the range), the upper wall's ends, the windows' and the door's
    // jambs, the sofa, the column; equal positions once.
    const std::vector<Dimension> lower = At(dims, {0, -0.35});
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_EQ(lower[0].direction, (API_Coord{1, 0}));
    ExpectValues(Along(lower[0], false), {9.9, 0.1, 0, 10, 2.6, 1.4, 5.5, 4.5, 6.45, 5.55, 3.6, 3, 4.8, 5.2});
    // Each witness line starts at its element's height: the sill, the upper story.
    ExpectValues(Along(lower[0], true), {0, 0, 3, 3, 0.9, 0.9, 4, 4, 0, 0, 0, 0, 0, 0});

    const std::vector<Dimension> overall = At(dims, {0, -0.6});
    ASSERT_EQ(overall.size(), 1u);
    ExpectValues(Along(overall[0], false), {0, 10});

    // Above the story: the lamp's box edges, then each wall's span inside the range.
    const std::vector<Dimension> upper = At(dims, {0, 3.35});
    ASSERT_EQ(upper.size(), 1u);
    ExpectValues(Along(upper[0], false), {7, 7.4, 0.1, 9.9, 0, 10});
}

TEST_F(SectionDimensions, HeightChainsStandBesideEachElementFromItsOwnStory)
{
    OpenView("north", NorthSelection);
    Click(AutoDimentionMainPanel::OutsideElevationButton);
    const std::vector<Dimension> dims = Dimensions(session);
    struct Case {
        const char* what;
        API_Coord ref;
        std::vector<double> heights;
        double x;
    };
    const Case cases[] = {
        {"sofa: level, top, story", {3.95, 0}, {0, 0.8}, 3.6},
        {"lamp hangs down from its level", {7.75, 2.6}, {2.6, 2.3, 0}, 7.4},
        {"window: sill, head, story", {2.95, 0}, {0.9, 2.4, 0}, 2.6},
        {"upper window from the upper story", {5.85, 0}, {4, 5.2, 3}, 5.5},
        {"door 0.3 m beside its jamb", {6.75, 0}, {0, 2.1}, 6.45},
        {"right end of the building", {10.7, 0}, {0, 3}, 10.1},
        {"left end of the building", {-0.7, 0}, {0, 3}, -0.1},
        {"upper wall lower than the story above the top one", {5.35, 3}, {3, 5.8}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Dimension> found = At(dims, c.ref);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].direction, (API_Coord{0, 1}));
        ExpectValues(Along(found[0], true), c.heights);
        for (const API_Coord& p : found[0].points)
            EXPECT_NEAR(p.x, c.x, 1e-9);
    }
    // The ground walls stand the story's height: no wall-height chain for them.
    for (double m : {5.0, 10.0, 0.0})
        EXPECT_TRUE(At(dims, {m + 0.35, 0}).empty()) << m;
}

TEST_F(SectionDimensions, FaceOnWallsWithVerticalLinesAcrossThemGetAWallFaceChain)
{
    OpenView("north", NorthSelection);
    Click(AutoDimentionMainPanel::SectionButton);
    const std::vector<Dimension> faces = At(Dimensions(session), {0, 3.6});
    // The front, back and upper walls run across the view; the line at 3.3
    // and the polyline's vertical side at 5.2 cross each span.
    ASSERT_EQ(faces.size(), 3u);
    ExpectValues(Along(faces[0], false), {3.3, 5.2, 0.1, 9.9});
    ExpectValues(Along(faces[1], false), {3.3, 5.2, 0.1, 9.9});
    ExpectValues(Along(faces[2], false), {3.3, 5.2, 0, 10});
}

TEST_F(SectionDimensions, EveryDimensionOfTheCommandIsInOneGroupAndOneUndoStep)
{
    OpenView("north", NorthSelection);
    Click(AutoDimentionMainPanel::SectionButton);
    const std::size_t made = Dimensions(session).size();
    ASSERT_GT(made, 10u);
    ASSERT_EQ(session.Model().groups.size(), 1u);
    EXPECT_EQ(session.Model().groups.begin()->second.size(), made);
    ASSERT_EQ(session.Undo(), NoError);
    EXPECT_TRUE(Dimensions(session).empty());
}

TEST_F(SectionDimensions, LookingEastTheViewRunsAlongMinusYAndWallsOfOpeningsSeenEndOnJoinOnce)
{
    // The right wall runs across the view and the front wall is cut. The
    // garden wall is not selected: its two windows, seen end-on, bring it in,
    // once; and the front wall, selected, is not brought in again by its own.
    OpenView("east", {"right", "front", "sideWin", "sideWin2", "win", "door", "gardenWin1", "gardenWin2"});
    Click(AutoDimentionMainPanel::SectionButton);
    EXPECT_TRUE(session.Alerts().empty());
    const std::vector<Dimension> dims = Dimensions(session);
    // h = -y. The right wall reaches beyond the front wall's faces: the range
    // grows by 3e-5 at its far end, which is then inside it.
    const std::vector<Dimension> lower = At(dims, {0, -0.35});
    ASSERT_EQ(lower.size(), 1u);
    ExpectValues(Along(lower[0], false), {-6.1, -0.1, -2.5, -1.5, -5, -4});
    // Each window's chain stands E1 from its jamb of greater h, towards the window.
    for (double jamb : {-1.5, -4.0}) {
        const std::vector<Dimension> chain = At(dims, {jamb - 0.35, 0});
        ASSERT_EQ(chain.size(), 1u) << jamb;
        ExpectValues(Along(chain[0], true), {1, 2.2, 0});
    }
    // Beside the garden wall's reference line: its windows' chains, and its
    // height once. It is the leftmost wall, so the left overall height is its own.
    const std::vector<Dimension> garden = At(dims, {-(7 + 0.35), 0});
    ASSERT_EQ(garden.size(), 3u);
    ExpectValues(Along(garden[0], true), {0.4, 0.9, 0});
    ExpectValues(Along(garden[1], true), {0.4, 0.9, 0});
    ExpectValues(Along(garden[2], true), {0, 1.2});
    const std::vector<Dimension> left = At(dims, {-6.1 - 3e-5 - 0.6, 0});
    ASSERT_EQ(left.size(), 1u);
    ExpectValues(Along(left[0], true), {0, 1.2});
    EXPECT_EQ(At(dims, {0.1 + 0.6, 0}).size(), 1u);
}

TEST_F(SectionDimensions, RefusalsEndTheCommandBeforeAnyDimension)
{
    struct Case {
        const char* name;
        std::string view;
        std::vector<std::string> selection;
        std::string alert;
    };
    const Case cases[] = {
        {"nothing selected", "north", {}, "请选中需要标注的元素!"},
        {"no wall among the elements", "north", {"win", "sofa", "mark"}, "缺少墙体定位!"},
        {"a view looking along (5, 0.005)", "oblique", {}, "所在立面不是延X轴或者Y轴的立面/剖面，请选择X轴或Y轴平行立面/剖面!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.Log().Clear();
        OpenView(c.view, c.selection);
        Click(AutoDimentionMainPanel::SectionButton);
        EXPECT_EQ(session.Alerts(), std::vector<std::string>{c.alert});
        EXPECT_TRUE(Dimensions(session).empty());
    }
    // In the floor plan there is no view to dimension.
    session.Log().Clear();
    session.OpenFloorPlan();
    AutoDimentionMainPanel::GetInstance().Settings().MarkSectionElevation();
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"剖面信息获取失败!"});
}
