// The plan picture of the wall finishes: each band on the side its object
// stands on, a tick across each end that carries a corner, and a style per
// family.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "AddOnFixture.hpp"
#include "Session.hpp"

namespace {

// The y values (picture coordinates, downward) of an SVG path's points.
std::vector<double> PathYs(const std::string& group, const std::string& style)
{
    std::vector<double> ys;
    const std::regex path("<path class=\"" + style + "\"[^>]*d=\"([^\"]*)\"");
    std::smatch found;
    if (!std::regex_search(group, found, path))
        return ys;
    const std::string d = found[1];
    static const std::regex point(R"([ML] ?(-?[0-9.]+) (-?[0-9.]+))");
    for (std::sregex_iterator it(d.begin(), d.end(), point), end; it != end; ++it)
        ys.push_back(std::stod((*it)[2]));
    return ys;
}

double MarkerY(const std::string& group)
{
    static const std::regex marker(R"re(<circle class="marker"[^>]*cy="(-?[0-9.]+)")re");
    std::smatch found;
    return std::regex_search(group, found, marker) ? std::stod(found[1]) : -1.0;
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(WallPicture, BandsLieOnTheObjectsSideWithTheirCornersMarked)
{
    const struct {
        const char* what;
        const char* part;
        const char* params;
        const char* style;
        bool right;           // the band lies right of the object's direction (ac_refside off)
        std::size_t corners;  // ticks drawn
    } cases[] = {
        {"a wall panel, outside corner at its start", "ZARVO_护墙板", R"({"start_TYPE": 1, "end_TYPE": 2})", "wall-panel", true,
         1},
        {"a wall panel on the other side, inside corners", "ZARVO_护墙板", R"({"ac_refside": 1, "start_TYPE": 3, "end_TYPE": 3})",
         "wall-panel", false, 2},
        {"a fabric panel, an inside corner at its end", "ZARVO_扪布", R"({"start_jiao": 0, "end_jiao": -1})", "wall-fabric", true,
         1},
        {"veneer on the other side, flush", "ZARVO_木饰面", R"({"ac_refside": 1, "start_jiao": 0, "end_jiao": 0})", "wall-veneer",
         false, 0},
        {"wall paving, free corner at its start", "ZARVO_墙面铺装",
         R"({"wall_length": 2, "CZ_TH": 0.05, "left_jiao": -2, "right_jiao": 0})", "wall-paving", true, 1},
        {"wall paving on the other side", "ZARVO_墙面铺装",
         R"({"wall_length": 2, "CZ_TH": 0.05, "ac_refside": 1, "left_jiao": 1, "right_jiao": -1})", "wall-paving", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver::Session session(zarvotest::OneObjectModel(c.part, c.params));
        const std::string group = zarvotest::PictureGroup(session.Svg(), "o");
        const std::vector<double> ys = PathYs(group, c.style);
        ASSERT_EQ(ys.size(), 4u) << group;
        const double origin = MarkerY(group);
        // The picture's y runs down: a band on the left of an eastward object lies above its origin.
        for (double y : ys) {
            if (c.right)
                EXPECT_GE(y, origin - 0.01) << group;
            else
                EXPECT_LE(y, origin + 0.01) << group;
        }
        EXPECT_EQ(Count(group, "class=\"line\""), c.corners) << group;
    }
}
