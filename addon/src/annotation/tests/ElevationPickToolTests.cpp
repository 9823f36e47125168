// The elevation pick dimensions through the dimension palette ("立面点选标注")
// in an elevation looking east: the selection in the view, the direction
// question, the click, and the chains placed in the view.
#include "AnnotationFixture.hpp"

using namespace annotationtest;

namespace {

// Looking east (along +X), so a model point's h is -y. Two stories, 3 m apart.
std::string ElevationModel()
{
    return R"({"stories": [{"index": 0, "level": 0, "name": "1F"}, {"index": 1, "level": 3, "name": "2F"}],
      "layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "标注"}, {"index": 4, "name": "墙体"}],
      "elements": [
      {"type": "wall", "id": "w1", "layer": 4, "begC": [0, 2], "endC": [0, 5], "thickness": 0.2, "height": 3},
      {"type": "window", "id": "win1", "part": "窗 24", "owner": "w1", "objLoc": 1, "width": 0.8, "height": 1.2, "lower": 0.9},
      {"type": "wall", "id": "w2", "layer": 4, "begC": [1, 7], "endC": [6, 7], "thickness": 0.2, "height": 3},
      {"type": "door", "id": "d2", "part": "门 24", "owner": "w2", "objLoc": 2, "width": 1, "height": 2.1},
      {"type": "object", "id": "chair", "story": 1, "part": "标准轴网标记", "pos": [2, 8], "xRatio": 0.5, "yRatio": 0.4,
       "level": 0.45, "params": {"ZZYZX": 0.8}},
      {"type": "column", "id": "col1", "origoPos": [3, 1], "coreWidth": 0.4, "coreDepth": 0.4, "height": 3},
      {"type": "lamp", "id": "lamp1", "part": "标准轴网标记", "pos": [4, 6], "xRatio": 0.4, "yRatio": 0.4, "level": 2.8,
       "params": {"ZZYZX": 0.3}},
      {"type": "wall", "id": "w3", "begC": [5, 9], "endC": [5, 9.5], "thickness": 0.1, "height": 3,
       "hotspots": [{"neig": 1, "at": [5, 9]}, {"neig": 2, "at": [5, 9.5]}]},
      {"type": "wall", "id": "w4", "begC": [6, 9], "endC": [6, 9.8], "thickness": 0.1, "height": 3,
       "hotspots": [{"neig": 1, "at": [6, 9]}, {"neig": 1, "at": [6, 9.8]}]},
      {"type": "elevation", "id": "east", "contours": [[[-1, 0], [-1, 10]], [[20, 0], [20, 10]]]},
      {"type": "section", "id": "diagonal", "contours": [[[0, 0], [10, 10]], [[5, -5], [15, 5]]]},
      {"type": "line", "id": "v1", "view": "east", "begC": [-9, 0], "endC": [-9, 2]},
      {"type": "line", "id": "h1", "view": "east", "begC": [-9, 1], "endC": [-7, 1]}]})";
}

class ElevationPick : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.Run(R"([{"action": "view", "marker": "east"}])");
        OpenDimensionPalette(session);
    }

    // Selects in the view, answers the direction question and clicks the point.
    void Pick(const std::string& selection, int directionButton, const std::string& click)
    {
        session.Run(R"([{"action": "select", "elements": [)" + selection + R"(]},
                        {"action": "dialog", "dialog": 32525, "button": )" +
                    std::to_string(directionButton) + R"(},
                        {"action": "point", "at": )" +
                    click + "}]");
        ASSERT_TRUE(dialogs::Click(DimensionPalette, AutoDimentionMainPanel::ElevationPickButton));
    }

    Auto_Marking& Settings() { return AutoDimentionMainPanel::GetInstance().Settings(); }

    driver::Session session{ElevationModel()};
};

}  // namespace

TEST_F(ElevationPick, AHorizontalChainMeasuresEveryKindAlongTheView)
{
    Pick(R"("win1", "d2", "chair", "col1", "w1", "v1", "h1")", 1, "[0, -1]");
    const std::vector<Dimension> dims = Dimensions(session);
    ASSERT_EQ(dims.size(), 1u);
    // The window in the wall across the view by its ends; the door seen
    // end-on by its wall, after the selected walls; the chair's and the
    // column's boxes; the wall's extent (y 2 to 5); the vertical line's
    // start. The first point of every h stays.
    ExpectValues(Along(dims[0], false), {-3.4, -2.6, -8.4, -8, -1.2, -0.8, -5, -2, -7.2, -7, -9});
    EXPECT_EQ(dims[0].refC, (API_Coord{0, -1}));
    EXPECT_EQ(dims[0].direction, (API_Coord{1, 0}));
    EXPECT_EQ(dims[0].layer, 3);
    // The dimension is drawn in the view.
    EXPECT_EQ(session.Element(session.ElementsOfType(API_DimensionID)[0]).element.header.typeID, API_DimensionID);
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"create Dim"});
    EXPECT_TRUE(session.Alerts().empty());
}

TEST_F(ElevationPick, TheOverallLineFollowsTheClickAwayFromTheElements)
{
    Settings().m_ElevFullDimension = true;
    Settings().m_ElementionDimensionLayer = 4;
    Pick(R"("col1", "w1", "v1")", 1, "[0, -1]");
    const std::vector<Dimension> dims = Dimensions(session);
    ASSERT_EQ(dims.size(), 2u);
    ExpectValues(Along(dims[0], false), {-1.2, -0.8, -5, -2, -9});
    // The click lies below the points: the overall line 0.25 m lower still, over the outermost points.
    ExpectValues(Along(dims[1], false), {-9, -0.8});
    EXPECT_NEAR(dims[1].refC.y, -1.25, 1e-12);
    EXPECT_EQ(dims[1].direction, (API_Coord{1, 0}));
    EXPECT_EQ(dims[1].layer, 4);
}

TEST_F(ElevationPick, AVerticalChainMeasuresTheHeightsOfEveryKindButColumns)
{
    Pick(R"("chair", "win1", "w1", "lamp1", "col1", "h1")", 2, "[-12, 0]");
    const std::vector<Dimension> dims = Dimensions(session);
    ASSERT_EQ(dims.size(), 1u);
    // The chair on the upper story: base and top; the window's sill and head;
    // the wall's foot and top; the lamp's level and its height below it;
    // the horizontal line's start. Columns give nothing.
    ExpectValues(Along(dims[0], true), {3.45, 4.25, 0.9, 2.1, 0, 3, 2.8, 2.5, 1});
    ExpectValues(Along(dims[0], false), {-8.4, -8.4, -2.6, -2.6, -3.5, -3.5, -6.4, -6.4, -9});
    EXPECT_EQ(dims[0].direction, (API_Coord{0, 1}));
    EXPECT_EQ(dims[0].refC, (API_Coord{-12, 0}));
}

TEST_F(ElevationPick, AWallWithFewerThanThreeHotspotsStartsFromItsFirstCornerOrGivesNothing)
{
    Pick(R"("col1", "w3", "w4")", 1, "[0, -1]");
    const std::vector<Dimension> dims = Dimensions(session);
    ASSERT_EQ(dims.size(), 1u);
    // w3's one corner hotspot is its whole extent; w4 has no corner at all.
    ExpectValues(Along(dims[0], false), {-1.2, -0.8, -9.5});
    EXPECT_TRUE(session.Alerts().empty());
}

TEST_F(ElevationPick, ColumnsAloneInAVerticalChainGiveNoDimension)
{
    Pick(R"("col1")", 2, "[-12, 0]");
    EXPECT_TRUE(Dimensions(session).empty());
    EXPECT_TRUE(session.Alerts().empty());
}

TEST_F(ElevationPick, RefusalsCreateNothing)
{
    struct Case {
        const char* name;
        std::string selection;
        std::vector<short> layers;
        std::string alert;
    };
    const Case cases[] = {
        {"nothing selected", "", {}, "请选择需要标注的元素!"},
        {"only drawn lines", R"("v1", "h1")", {}, "没有可以标注的元素，请检查图层过滤设置!"},
        {"off the layer filter", R"("chair", "col1")", {4}, "没有可以标注的元素，请检查图层过滤设置!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.Log().Clear();
        Settings().ElevLayerArr.Clear();
        for (short layer : c.layers)
            Settings().ElevLayerArr.Push(layer);
        Pick(c.selection, 1, "[0, 0]");
        EXPECT_EQ(session.Alerts(), std::vector<std::string>{c.alert});
        EXPECT_TRUE(Dimensions(session).empty());
    }
}

TEST_F(ElevationPick, AViewAcrossTheAxesOrNoViewIsRefused)
{
    session.Run(
        R"([{"action": "view", "marker": "diagonal"}, {"action": "palette_message", "palette": "AutoDimentionMainPanel", "message": 5}])");
    Pick(R"("w1")", 1, "[0, 0]");
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"所在立面不是延X轴或者Y轴的立面/剖面，请选择X轴或Y轴平行立面/剖面!"});

    // The plan has no marker to read (the palette keeps the tool disabled there).
    session.Log().Clear();
    session.OpenFloorPlan();
    Settings().PickElevationDimensions(true);
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"剖面信息获取失败!"});
}
