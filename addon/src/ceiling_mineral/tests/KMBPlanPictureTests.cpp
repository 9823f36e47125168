// The mineral-wool ceiling's plan picture: its panel grid lies within the
// ceiling's outline, whatever the outline's shape.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "AddOnFixture.hpp"
#include "ceiling_mineral/KMBCeiling.hpp"

namespace {

struct Point {
    double x, y;
};

// The points of the first path of that style in the group ("M x y L x y ...").
std::vector<std::vector<Point>> PathsOf(const std::string& group, const std::string& style)
{
    static const std::regex number(R"(-?[0-9.]+(?:e-?[0-9]+)?)");
    const std::regex path("<path class=\"" + style + "\" d=\"([^\"]*)\"");
    std::vector<std::vector<Point>> paths;
    for (auto it = std::sregex_iterator(group.begin(), group.end(), path); it != std::sregex_iterator(); ++it) {
        const std::string d = (*it)[1];
        std::vector<double> values;
        for (auto n = std::sregex_iterator(d.begin(), d.end(), number); n != std::sregex_iterator(); ++n)
            values.push_back(std::stod((*n)[0]));
        std::vector<Point> points;
        for (std::size_t i = 0; i + 1 < values.size(); i += 2)
            points.push_back({values[i], values[i + 1]});
        paths.push_back(points);
    }
    return paths;
}

bool Inside(const std::vector<Point>& ring, Point p)
{
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            inside = !inside;
    return inside;
}

struct OutlineCase {
    const char* boundary;
    const char* outline;  // the ceiling's params: its points and arcs
};

const OutlineCase Outlines[] = {
    {"a triangle: the box's grid would cross its long side",
     R"("point": [0, 0, 6, 0, 0, 6, 0, 0], "total_point": 3, "total_arcp": 0)"},
    {"a wall bowed inward: the grid ends at the bow",
     R"("point": [0, 0, 6, 0, 6, 4, 0, 4, 0, 0], "total_point": 4, "arc_p": [2], "poly_angle": [-1.2], "total_arcp": 1)"},
    {"an L: the notch gets no grid", R"("point": [0, 0, 6, 0, 6, 2, 3, 2, 3, 4, 0, 4, 0, 0], "total_point": 6, "total_arcp": 0)"},
};

TEST(KMBPlanPicture, ThePanelGridStaysInsideTheCeilingsOutline)
{
    for (const OutlineCase& c : Outlines) {
        SCOPED_TRACE(c.boundary);
        driver::Session session(zarvotest::OneObjectModel(
            KMBCeilingPartName,
            std::string("{") + c.outline +
                R"(, "x_gap": 0.6, "y_gap": 0.6, "x_lg_min": 0, "y_lg_min": 0, "default_min_x": 0, "default_min_y": 0, "x_lg_max": 6, "y_lg_max": 6})"));
        const std::string group = zarvotest::PictureGroup(session.Svg(), "o");
        const std::vector<std::vector<Point>> outline = PathsOf(group, "kmb-ceiling");
        ASSERT_EQ(outline.size(), 1u) << group;
        const std::vector<std::vector<Point>> grid = PathsOf(group, "kmb-grid");
        ASSERT_GT(grid.size(), 4u) << group;
        for (const std::vector<Point>& line : grid) {
            ASSERT_EQ(line.size(), 2u);
            // Its middle and points a pixel in from either end lie inside.
            const double dx = line[1].x - line[0].x, dy = line[1].y - line[0].y, length = std::hypot(dx, dy);
            ASSERT_GT(length, 1.0);
            for (const double t : {1.0 / length, 0.5, 1.0 - 1.0 / length})
                EXPECT_TRUE(Inside(outline[0], {line[0].x + t * dx, line[0].y + t * dy}))
                    << "a grid line from (" << line[0].x << ", " << line[0].y << ") to (" << line[1].x << ", " << line[1].y
                    << ")";
        }
    }
}

}  // namespace
