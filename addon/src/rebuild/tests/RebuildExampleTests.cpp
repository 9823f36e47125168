// The bundled rebuild example as the user runs it: its drawing imported and
// rebuilt page by page, each drawing layer picked by clicking one of its lines.
#include <gmock/gmock.h>

#include "DxfImport.hpp"
#include "RebuildFixture.hpp"
#include "Sandbox.hpp"

namespace rebuildtest {
namespace {

using testing::ElementsAre;

const std::string Example = std::string(ZARVO_SOURCE_DIR) + "/examples/rebuild/";

TEST(RebuildExample, WallsOpeningsColumnsBeamsAndTheSlabFromTheDrawing)
{
    driver::Session session(driver::ImportDxf(Example + "plan.dxf").model);
    session.Run(driver::ReadTextFile(Example + "session.json"));
    EXPECT_TRUE(session.Alerts().empty());
    EXPECT_THAT(session.UndoSteps(),
                ElementsAre("speedcreate wall", "speedcreate column", "speedcreate beam", "speedcreate column"));

    // Four exterior walls round the faces' middle lines and the partition between the inner faces, on layer 砖墙.
    const std::vector<API_Guid> walls = session.ElementsOfType(API_WallID);
    ASSERT_EQ(walls.size(), 5u);
    const API_AttributeIndex brickLayer =
        session.Model().FindAttributeByName(API_LayerID, GS::UniString("砖墙"))->attr.header.index;
    double length = 0;
    for (const API_Guid& guid : walls) {
        const API_WallType& wall = session.Element(guid).element.wall;
        EXPECT_EQ(wall.head.layer, brickLayer);
        length += std::hypot(wall.endC.x - wall.begC.x, wall.endC.y - wall.begC.y);
    }
    EXPECT_NEAR(length, 2 * (8 + 6) + 5.8, 1e-9);
    EXPECT_EQ(session.ElementsOfType(API_DoorID).size(), 2u);
    EXPECT_EQ(session.ElementsOfType(API_WindowID).size(), 1u);

    // The square column from the hatch, the round ones from the circles.
    const std::vector<API_Guid> columns = session.ElementsOfType(API_ColumnID);
    ASSERT_EQ(columns.size(), 3u);
    const API_ColumnType& square = session.Element(columns[0]).element.column;
    EXPECT_FALSE(square.circular);
    EXPECT_NEAR(square.coreWidth, 0.4, 1e-9);
    EXPECT_EQ(square.origoPos, (API_Coord{6.2, 3}));
    for (std::size_t i : {1, 2}) {
        EXPECT_TRUE(session.Element(columns[i]).element.column.circular) << i;
        EXPECT_NEAR(session.Element(columns[i]).element.column.coreWidth, 0.3, 1e-9) << i;
    }

    // The beams named and sized from their texts, each with its size label.
    const std::vector<API_Guid> beams = session.ElementsOfType(API_BeamID);
    ASSERT_EQ(beams.size(), 2u);
    struct Expected {
        const char* id;
        double width, height;
    };
    const Expected expected[] = {{"KL1", 0.25, 0.5}, {"L1", 0.2, 0.4}};
    for (std::size_t i = 0; i < 2; ++i) {
        const headless::StoredElement& beam = session.Element(beams[i]);
        EXPECT_EQ(beam.Extras().elementID.ToUtf8(), expected[i].id);
        EXPECT_NEAR(beam.element.beam.width, expected[i].width, 1e-9);
        EXPECT_NEAR(beam.element.beam.height, expected[i].height, 1e-9);
        EXPECT_EQ(beam.element.beam.level, 3.0);
    }
    EXPECT_EQ(session.ElementsOfType(API_LabelID).size(), 2u);
    // In the picture each label shows its beam's ID over its size, not its part's name.
    const std::string picture = session.Svg();
    for (const char* text : {">KL1</text>", ">250x500</text>", ">L1</text>", ">200x400</text>"})
        EXPECT_THAT(picture, testing::HasSubstr(text));
    EXPECT_THAT(picture, testing::Not(testing::HasSubstr(">梁尺寸标签</text>")));

    // One slab over the flat: the exterior walls close it, the partition stops at their inner faces.
    const std::vector<API_Guid> slabs = session.ElementsOfType(API_SlabID);
    ASSERT_EQ(slabs.size(), 1u);
    const std::vector<API_Coord>& outline = session.Element(slabs[0]).Extras().coords;
    double twiceArea = 0;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        twiceArea += outline[i].x * outline[i + 1].y - outline[i + 1].x * outline[i].y;
    EXPECT_NEAR(std::fabs(twiceArea) / 2, 8.0 * 6.0, 1e-9);
}

}  // namespace
}  // namespace rebuildtest
