// The tools that read an object's height, given furniture whose library part
// has no "ZZYZX": the height dimensions of an elevation and its vertical pick
// chain take the height as 0 after an alert; the material labels of an
// elevation alert and place nothing.
#include <cmath>

#include "AnnotationFixture.hpp"
#include "LabelFixture.hpp"
#include "NoHeightPart.hpp"

namespace {

// A 6 m wall along x with the stool in front of it, in an elevation looking north.
std::string StoolModel()
{
    return R"({"libraries": [")" + labeltest::ObjectLibrary() + R"(", ")" + annotationtest::NoHeightLibrary() + R"("],
      "layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "标注"}, {"index": 4, "name": "墙体"},
                 {"index": 5, "name": "楼板"}, {"index": 6, "name": "其他"}],
      "elements": [
      {"type": "wall", "id": "wall", "layer": 4, "begC": [0, 0], "endC": [6, 0], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "object", "id": "stool", "layer": 6, "part": ")" +
           std::string(annotationtest::NoHeightPart) + R"(",
       "pos": [2, -1], "level": 0.1, "xRatio": 0.4, "yRatio": 0.4},
      {"type": "elevation", "id": "north", "contours": [[[-2, -3], [8, -3]], [[-2, 20], [8, 20]]]}]})";
}

class NoHeightPart : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.OpenView("north");
        session.Select(std::vector<std::string>{"wall", "stool"});
    }

    driver::Session session{StoolModel()};
};

}  // namespace

TEST_F(NoHeightPart, TheElevationsHeightChainsTakeItAsZero)
{
    annotationtest::OpenDimensionPalette(session);
    ASSERT_TRUE(headless::dialogs::Click(annotationtest::DimensionPalette, AutoDimentionMainPanel::OutsideElevationButton));
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"对象高度获取错误!将设为0值"});
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"create Dim"});
    // Beside the stool (0.4 wide at x 2): its level, its top at the same
    // height (so not again), the story.
    std::vector<annotationtest::Dimension> beside;
    for (const annotationtest::Dimension& d : annotationtest::Dimensions(session))
        if (std::fabs(d.refC.x - 2.75) < 1e-9)
            beside.push_back(d);
    ASSERT_EQ(beside.size(), 1u);
    annotationtest::ExpectValues(annotationtest::Along(beside[0], true), {0.1, 0});
}

TEST_F(NoHeightPart, TheVerticalPickChainTakesItAsZero)
{
    annotationtest::OpenDimensionPalette(session);
    session.Run(R"([{"action": "select", "elements": ["stool", "wall"]},
                    {"action": "dialog", "dialog": 32525, "button": 2},
                    {"action": "point", "at": [-1, 0]}])");
    ASSERT_TRUE(headless::dialogs::Click(annotationtest::DimensionPalette, AutoDimentionMainPanel::ElevationPickButton));
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"对象高度获取错误!将设为0值"});
    // The stool's base and its top at the same height (once), the wall's foot and top.
    const std::vector<annotationtest::Dimension> dims = annotationtest::Dimensions(session);
    ASSERT_EQ(dims.size(), 1u);
    annotationtest::ExpectValues(annotationtest::Along(dims[0], true), {0.1, 0, 3});
}

TEST_F(NoHeightPart, TheElevationsMaterialLabelsAreRefused)
{
    labeltest::OpenLabelPalette(session);
    labeltest::Click(AutoLabelMainPanel::InteriorElevationButton);
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"object高度获取错误!"});
    EXPECT_TRUE(session.ElementsOfType(API_LabelID).empty());
    EXPECT_TRUE(session.UndoSteps().empty());
}
