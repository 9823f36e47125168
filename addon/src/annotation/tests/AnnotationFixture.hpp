// A 6 x 4 m room of 0.2 m walls centred on their reference lines, with a
// 0.1 m partition at x = 3 holding a door, three lamps and a door in the
// bottom wall; and the user's view of the dimensions the tools place.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "annotation/AutoDimentionMainPanel.hpp"

namespace annotationtest {

namespace dialogs = headless::dialogs;

constexpr short DimensionPalette = AutoDimentionMainPanel::ResourceId;

inline std::string RoomModel()
{
    return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "标注"}, {"index": 4, "name": "墙体"}],
      "elements": [
      {"type": "wall", "id": "bottom", "layer": 4, "begC": [0, 0], "endC": [6, 0], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "right", "layer": 4, "begC": [6, 0], "endC": [6, 4], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "top", "layer": 4, "begC": [6, 4], "endC": [0, 4], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "left", "layer": 4, "begC": [0, 4], "endC": [0, 0], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "partition", "layer": 4, "begC": [3, 0], "endC": [3, 4], "thickness": 0.1, "offset": -0.05, "height": 3},
      {"type": "door", "id": "partitionDoor", "part": "门 24", "owner": "partition", "objLoc": 1.5, "width": 0.8, "height": 2.1},
      {"type": "door", "id": "frontDoor", "part": "门 24", "owner": "bottom", "objLoc": 2, "width": 0.9, "height": 2.1},
      {"type": "lamp", "id": "lamp1", "part": "标准轴网标记", "pos": [1.0, 2.0], "xRatio": 0.4, "yRatio": 0.4, "level": 2.8},
      {"type": "lamp", "id": "lamp2", "part": "标准轴网标记", "pos": [2.5, 2.0], "xRatio": 0.4, "yRatio": 0.4, "level": 2.8},
      {"type": "lamp", "id": "lamp3", "part": "标准轴网标记", "pos": [4.0, 2.0], "xRatio": 0.4, "yRatio": 0.4, "level": 2.8}]})";
}

// One placed dimension as the user sees it.
struct Dimension {
    std::vector<API_Coord> points;
    API_Coord refC{};
    API_Coord direction{};
    short layer = 0;
};

inline std::vector<Dimension> Dimensions(driver::Session& session)
{
    std::vector<Dimension> result;
    for (const API_Guid& guid : session.ElementsOfType(API_DimensionID)) {
        const headless::StoredElement& e = session.Element(guid);
        Dimension d;
        for (const API_DimElem& point : e.Extras().dimElems)
            d.points.push_back(point.loc);
        d.refC = e.element.dimension.refC;
        d.direction = {e.element.dimension.direction.x, e.element.dimension.direction.y};
        d.layer = e.element.header.layer;
        result.push_back(d);
    }
    return result;
}

// The chain coordinates of a dimension's points, in their order.
inline std::vector<double> Along(const Dimension& d, bool byY)
{
    std::vector<double> values;
    for (const API_Coord& p : d.points)
        values.push_back(byY ? p.y : p.x);
    return values;
}

inline void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << "point " << i;
}

// The dimension palette open in the floor plan, its tools enabled as the
// host's end of disabling enables them.
inline void OpenDimensionPalette(driver::Session& session)
{
    AutoDimentionMainPanel::GetInstance();
    session.Run(R"([{"action": "palette_message", "palette": "AutoDimentionMainPanel", "message": 6},
                    {"action": "palette_message", "palette": "AutoDimentionMainPanel", "message": 5}])");
}

}  // namespace annotationtest
