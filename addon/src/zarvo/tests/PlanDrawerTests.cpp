// The plan picture of a program that runs the add-on draws each module's
// library parts with that module's drawer, where a part with no drawer is
// only its A x B outline and a marker.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "AddOnFixture.hpp"

namespace {

struct DrawnPart {
    const char* module;
    const char* part;
    const char* params;  // the object's "params" member
    const char* shape;   // what only the module's drawer draws for it (a pattern)
};

const DrawnPart Parts[] = {
    {"gypsum ceiling", "Ceil_吊杆", "{}", R"(<circle class="ceil-rod")"},
    {"ceiling editor", "Ceil_连接件", "{}", R"(<path class="ceil-connector")"},
    {"mineral-wool ceiling", "吊件(API)", "{}", R"(<circle class="kmb-hanger")"},
    {"floor", "ZARVO_地龙骨", R"({"numbers": 7})", ">地龙骨 7</text>"},
    {"wall", "ZARVO_墙面铺装", R"({"wall_length": 2, "left_jiao": 1})", R"(class="line")"},
    {"annotation", "ZARVO道具清单编码", R"({"objectnum": "A7"})", ">A7</text>"},
    {"tools", "ZARVO_放样", R"({"numbersofpoint": 1, "x": [0, 0, 1], "y": [0, 0, 0]})", R"(class="tools-sweep")"},
    // A grid marker's letter has its middle on its circle's centre.
    {"tools", "标准轴网标记", R"({"AC_MarkerText_1": "B", "AC_Length": 3})",
     R"re(<circle class="outline" cx="([-\d.]+)" cy="([-\d.]+)"[\s\S]*<text class="text" x="\1" y="\2" text-anchor="middle" dominant-baseline="central">B</text>)re"},
};

}  // namespace

TEST(PlanDrawers, EachModulesPartsAreDrawnByItsDrawer)
{
    for (const DrawnPart& p : Parts) {
        SCOPED_TRACE(p.module);
        driver::Session session(zarvotest::OneObjectModel(p.part, p.params));
        const std::string group = zarvotest::PictureGroup(session.Svg(), "o");
        EXPECT_TRUE(std::regex_search(group, std::regex(p.shape))) << group;
    }
}
