// The mineral-wool ceiling's plan picture: its panel grid lies within the
// ceiling's outline, whatever the outline's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "AddOnFixture.hpp"
#include "PlanPaths.hpp"
#include "ceiling_mineral/KMBCeiling.hpp"

namespace {

using zarvotest::PicturePoint;

// The points of each path of that style in the group, arcs followed.
std::vector<std::vector<PicturePoint>> PathsOf(const std::string& group, const std::string& style)
{
    std::vector<std::vector<PicturePoint>> paths;
    for (const std::string& d : zarvotest::PathDataOf(group, style))
        for (const zarvotest::PictureSubpath& subpath : zarvotest::SubpathsOf(d))
            paths.push_back(zarvotest::PointsOf(subpath));
    return paths;
}

struct OutlineCase {
    const char* boundary;
    const char* outline;      // the ceiling's params: its points, holes and arcs
    std::size_t edges, arcs;  // the outline's
    std::size_t contours = 1;
};

const OutlineCase Outlines[] = {
    {"a triangle: the box's grid would cross its long side",
     R"("point": [0, 0, 6, 0, 0, 6, 0, 0], "total_point": 3, "total_arcp": 0)", 3, 0},
    {"a wall bowed inward: the grid ends at the bow",
     R"("point": [0, 0, 6, 0, 6, 4, 0, 4, 0, 0], "total_point": 4, "arc_p": [2], "poly_angle": [-1.2], "total_arcp": 1)", 4, 1},
    {"a wall bowed outward: the grid runs into the bow",
     R"("point": [0, 0, 5, 0, 5, 6, 0, 6, 0, 0], "total_point": 4, "arc_p": [2], "poly_angle": [0.8], "total_arcp": 1)", 4, 1},
    {"an L: the notch gets no grid", R"("point": [0, 0, 6, 0, 6, 2, 3, 2, 3, 4, 0, 4, 0, 0], "total_point": 6, "total_arcp": 0)",
     6, 0},
    {"a column's hole: the grid stops at its edges and the hole stays open",
     R"("point": [0, 0, 6, 0, 6, 6, 0, 6, 0, 0], "total_point": 4, "hole_point": [2, 2, 3, 2, 3, 3, 2, 3, 2, 2], "hole_p": [1, 5],)"
     R"( "pends": 1, "total_arcp": 0)",
     4, 0, 2},
};

// The grid is cut to the outline as drawn: a curved edge drawn as an arc,
// not as chords, with the grid's lines ending on it.
TEST(KMBPlanPicture, ThePanelGridStaysInsideTheCeilingsOutline)
{
    for (const OutlineCase& c : Outlines) {
        SCOPED_TRACE(c.boundary);
        driver::Session session(zarvotest::OneObjectModel(
            KMBCeilingPartName,
            std::string("{") + c.outline +
                R"(, "x_gap": 0.6, "y_gap": 0.6, "x_lg_min": 0, "y_lg_min": 0, "default_min_x": 0, "default_min_y": 0, "x_lg_max": 6, "y_lg_max": 6})"));
        const std::string group = zarvotest::PictureGroup(session.Svg(), "o");
        const std::vector<std::vector<PicturePoint>> outline = PathsOf(group, "kmb-ceiling");
        ASSERT_EQ(outline.size(), c.contours) << group;
        const std::vector<zarvotest::PictureSubpath> edges =
            zarvotest::SubpathsOf(zarvotest::PathDataOf(group, "kmb-ceiling")[0]);
        EXPECT_EQ(edges[0].size(), c.edges) << group;
        EXPECT_EQ(std::count_if(edges[0].begin(), edges[0].end(), [](const auto& e) { return e.radius > 0.0; }), long(c.arcs));
        const std::vector<std::vector<PicturePoint>> grid = PathsOf(group, "kmb-grid");
        ASSERT_GT(grid.size(), 4u) << group;
        for (const std::vector<PicturePoint>& line : grid) {
            ASSERT_EQ(line.size(), 2u);
            // Its middle and points a pixel in from either end lie inside.
            const double dx = line[1].x - line[0].x, dy = line[1].y - line[0].y, length = std::hypot(dx, dy);
            ASSERT_GT(length, 1.0);
            for (const double t : {1.0 / length, 0.5, 1.0 - 1.0 / length})
                EXPECT_TRUE(zarvotest::InsideOrOn({line[0].x + t * dx, line[0].y + t * dy}, outline, 0.0))
                    << "a grid line from (" << line[0].x << ", " << line[0].y << ") to (" << line[1].x << ", " << line[1].y
                    << ")";
            for (const PicturePoint& end : line)
                EXPECT_LT(std::min(zarvotest::DistanceToRing(end, outline[0]), zarvotest::DistanceToRing(end, outline.back())),
                          0.5)
                    << "a grid line ends off the outline at (" << end.x << ", " << end.y << ")";
        }
    }
}

}  // namespace
