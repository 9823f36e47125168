// The bundled walls example as the user runs it: stone paving along two walls
// joined at their inside corner with the window cut out of the east one in the
// elevation, wall panels round a corner, and fabric, each run one group.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "AddOnFixture.hpp"
#include "PlanLegend.hpp"
#include "PlanPaths.hpp"
#include "Sandbox.hpp"
#include "Session.hpp"

namespace {

using testing::ElementsAre;

std::string ExampleFile(const char* name)
{
    return driver::ReadTextFile(std::string(ZARVO_SOURCE_DIR) + "/examples/walls/" + name);
}

TEST(WallExample, PavingPanelsAndFabricAlongTheWallsWithTheWindowCutOut)
{
    driver::Session session(ExampleFile("model.json"));
    session.Run(ExampleFile("session.json"));
    EXPECT_TRUE(session.Alerts().empty());
    EXPECT_THAT(session.UndoSteps(), ElementsAre("create TJ", "create TJ", "create slab", "create slab"));
    auto groupOf = [&](const API_Guid& guid) { return session.Element(guid).element.header.groupGuid; };

    const std::vector<API_Guid> pavings = session.ObjectsOfPart("ZARVO_墙面铺装");
    ASSERT_EQ(pavings.size(), 2u);
    EXPECT_EQ(session.ParamsOf(pavings[0])["wall_length"].real, 5.0);
    EXPECT_EQ(session.ParamsOf(pavings[1])["wall_length"].real, 4.0);
    EXPECT_EQ(session.ParamsOf(pavings[0])["right_jiao"].real, -1.0) << "an inside corner";
    EXPECT_EQ(session.ParamsOf(pavings[1])["left_jiao"].real, -1.0);
    EXPECT_EQ(groupOf(pavings[0]), groupOf(pavings[1]));
    // The window, 1.2 m wide from y 2.6 down to 1.4 and 1.5 m high from its
    // 0.9 m sill, in the east paving's own frame (it starts at y 4, runs south).
    EXPECT_EQ(session.ParamsOf(pavings[1])["holepolynum"].reals, (std::vector<double>{0, 5}));
    const std::vector<double> hole = session.ParamsOf(pavings[1])["holepoly"].reals;
    const std::vector<double> window{1.4, 0.9, 2.6, 0.9, 2.6, 2.4, 1.4, 2.4, 1.4, 0.9};
    ASSERT_GE(hole.size(), window.size());
    for (std::size_t i = 0; i < window.size(); ++i)
        EXPECT_NEAR(hole[i], window[i], 1e-9) << i;
    EXPECT_TRUE(session.ParamsOf(pavings[0])["holepolynum"].reals.empty() ||
                session.ParamsOf(pavings[0])["holepolynum"].reals == std::vector<double>{0})
        << "the north paving has no opening";

    const std::vector<API_Guid> panels = session.ObjectsOfPart("ZARVO_护墙板");
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(session.ParamsOf(panels[0])["end_TYPE"].real, 3.0) << "an inside corner";
    EXPECT_EQ(session.ParamsOf(panels[1])["start_TYPE"].real, 3.0);
    EXPECT_EQ(groupOf(panels[0]), groupOf(panels[1]));
    EXPECT_EQ(session.ObjectsOfPart("ZARVO_扪布").size(), 1u);

    // The picture's legend names each finish with its count and a symbol of its own.
    const std::map<std::string, zarvotest::LegendEntry> legend = zarvotest::LegendOf(session.Svg());
    const std::pair<const char*, std::size_t> families[] = {
        {"墙面铺装", pavings.size()}, {"护墙板", panels.size()}, {"扪布", 1}, {"木饰面", 0}};
    std::set<std::string> symbols;
    for (const auto& [family, count] : families) {
        const auto entry = legend.find(family);
        if (count == 0) {
            EXPECT_EQ(entry, legend.end()) << family;
            continue;
        }
        ASSERT_NE(entry, legend.end()) << family;
        EXPECT_EQ(entry->second.count, count) << family;
        EXPECT_TRUE(symbols.insert(entry->second.symbol).second) << family << " shares its symbol";
    }

    // The east elevation: the east wall with the window cut out of it, and
    // the paving over it with its joints and the window cut out too.
    const std::string elevation = session.ViewSvg("east_elevation");
    const std::string wall = zarvotest::PictureGroup(elevation, "east_elevation:east");
    const std::vector<std::string> wallFace = zarvotest::PathDataOf(wall, "view-wall");
    ASSERT_EQ(wallFace.size(), 1u) << wall;
    EXPECT_EQ(zarvotest::SubpathsOf(wallFace[0]).size(), 2u) << wallFace[0];
    const API_Guid seen = session.SectionElement("east_elevation", APIGuidToString(pavings[1]).ToUtf8());
    const std::string paving = zarvotest::PictureGroup(elevation, APIGuidToString(seen).ToUtf8());
    const std::vector<std::string> pavingFace = zarvotest::PathDataOf(paving, "wall-paving");
    ASSERT_EQ(pavingFace.size(), 1u) << paving;
    EXPECT_EQ(zarvotest::SubpathsOf(pavingFace[0]).size(), 2u) << pavingFace[0];
    EXPECT_GT(zarvotest::PathDataOf(paving, "wall-joint").size(), 10u) << paving;
}

}  // namespace
