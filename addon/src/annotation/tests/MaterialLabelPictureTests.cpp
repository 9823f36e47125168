// Material labels in the pictures: each shows the building material of the
// element it labels on its base line, in the plan and in an elevation.
#include <algorithm>
#include <regex>

#include "AddOnFixture.hpp"
#include "PlanPaths.hpp"
#include "LabelFixture.hpp"

using namespace labeltest;

namespace {

// A label's texts, and where its first stands against the left end of its
// base line (picture units).
struct DrawnLabel {
    std::vector<std::string> texts;
    double dx = 0.0, dy = 0.0;
};

DrawnLabel DrawnLabelOf(const std::string& svg, const std::string& ref)
{
    const std::string drawn = zarvotest::PictureGroup(svg, ref);
    DrawnLabel result;
    static const std::regex text(R"re(<text class="label-text" x="([-\d.]+)" y="([-\d.]+)">([^<]*)</text>)re");
    // The leader: from what it labels to the base line's two ends.
    const std::vector<std::string> leaders = zarvotest::PathDataOf(drawn, "label");
    const std::vector<zarvotest::PictureSubpath> leader =
        leaders.empty() ? std::vector<zarvotest::PictureSubpath>() : zarvotest::SubpathsOf(leaders.front());
    std::vector<zarvotest::PicturePoint> line;
    if (!leader.empty())
        line = zarvotest::PointsOf(leader.front());
    EXPECT_EQ(line.size(), 3u) << drawn;
    for (std::sregex_iterator it(drawn.begin(), drawn.end(), text), end; it != end; ++it) {
        if (result.texts.empty() && line.size() == 3) {
            result.dx = std::stod((*it)[1]) - std::min(line[1].x, line[2].x);
            result.dy = std::stod((*it)[2]) - line[1].y;
        }
        result.texts.push_back((*it)[3]);
    }
    return result;
}

}  // namespace

TEST(MaterialLabelPicture, EachLabelShowsTheMaterialOfWhatItLabelsOnItsBaseLine)
{
    // The bottom and right walls of gypsum and veneer, the others of none;
    // one more label on the bottom wall hides its material.
    driver::Session session(
        LabelModel(R"(
      {"type": "wall", "id": "bottom", "layer": 4, "begC": [0, 0], "endC": [10, 0], "thickness": 0.2, "offset": -0.1, "height": 3, "material": 7},
      {"type": "wall", "id": "right", "layer": 4, "begC": [10, 0], "endC": [10, 8], "thickness": 0.2, "offset": -0.1, "height": 3, "material": 8},
      {"type": "wall", "id": "top", "layer": 4, "begC": [10, 8], "endC": [0, 8], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "left", "layer": 4, "begC": [0, 8], "endC": [0, 0], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "label", "id": "quiet", "labelClass": "SYMB", "part": "ZARVO_材料标签", "parentType": "wall", "parent": "bottom",
       "begC": [3, 0], "midC": [3, -1], "endC": [4, -1], "params": {"ShowMat": 0}},
      {"type": "section", "id": "sec", "contours": [[[0, -3], [10, -3]], [[0, 5], [10, 5]]]})",
                   R"("building_materials": [{"index": 7, "name": "石膏板"}, {"index": 8, "name": "木饰面板"}],)"));
    session.Select({"left", "bottom", "top", "right"});
    OpenLabelPalette(session);
    Click(AutoLabelMainPanel::WallLabelsButton);

    const std::map<API_Guid, std::string> material = {{session.Guid("bottom"), "石膏板"},
                                                      {session.Guid("right"), "木饰面板"},
                                                      {session.Guid("top"), "材料"},
                                                      {session.Guid("left"), "材料"}};
    const std::string plan = session.Svg();
    const std::vector<API_Guid> labels = session.ElementsOfType(API_LabelID);
    ASSERT_EQ(labels.size(), 5u);
    for (const API_Guid& guid : labels) {
        const API_LabelType& label = session.Element(guid).element.label;
        if (guid == session.Guid("quiet")) {
            const DrawnLabel drawn = DrawnLabelOf(plan, "quiet");
            EXPECT_TRUE(drawn.texts.empty()) << drawn.texts.size();
            continue;
        }
        const DrawnLabel drawn = DrawnLabelOf(plan, APIGuidToString(guid).ToUtf8());
        SCOPED_TRACE(material.at(label.parent));
        EXPECT_EQ(drawn.texts, std::vector<std::string>{material.at(label.parent)});
        // From the left end of the base line, whichever way it runs, on it.
        EXPECT_NEAR(drawn.dx, 0.0, 0.01);
        EXPECT_NEAR(drawn.dy, 0.0, 0.01);
    }
    EXPECT_EQ(plan.find("ZARVO_材料标签</text>"), std::string::npos);

    // In the section, a label on the bottom wall's section element shows the wall's material.
    session.Run(R"([{"action": "view", "marker": "sec"}, {"action": "select", "elements": ["bottom"]}])");
    OpenLabelPalette(session);
    AutoLabelMainPanel::GetInstance().Settings().m_InsideElementionLayer = 5;
    Click(AutoLabelMainPanel::InteriorElevationButton);
    std::vector<API_Guid> viewLabels;
    for (const API_Guid& guid : session.ElementsOfType(API_LabelID)) {
        if (std::find(labels.begin(), labels.end(), guid) == labels.end())
            viewLabels.push_back(guid);
    }
    ASSERT_EQ(viewLabels.size(), 1u);
    EXPECT_EQ(DrawnLabelOf(session.ViewSvg("sec"), APIGuidToString(viewLabels[0]).ToUtf8()).texts,
              std::vector<std::string>{"石膏板"});
}
