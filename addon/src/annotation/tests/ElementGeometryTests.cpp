// Elements reduced to plan points, read from a small model through the host.
#include <gtest/gtest.h>

#include "Session.hpp"
#include "annotation/Auto_Marking.hpp"

namespace {

API_Element Read(driver::Session& session, const std::string& ref)
{
    API_Element element{};
    element.header.guid = session.Guid(ref);
    EXPECT_EQ(ACAPI_Element_Get(&element), NoError);
    return element;
}

// A 6 x 4 room of 0.2 m walls centred on their reference lines, a 45 degree
// wall, a column and a window.
const char* RoomModel = R"({"elements": [
  {"type": "wall", "id": "bottom", "begC": [0, 0], "endC": [6, 0], "thickness": 0.2, "offset": -0.1},
  {"type": "wall", "id": "right", "begC": [6, 0], "endC": [6, 4], "thickness": 0.2, "offset": -0.1},
  {"type": "wall", "id": "top", "begC": [6, 4], "endC": [0, 4], "thickness": 0.2, "offset": -0.1},
  {"type": "wall", "id": "left", "begC": [0, 4], "endC": [0, 0], "thickness": 0.2, "offset": -0.1},
  {"type": "wall", "id": "slant", "begC": [10, 0], "endC": [12, 2], "thickness": 0.2},
  {"type": "wall", "id": "ref", "begC": [0, 10], "endC": [5, 10], "thickness": 0.2},
  {"type": "column", "id": "column", "origoPos": [0, 0], "coreWidth": 0.4, "coreDepth": 0.2},
  {"type": "window", "id": "window", "part": "窗 24", "owner": "ref", "objLoc": 2, "width": 0.9, "height": 1.2}]})";

}  // namespace

TEST(ElementGeometry, ARoomsWallsGiveTheirBoxAndTheirSides)
{
    driver::Session session(RoomModel);
    GS::Array<double> angles;
    GS::Array<GS::Array<API_Coord>> outlines;
    for (const char* ref : {"bottom", "right", "top", "left", "slant"}) {
        const API_Element wall = Read(session, ref);
        angles.Push(Auto_Marking::GetDirectionAngle(wall.wall.begC, wall.wall.endC));
        outlines.Push(Auto_Marking::GetOutlinePoints(wall.header.guid));
    }
    double maxX = 0, minX = 0, maxY = 0, minY = 0;
    ASSERT_TRUE(Auto_Marking::GetOutlineExtentsByDirection(angles, outlines, maxX, minX, maxY, minY));
    EXPECT_NEAR(maxX, 6.1, 1e-9);
    EXPECT_NEAR(minX, -0.1, 1e-9);
    EXPECT_NEAR(maxY, 4.1, 1e-9);
    EXPECT_NEAR(minY, -0.1, 1e-9);
    const Int32 expected[] = {3, 2, 1, 4, 5};
    for (USize i = 0; i < angles.GetSize(); ++i) {
        Int32 side = 0;
        Auto_Marking::GetOutlineSideInBox(angles[i], outlines[i], maxX, minX, maxY, minY, side);
        EXPECT_EQ(side, expected[i]) << i;
    }
    const GS::Array<double> horizontalAngles = {angles[0], angles[2]};
    const GS::Array<GS::Array<API_Coord>> horizontalOnly = {outlines[0], outlines[2]};
    EXPECT_FALSE(Auto_Marking::GetOutlineExtentsByDirection(horizontalAngles, horizontalOnly, maxX, minX, maxY, minY));
    ASSERT_TRUE(Auto_Marking::GetOutlinesBoundingBox(outlines, maxX, minX, maxY, minY));
    EXPECT_NEAR(maxX, 12.0, 1e-9);  // the slanted wall's far end
    EXPECT_NEAR(minY, -0.1, 1e-9);
    EXPECT_FALSE(Auto_Marking::GetOutlinesBoundingBox({GS::Array<API_Coord>()}, maxX, minX, maxY, minY));
}

TEST(ElementGeometry, ColumnCornersAndOpeningEnds)
{
    driver::Session session(RoomModel);
    GS::Array<API_Coord> corners;
    API_Coord centre{};
    Auto_Marking::GetColumnCorners(Read(session, "column"), corners, centre);
    const API_Coord expected[] = {{-0.2, 0.1}, {0.2, 0.1}, {-0.2, -0.1}, {0.2, -0.1}};
    ASSERT_EQ(corners.GetSize(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(corners[k].x, expected[k].x, 1e-12);
        EXPECT_NEAR(corners[k].y, expected[k].y, 1e-12);
    }
    // Origin inside, corners outside: still in the box.
    EXPECT_TRUE(Auto_Marking::IsColumnInBox(Read(session, "column"), 0.05, -0.05, 0.05, -0.05));
    EXPECT_FALSE(Auto_Marking::IsColumnInBox(Read(session, "column"), 5, 1, 5, 1));

    API_Coord end1{}, end2{};
    ASSERT_TRUE(Auto_Marking::GetOpeningEnds(Read(session, "window"), end1, end2));
    EXPECT_NEAR(end1.x, 2.45, 1e-12);
    EXPECT_NEAR(end2.x, 1.55, 1e-12);
    EXPECT_NEAR(end1.y, 10.0, 1e-12);
    API_Element orphan = Read(session, "window");
    orphan.window.owner = APINULLGuid;
    EXPECT_FALSE(Auto_Marking::GetOpeningEnds(orphan, end1, end2));
}
