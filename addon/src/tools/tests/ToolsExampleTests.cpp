// The bundled tools example as the user runs it: grids from the office's
// walls, a copied grid and the row renumbered, both rows dimensioned, a
// moulding swept round the canopy slab, and elements hidden and shown again.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "PlanLegend.hpp"
#include "Sandbox.hpp"
#include "Session.hpp"
#include "geometry/Pi.hpp"
#include "tools/GridMarker.hpp"
#include "tools/HideElements.hpp"

namespace {

using testing::ElementsAre;

std::string ExampleFile(const char* name)
{
    return driver::ReadTextFile(std::string(ZARVO_SOURCE_DIR) + "/examples/tools/" + name);
}

TEST(ToolsExample, GridsFromTheWallsRenumberedAndDimensionedASweepRoundTheCanopyAndHiddenElementsBack)
{
    driver::Session session(ExampleFile("model.json"));
    session.Run(ExampleFile("session.json"));
    EXPECT_TRUE(session.Alerts().empty());
    EXPECT_THAT(session.UndoSteps(), ElementsAre("create TJ", "Drag", "create TJ", "create TJ", "create TJ", "create TJ",
                                                 "Hide elements / Unhide elements All", "Hide elements / Unhide elements All",
                                                 "Hide elements / Unhide elements All", "Hide elements / Unhide elements All"));

    // Each grid's marker text by where its line lies: y for the lettered ones, x for the numbered ones.
    std::map<double, std::string> lettered, numbered;
    for (const API_Guid& guid : session.ObjectsOfPart(GridMarkerPartName)) {
        const API_ObjectType& grid = session.Element(guid).element.object;
        const std::string text = session.ParamText(APIGuidToString(guid).ToCStr().Get(), "AC_MarkerText_1");
        const bool alongX = std::fabs(std::sin(grid.angle)) < 1e-9;
        (alongX ? lettered[grid.pos.y] : numbered[grid.pos.x]) = text;
    }
    EXPECT_EQ(lettered, (std::map<double, std::string>{{0, "A"}, {5, "B"}, {8, "C"}}));
    EXPECT_EQ(numbered, (std::map<double, std::string>{{0, "1"}, {5, "2"}, {8.5, "3"}, {12, "4"}}))
        << "the copy on the columns' line takes its place in the row";

    // An overall dimension and a chain for each row, 0.8 and 1.6 m in from the grids' clicked ends (3 m past the walls).
    const std::vector<API_Guid> dimensions = session.ElementsOfType(API_DimensionID);
    ASSERT_EQ(dimensions.size(), 4u);
    const double refs[4][2] = {{0, -2.2}, {0, -1.4}, {-2.2, 0}, {-1.4, 0}};
    const std::size_t points[4] = {2, 4, 2, 3};
    for (std::size_t i = 0; i < 4; ++i) {
        const headless::StoredElement& d = session.Element(dimensions[i]);
        EXPECT_NEAR(d.element.dimension.refC.x, refs[i][0], 1e-9) << i;
        EXPECT_NEAR(d.element.dimension.refC.y, refs[i][1], 1e-9) << i;
        EXPECT_EQ(d.Extras().dimElems.size(), points[i]) << i;
    }

    // The moulding: profile 5 on layer 线脚, round the canopy's closed outline at its level.
    const std::vector<API_Guid> sweeps = session.ObjectsOfPart("ZARVO_放样");
    ASSERT_EQ(sweeps.size(), 1u);
    const std::string sweep = APIGuidToString(sweeps[0]).ToCStr().Get();
    EXPECT_EQ(session.ParamReal(sweep, "myProfileIdx"), 5.0);
    EXPECT_EQ(session.ParamText(sweep, "profilename"), "檐口线脚");
    EXPECT_EQ(session.ParamReal(sweep, "closed"), 1.0);
    EXPECT_EQ(session.ParamReal(sweep, "numbersofpoint"), 4.0);
    EXPECT_EQ(session.Element(sweeps[0]).element.object.level, 3.0);
    EXPECT_EQ(session.Element(sweeps[0]).element.header.layer, 4);

    // Shown again: the canopy and the columns are back on their layer; the hide layer stays, hidden.
    for (const char* shown : {"canopy", "column1", "column2"})
        EXPECT_EQ(session.Element(shown).element.header.layer, 3) << shown;
    const headless::AttributeRecord* hideLayer = session.Model().FindAttributeByName(API_LayerID, GS::UniString(HideLayerName));
    ASSERT_NE(hideLayer, nullptr);
    EXPECT_TRUE(hideLayer->attr.header.flags & APILay_Hidden);

    // The picture's legend names the grid markers and the sweep with their counts.
    const std::map<std::string, zarvotest::LegendEntry> legend = zarvotest::LegendOf(session.Svg());
    ASSERT_TRUE(legend.count("轴网标记") && legend.count("放样"));
    EXPECT_EQ(legend.at("轴网标记").count, session.ObjectsOfPart(GridMarkerPartName).size());
    EXPECT_EQ(legend.at("放样").count, sweeps.size());
    EXPECT_NE(legend.at("轴网标记").symbol, legend.at("放样").symbol);
}

}  // namespace
