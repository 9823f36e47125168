// The plan picture of a paving: its laying grid turned with the paving, cut to
// its outline and holes, and its origin mark where the paving starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "AddOnFixture.hpp"
#include "Session.hpp"

namespace {

struct Point {
    double x, y;
};
using Ring = std::vector<Point>;

// The points of each subpath of an SVG path's "d" ("M x y L x y ... Z").
std::vector<Ring> Subpaths(const std::string& d)
{
    std::vector<Ring> rings;
    static const std::regex step(R"(([ML]) ?(-?[0-9.]+) (-?[0-9.]+))");
    for (std::sregex_iterator it(d.begin(), d.end(), step), end; it != end; ++it) {
        if ((*it)[1] == "M")
            rings.emplace_back();
        rings.back().push_back(Point{std::stod((*it)[2]), std::stod((*it)[3])});
    }
    return rings;
}

double DistanceToSegment(const Point& p, const Point& a, const Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Inside the rings by the even-odd rule, or within `tolerance` of an edge.
bool InsideOrOn(const Point& p, const std::vector<Ring>& rings, double tolerance)
{
    bool inside = false;
    for (const Ring& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point& a = ring[i];
            const Point& b = ring[(i + 1) % ring.size()];
            if (DistanceToSegment(p, a, b) <= tolerance)
                return true;
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
    }
    return inside;
}

// A stone paving turned 30 degrees: an L-shaped outline (a notch at its
// top right) with a hole, 0.6 m units laid from the grid origin given, in its
// own frame.
std::string LShapedPaving(const std::string& gridOrigin)
{
    const double ring[][2] = {{0, 0}, {4, 0}, {4, 1.5}, {2, 1.5}, {2, 3}, {0, 3}, {0.5, 0.5}, {1.5, 0.5}, {1.5, 1}, {0.5, 1}};
    std::string coords, holes;
    for (std::size_t i = 0; i < std::size(ring); ++i) {
        coords += (i ? ", " : "") + std::to_string(ring[i][0]) + ", " + std::to_string(ring[i][1]) + ", 0, 0";
        holes += std::string(i ? ", " : "") + (i == 5 ? "1" : "0");
    }
    return R"({"libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"],)"
           R"( "elements": [{"type": "object", "id": "o", "part": "ZARVO_地面石材", "pos": [5, 1], "angle": 0.5235987755982988,)"
           R"( "params": {"polyCoords": [)" +
           coords + R"(], "total_point": 10, "angle": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "hole": [)" + holes + R"(], "edge_": [)" +
           gridOrigin + R"(, 4, 3], "length": 0.6, "ZARVO_Width": [0.6], "dist_gap": 0}}]})";
}

}  // namespace

TEST(PavingPicture, GridStaysInsideTheOutlineAndItsHolesWithItsStartMarked)
{
    // The grid origin in the paving, and the same grid's origin moved back by
    // two whole units, outside it, as the start-point command leaves it.
    std::string marks[2];
    const char* origins[] = {"0.3, 0.2", "-0.9, -1.0"};
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(origins[n]);
        driver::Session session(LShapedPaving(origins[n]));
        const std::string group = zarvotest::PictureGroup(session.Svg(), "o");
        static const std::regex pathData(R"re(<path [^>]*d="([^"]*)")re");
        std::vector<std::vector<Ring>> paths;
        for (std::sregex_iterator it(group.begin(), group.end(), pathData), end; it != end; ++it)
            paths.push_back(Subpaths((*it)[1]));
        ASSERT_GE(paths.size(), 2u) << group;
        const std::vector<Ring>& outline = paths.front();
        ASSERT_EQ(outline.size(), 2u) << "the outline and its hole";

        // Joints on both sides of the hole and in both arms of the L, and not
        // one end outside the outline or in the hole (two decimals in the
        // picture), nor its middle: a joint does not cross the notch or the hole.
        std::size_t joints = 0;
        for (std::size_t i = 1; i < paths.size(); ++i) {
            for (const Ring& line : paths[i]) {
                ++joints;
                const Point middle{(line.front().x + line.back().x) / 2, (line.front().y + line.back().y) / 2};
                for (const Point& p : {line.front(), line.back(), middle})
                    EXPECT_TRUE(InsideOrOn(p, outline, 0.02)) << p.x << " " << p.y;
            }
        }
        EXPECT_GE(joints, 10u);

        // The start mark lies in the paving, at the same grid corner
        // whichever of the grid's equivalent origins is stored.
        static const std::regex circle(R"re(<circle [^>]*cx="(-?[0-9.]+)" cy="(-?[0-9.]+)")re");
        std::smatch mark;
        ASSERT_TRUE(std::regex_search(group, mark, circle)) << group;
        EXPECT_TRUE(InsideOrOn(Point{std::stod(mark[1]), std::stod(mark[2])}, outline, 0.0));
        marks[n] = mark[0];
    }
    EXPECT_EQ(marks[0], marks[1]);
}
