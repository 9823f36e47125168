// Objects whose stored counts, types and choices no integer holds (1e308,
// -1e308, 2^31), or whose grids start where their step no longer moves a
// coordinate: the plan picture draws such an object's outline in place of its
// details, or its grid by index, and selecting it loads what can be read,
// without overflow.
#include <gtest/gtest.h>

#include <string>

#include "AddOnFixture.hpp"

namespace {

struct StoredCase {
    const char* name;
    const char* part;
    const char* params;  // the object's "params" member
    bool outline;        // the picture shows its outline in place of its details
};

const StoredCase Cases[] = {
    {"keel count", "ZARVO_地龙骨", R"({"numbers": 1e308})", true},
    {"keel vertex count below", "ZARVO_地龙骨", R"({"nCoords": -1e308})", true},
    {"list table row count", "ZARVO道具清单列表", R"({"listnum": 1, "numbers": [1e308]})", true},
    {"sweep point count", "ZARVO_放样", R"({"numbersofpoint": 1e308})", true},
    {"sweep profile", "ZARVO_放样", R"({"myProfileIdx": 2147483648})", false},
    {"mineral-wool ceiling point count", "ZARVO_矿棉板吊顶", R"({"total_point": 1e308})", true},
    {"mineral-wool ceiling arc count", "ZARVO_矿棉板吊顶", R"({"total_arcp": -1e308})", false},
    {"mineral-wool ceiling choice", "ZARVO_矿棉板吊顶", R"({"dd_type": 2147483648})", false},
    {"stone type", "ZARVO_地面石材", R"({"type": -1e308})", false},
    {"stone counts", "ZARVO_地面石材", R"({"break": 2147483648, "num_pj": 1e308, "ZARVO_SpacerNum": -1e308})", false},
    {"stone materials", "ZARVO_地面石材", R"({"ZARVO_matNum": 2, "mat": [1e308, -1e308]})", false},
    {"stone outline count", "ZARVO_地面石材", R"({"total_point": 1e308})", true},
    {"wood type", "ZARVO_木地板", R"({"type": 1e308, "break": -1e308})", false},
    {"wave line point count", "ZARVO_波打线", R"({"numbersofpoint": 1e308, "ZRV_direction": 2147483648})", true},
    {"wall paving type", "ZARVO_墙面铺装", R"({"stone_type": 1e308})", false},
    {"wall paving corner", "ZARVO_墙面铺装", R"({"left_jiao": -1e308})", false},
    {"wall paving materials", "ZARVO_墙面铺装", R"({"H_Bmat_num": 2, "H_Bmat": [1e308, 2]})", false},
    {"wall panel count", "ZARVO_护墙板", R"({"number_up": 1e308})", false},
    // Grids whose start lies where their step no longer moves a coordinate.
    {"paving grid beyond precision", "ZARVO_地面石材",
     R"({"total_point": 4, "polyCoords": [[0, 0, 0, 0], [2, 0, 0, 0], [2, 2, 0, 0], [0, 2, 0, 0]], "edge_": [1e20, 0, 1e20, 2]})",
     false},
    {"keel lines beyond precision", "ZARVO_地龙骨",
     R"({"nCoords": 4, "coords": [[0, 1e20], [1, 1e20], [1, 100000000000000032768], [0, 100000000000000032768]],
         "V_Dist": 100})",
     false},
    {"mineral-wool grid starting at -1e300", "ZARVO_矿棉板吊顶",
     R"({"total_point": 4, "point": [[0, 0], [1, 0], [1, 1], [0, 1], [0, 0]], "x_lg_min": -1e300, "x_lg_max": 1,
         "y_lg_max": 1})",
     false},
};

}  // namespace

TEST(StoredValues, OutOfRangeCountsDrawTheOutlineAndSelectingLoadsWithoutOverflow)
{
    for (const StoredCase& c : Cases) {
        SCOPED_TRACE(c.name);
        driver::Session session(zarvotest::OneObjectModel(c.part, c.params));
        const std::string group = zarvotest::PictureGroup(session.Svg(), "o");
        EXPECT_NE(group.find("<title>"), std::string::npos);
        if (c.outline) {
            EXPECT_NE(group.find("class=\"object\""), std::string::npos) << group;
        }
        // The selection handler reads the object; nothing in it changes.
        const std::string before = session.ModelJson();
        session.Select({std::string("o")});
        session.ClearSelection();
        EXPECT_EQ(session.ModelJson(), before);
        EXPECT_TRUE(session.Alerts().empty());
    }
}
