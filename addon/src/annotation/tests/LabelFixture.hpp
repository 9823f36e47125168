// Models for the label tools: the add-on's library loaded, a 10 x 8 m room
// of 0.2 m walls centred on their reference lines on layer 4, and the user's
// view of the labels the tools place.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "annotation/AutoLabelMainPanel.hpp"

namespace labeltest {

namespace dialogs = headless::dialogs;

constexpr short LabelPalette = AutoLabelMainPanel::ResourceId;

inline std::string ObjectLibrary()
{
    return R"(C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf)";
}

// The walls of the room from (0, 0) to (10, 8).
inline std::string RoomWalls()
{
    return R"(
      {"type": "wall", "id": "bottom", "layer": 4, "begC": [0, 0], "endC": [10, 0], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "right", "layer": 4, "begC": [10, 0], "endC": [10, 8], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "top", "layer": 4, "begC": [10, 8], "endC": [0, 8], "thickness": 0.2, "offset": -0.1, "height": 3},
      {"type": "wall", "id": "left", "layer": 4, "begC": [0, 8], "endC": [0, 0], "thickness": 0.2, "offset": -0.1, "height": 3})";
}

// A model of the library, layers 3 to 6 and the elements; `extra` are further
// members of the model file, each followed by a comma.
inline std::string LabelModel(const std::string& elements, const std::string& extra = "")
{
    return R"({"libraries": [")" + ObjectLibrary() + R"("],
      "layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "标注"}, {"index": 4, "name": "墙体"},
                 {"index": 5, "name": "楼板"}, {"index": 6, "name": "其他"}],
      )" + extra +
           R"("elements": [)" + elements + "]}";
}

// One placed label as the user sees it.
struct Label {
    API_Coord beg{}, mid{}, end{};
    API_ElemTypeID parentType = API_ZombieElemID;
    API_Guid parent{};
    short layer = 0;
    bool leader = false;
    std::string part;
};

// The labels of the current database, in creation order.
inline std::vector<Label> Labels(driver::Session& session)
{
    std::vector<Label> result;
    for (const API_Guid& guid : session.ElementsOfType(API_LabelID)) {
        const API_LabelType& l = session.Element(guid).element.label;
        const headless::LibraryPart* part = session.Host().FindPart(l.libInd);
        result.push_back({l.begC, l.midC, l.endC, l.parentType, l.parent, l.head.layer, l.hasLeaderLine,
                          part != nullptr ? part->name.ToUtf8() : std::string()});
    }
    return result;
}

inline void ExpectPoint(const API_Coord& actual, double x, double y, const std::string& what)
{
    EXPECT_NEAR(actual.x, x, 1e-9) << what;
    EXPECT_NEAR(actual.y, y, 1e-9) << what;
}

// The label palette shown, its tools enabled for the current window as the
// host's end of disabling enables them.
inline void OpenLabelPalette(driver::Session& session)
{
    AutoLabelMainPanel::GetInstance();
    session.Run(R"([{"action": "palette_message", "palette": "AutoLabelMainPanel", "message": 6},
                    {"action": "palette_message", "palette": "AutoLabelMainPanel", "message": 5}])");
}

inline GS::Array<short> Layers(const std::vector<short>& layers)
{
    GS::Array<short> result;
    for (short layer : layers)
        result.Push(layer);
    return result;
}

inline void Click(short item) { ASSERT_TRUE(dialogs::Click(LabelPalette, item)); }

}  // namespace labeltest
