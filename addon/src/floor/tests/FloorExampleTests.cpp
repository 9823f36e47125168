// The bundled floor example as the user runs it: the stone paving turned by the
// drawn direction with its grid through the picked start point, the wood floor
// with its keels, and the wave-line border, each on the layer its dialog chose.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "AddOnFixture.hpp"
#include "PlanLegend.hpp"
#include "PlanPaths.hpp"
#include "Sandbox.hpp"
#include "Session.hpp"
#include "floor/FloorElements.hpp"
#include "geometry/Pi.hpp"

namespace {

std::string ExampleFile(const char* name)
{
    return driver::ReadTextFile(std::string(ZARVO_SOURCE_DIR) + "/examples/floor/" + name);
}

// How far the value lies from the nearest whole number of modules.
double OffModule(double value, double module) { return std::fabs(value / module - std::round(value / module)) * module; }

TEST(FloorExample, StoneTurnedThroughTheStartPointWoodOnKeelsAndABorder)
{
    driver::Session session(ExampleFile("model.json"));
    session.Run(ExampleFile("session.json"));
    EXPECT_TRUE(session.Alerts().empty());
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>(6, "create TJ"));

    const std::vector<API_Guid> stones = session.ObjectsOfPart(FloorPart::Stone);
    ASSERT_EQ(stones.size(), 1u);
    const API_Element stone = session.Element(stones[0]).Record();
    EXPECT_NEAR(stone.object.angle, Pi / 6.0, 1e-12);
    EXPECT_EQ(stone.header.layer, 4);
    // The clicked start point (2.5, 2), in the paving's turned frame, lies whole
    // modules (unit and joint) from the grid origin on both axes.
    auto params = session.ParamsOf(stones[0]);
    const double module = params["length"].real + params["dist_gap"].real;
    const double dx = 2.5 - stone.object.pos.x, dy = 2.0 - stone.object.pos.y;
    const double c = std::cos(stone.object.angle), s = std::sin(stone.object.angle);
    EXPECT_LT(OffModule(c * dx + s * dy - params["edge_"].reals[0], module), 1e-9);
    EXPECT_LT(OffModule(-s * dx + c * dy - params["edge_"].reals[1], module), 1e-9);

    const std::vector<API_Guid> woods = session.ObjectsOfPart(FloorPart::Wood);
    ASSERT_EQ(woods.size(), 1u);
    EXPECT_EQ(session.Element(woods[0]).element.header.layer, 4);
    // The 4 m wide bedroom, keels 0.4 m apart across it: nine inside.
    const std::vector<API_Guid> keels = session.ObjectsOfPart(FloorPart::Keel);
    ASSERT_EQ(keels.size(), 1u);
    EXPECT_EQ(session.ParamsOf(keels[0])["numbers"].real, 9.0);
    EXPECT_EQ(session.Element(keels[0]).element.header.layer, 5);
    // The border runs closed round the living room's four corners.
    const std::vector<API_Guid> borders = session.ObjectsOfPart(FloorPart::WaveLine);
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ(session.ParamsOf(borders[0])["numbersofpoint"].real, 4.0);
    EXPECT_EQ(session.ParamsOf(borders[0])["closed"].real, 1.0);
    EXPECT_EQ(session.Element(borders[0]).element.header.layer, 6);

    // The picture's legend names each floor part with its count and a symbol
    // of its own, apart from the zones and slabs the pavings were made from.
    const std::map<std::string, zarvotest::LegendEntry> legend = zarvotest::LegendOf(session.Svg());
    const std::pair<const char*, std::size_t> families[] = {
        {"地面石材", stones.size()}, {"木地板", woods.size()}, {"地龙骨", keels.size()}, {"波打线", borders.size()}};
    std::set<std::string> symbols;
    for (const auto& [family, count] : families) {
        const auto entry = legend.find(family);
        ASSERT_NE(entry, legend.end()) << family;
        EXPECT_EQ(entry->second.count, count) << family;
        EXPECT_TRUE(symbols.insert(entry->second.symbol).second) << family << " shares its symbol";
        EXPECT_NE(entry->second.symbol, "zone") << family;
        EXPECT_NE(entry->second.symbol, "slab") << family;
    }

    // The stone paving's start mark stands where the user picked the start
    // point, (2.5, 2), and the legend names it. The living room's zone, from
    // (0, 0) to (5, 4), gives where the picture puts the plan's points.
    const std::string svg = session.Svg();
    EXPECT_EQ(legend.count("起铺点"), 1u);
    const std::vector<std::string> zone = zarvotest::PathDataOf(zarvotest::PictureGroup(svg, "living"), "zone");
    ASSERT_EQ(zone.size(), 1u) << svg;
    const std::vector<zarvotest::PicturePoint> corners = zarvotest::PointsOf(zarvotest::SubpathsOf(zone[0])[0]);
    ASSERT_GE(corners.size(), 2u) << zone[0];
    const double scale = (corners[1].x - corners[0].x) / 5.0;
    std::smatch mark;
    const std::string stoneDrawn = zarvotest::PictureGroup(svg, APIGuidToString(stones[0]).ToUtf8());
    ASSERT_TRUE(std::regex_search(stoneDrawn, mark, std::regex(R"re(<circle class="marker" cx="([-\d.]+)" cy="([-\d.]+)")re")))
        << stoneDrawn;
    EXPECT_NEAR(std::stod(mark[1]), corners[0].x + 2.5 * scale, 0.02);
    EXPECT_NEAR(std::stod(mark[2]), corners[0].y - 2.0 * scale, 0.02);
}

}  // namespace
