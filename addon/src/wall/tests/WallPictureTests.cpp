// The plan picture of the wall finishes: each band on the side its object
// stands on, a tick across each end that carries a corner, and a style per
// family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

#include "AddOnFixture.hpp"
#include "PlanPaths.hpp"
#include "Session.hpp"

namespace {

// The y values (picture coordinates, downward) of an SVG path's points.
std::vector<double> PathYs(const std::string& group, const std::string& style)
{
    std::vector<double> ys;
    const std::vector<std::string> data = zarvotest::PathDataOf(group, style);
    if (data.empty())
        return ys;
    for (const zarvotest::PictureSubpath& subpath : zarvotest::SubpathsOf(data.front())) {
        std::vector<zarvotest::PicturePoint> points = zarvotest::PointsOf(subpath);
        if (points.size() > 1 && points.front().x == points.back().x && points.front().y == points.back().y)
            points.pop_back();  // a closed path's start again
        for (const zarvotest::PicturePoint& point : points)
            ys.push_back(point.y);
    }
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

TEST(WallPicture, FinishesAreDrawnOverTheWallsWithTheirCornerTicks)
{
    // A panel whose band lies inside the wall it runs along (drawn the other
    // way round the room), and fabric on the wall's face: each is seen over
    // the wall, with the ticks of its corners.
    driver::Session session(
        R"({"libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"], "elements": [
        {"type": "object", "id": "panel", "part": "ZARVO_护墙板", "pos": [0.5, 0], "xRatio": 2, "yRatio": 0.05,
         "params": {"ac_refside": 1, "start_TYPE": 1, "end_TYPE": 3}},
        {"type": "object", "id": "fabric", "part": "ZARVO_扪布", "pos": [3, 0], "xRatio": 0.8, "yRatio": 0.03,
         "params": {"start_jiao": 1, "end_jiao": 0}},
        {"type": "wall", "id": "w", "begC": [0, 0], "endC": [4, 0], "thickness": 0.2, "height": 3}]})");
    const std::string svg = session.Svg();
    const std::size_t wall = svg.find("<title>wall w</title>");
    ASSERT_NE(wall, std::string::npos) << svg;
    for (const char* finish : {"panel", "fabric"}) {
        SCOPED_TRACE(finish);
        const std::size_t group = svg.find(std::string("<title>object ") + finish + ":");
        ASSERT_NE(group, std::string::npos) << svg;
        EXPECT_GT(group, wall);
        EXPECT_GE(Count(zarvotest::PictureGroup(svg, finish), "class=\"line\""), 1u);
    }
}

TEST(WallPicture, TheElevationShowsEachFinishsJointsAndTheOpeningsCutFromIt)
{
    // A 4 m wall with a 1 x 1.2 m window from x 1.5 and 0.9 m up; a finish on
    // its south face, seen by a section looking north (view x = model x).
    const struct {
        const char* what;
        const char* part;
        double length;  // the object's A size
        const char* params;
        std::size_t across, up;  // joints drawn
        bool cut;                // the window is cut out of the finish
    } cases[] = {
        {"wall paving in 0.6 m rows of 1 m units, the window cut out", "ZARVO_墙面铺装", 1,
         R"({"wall_length": 4, "GDL_C": 2.4, "h_down": 0, "average_sp": 1, "CZ_W": 0.6, "CZ_w_s": 0, "average_ss": 1,
             "CZ_L": 1, "CZ_l_s": 0, "start_midle": 1, "CZ_start": 0, "A_distCuo": [0],
             "holepoly": [[1.5, 0.9], [2.5, 0.9], [2.5, 2.1], [1.5, 2.1], [1.5, 0.9]], "holepolyArc": [0, 0, 0, 0, 0],
             "holepolynum": [0, 5]})",
         // rows at 0.6, 1.2 and 1.8, the two in the window in two; in each row joints at x 1, 2 and 3, less
         // those in the window (x 2 between 0.9 and 2.1)
         1 + 2 + 2, 4 + 4 + 3, true},
        {"wall paving in 3 equal rows and columns from the top, staggered rows ignored", "ZARVO_墙面铺装", 1,
         R"({"wall_length": 3, "GDL_C": 2.4, "h_down": 0.3, "average_sp": 2, "number_sp": 3, "average_ss": 2, "number_ss": 3,
             "start_type": 2, "A_distCuo": [0.5], "holepolynum": [0]})",
         2, 3 * 2, false},
        {"a wall panel: its rails and the panels of its lower and upper lists", "ZARVO_护墙板", 4,
         R"({"A": 4, "ZZYZX": 2.4, "h": 0.1, "H1": 0.9, "H_midle": 0.1, "H2": 1.2, "number_down": 2, "X1": [0.2, 0.3],
             "X1_A": [0.6, 0.6], "number_up": 1, "X2": [0.5, 0.2], "X2_A": [1, 0.5]})",
         4, 4 + 2, false},
        {"fabric in four panels along and two up", "ZARVO_扪布", 2,
         R"({"A": 2, "ZZYZX": 2.4, "averagenum": 4, "numbers_each": 2})", 1, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver::Session session(
            std::string() +
            R"({"libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"], "elements": [
            {"type": "wall", "id": "w", "begC": [0, 0], "endC": [4, 0], "thickness": 0.2, "height": 3},
            {"type": "window", "id": "win", "part": "窗 24", "owner": "w", "objLoc": 2, "width": 1, "height": 1.2, "lower": 0.9},
            {"type": "object", "id": "o", "part": ")" +
            c.part + R"(", "pos": [0, -0.02], "xRatio": )" + std::to_string(c.length) + R"(, "params": )" + c.params + R"(},
            {"type": "section", "id": "sec", "contours": [[[-1, -1], [5, -1]], [[-1, 1], [5, 1]]]}]})");
        session.OpenView("sec");
        const std::string svg = session.ViewSvg("sec");
        const std::string finish = zarvotest::PictureGroup(svg, "sec:o");
        std::size_t across = 0, up = 0;
        std::vector<zarvotest::PictureEdge> joints;
        for (const std::string& d : zarvotest::PathDataOf(finish, "wall-joint")) {
            const std::vector<zarvotest::PictureSubpath> line = zarvotest::SubpathsOf(d);
            ASSERT_TRUE(line.size() == 1 && line[0].size() == 1) << d;
            joints.push_back(line[0][0]);
            across += std::fabs(line[0][0].from.y - line[0][0].to.y) < 0.01;
            up += std::fabs(line[0][0].from.x - line[0][0].to.x) < 0.01;
        }
        EXPECT_EQ(across, c.across) << finish;
        EXPECT_EQ(up, c.up) << finish;

        // The wall has the window cut out of it, and the finish too when it stores the outline.
        const std::vector<std::string> wall = zarvotest::PathDataOf(zarvotest::PictureGroup(svg, "sec:w"), "view-wall");
        ASSERT_EQ(wall.size(), 1u) << svg;
        const std::vector<zarvotest::PictureSubpath> wallRings = zarvotest::SubpathsOf(wall[0]);
        ASSERT_EQ(wallRings.size(), 2u) << wall[0];
        const std::vector<std::string> faces = zarvotest::PathDataOf(finish, "[a-z-]+");
        ASSERT_FALSE(faces.empty()) << finish;
        const std::vector<zarvotest::PictureSubpath> faceRings = zarvotest::SubpathsOf(faces[0]);
        ASSERT_EQ(faceRings.size(), c.cut ? 2u : 1u) << faces[0];
        if (!c.cut)
            continue;
        // The same opening in both, and no joint runs through it.
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const zarvotest::PicturePoint& p : zarvotest::PointsOf(faceRings[1]))
            left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        for (const zarvotest::PicturePoint& p : zarvotest::PointsOf(wallRings[1])) {
            EXPECT_NEAR(std::min(std::fabs(p.x - left), std::fabs(p.x - right)), 0.0, 0.02);
            EXPECT_NEAR(std::min(std::fabs(p.y - top), std::fabs(p.y - bottom)), 0.0, 0.02);
        }
        for (const zarvotest::PictureEdge& joint : joints) {
            const double x = (joint.from.x + joint.to.x) / 2.0, y = (joint.from.y + joint.to.y) / 2.0;
            EXPECT_FALSE(x > left + 0.01 && x < right - 0.01 && y > top + 0.01 && y < bottom - 0.01) << x << ", " << y;
        }
    }
}
