// Elements reduced to plan points, read from a small model through the host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
  {"type": "window", "id": "window", "part": "窗 24", "owner": "ref", "objLoc": 2, "width": 0.9, "height": 1.2},
  {"type": "wall", "id": "drawn", "begC": [20, 0], "endC": [23, 0], "thickness": 0.2, "outline": [[20, 0], [23, 0], [20, 3]]}]})";

// The elements named, read from the session; "lost" is a wall along Y whose
// outline the host cannot give (its GUID names the column).
GS::Array<API_Element> Elements(driver::Session& session, const std::vector<std::string>& refs)
{
    GS::Array<API_Element> elements;
    for (const std::string& ref : refs) {
        if (ref == "lost") {
            API_Element wall = Read(session, "right");
            wall.header.guid = session.Guid("column");
            elements.Push(wall);
        } else {
            elements.Push(Read(session, ref));
        }
    }
    return elements;
}

struct Box {
    double maxX, minX, maxY, minY;
};

constexpr Box Untouched{99, 98, 97, 96};
// The room's walls, mitred at its corners: the box of their outlines.
constexpr Box RoomBox{6.1, -0.1, 4.1, -0.1};

void ExpectBox(const Box& box, const Box& expected, const std::string& what)
{
    EXPECT_NEAR(box.maxX, expected.maxX, 1e-6) << what;
    EXPECT_NEAR(box.minX, expected.minX, 1e-6) << what;
    EXPECT_NEAR(box.maxY, expected.maxY, 1e-6) << what;
    EXPECT_NEAR(box.minY, expected.minY, 1e-6) << what;
}

std::string Named(const std::vector<std::string>& refs)
{
    std::string name;
    for (const std::string& ref : refs)
        name += ref + " ";
    return name;
}

}  // namespace

// The walls along Y bound the box left and right, those along X top and
// bottom; a slanted wall is in neither group; a group without a corner
// fails and leaves the box as it was.
TEST(ElementGeometry, WallExtentsByDirection)
{
    driver::Session session(RoomModel);
    const struct {
        std::vector<std::string> walls;
        bool found;
        Box box;
    } cases[] = {
        {{"bottom", "right", "top", "left", "slant"}, true, RoomBox},
        {{"right", "bottom"}, true, {6.1, 5.9, 0.1, -0.1}},
        {{"bottom", "top", "slant"}, false, Untouched},  // no wall along Y
        {{"left", "right"}, false, Untouched},           // none along X
        {{"slant"}, false, Untouched},
        {{"bottom", "lost"}, false, Untouched},  // the wall along Y gives no corner
        {{}, false, Untouched},
    };
    for (const auto& c : cases) {
        const GS::Array<API_Element> walls = Elements(session, c.walls);
        Box box = Untouched;
        EXPECT_EQ(Auto_Marking::GetWallExtentsByDirection(walls, box.maxX, box.minX, box.maxY, box.minY), c.found)
            << Named(c.walls);
        ExpectBox(box, c.box, Named(c.walls));

        // The tools that read each outline once come to the same box.
        GS::Array<double> angles;
        GS::Array<GS::Array<API_Coord>> outlines;
        for (const API_Element& wall : walls) {
            angles.Push(Auto_Marking::GetDirectionAngle(wall.wall.begC, wall.wall.endC));
            outlines.Push(Auto_Marking::GetOutlinePoints(wall.header.guid));
        }
        Box read = Untouched;
        EXPECT_EQ(Auto_Marking::GetOutlineExtentsByDirection(angles, outlines, read.maxX, read.minX, read.maxY, read.minY),
                  c.found);
        ExpectBox(read, c.box, Named(c.walls));
    }
}

// Sides run clockwise from the top: 1 top, 2 right, 3 bottom, 4 left, 5 on
// none. A wall on both edges of a narrow box is on the top before the bottom,
// on the left before the right.
TEST(ElementGeometry, WallSideInBox)
{
    driver::Session session(RoomModel);
    const Box narrow{6.1, 5.9, 0.1, -0.1};  // the right wall's X range, the bottom wall's Y range
    const struct {
        const char* wall;
        Box box;
        Int32 side;
    } cases[] = {
        {"top", RoomBox, 1},  {"right", RoomBox, 2}, {"bottom", RoomBox, 3},
        {"left", RoomBox, 4}, {"slant", RoomBox, 5},  // at 45 degrees
        {"ref", RoomBox, 5},                          // along X, off the box
        {"lost", RoomBox, 5},                         // along Y without an outline
        {"right", narrow, 4}, {"bottom", narrow, 1},
    };
    for (const auto& c : cases) {
        const API_Element wall = Elements(session, {c.wall})[0];
        Int32 side = 0;
        Auto_Marking::GetWallSideInBox(wall, c.box.maxX, c.box.minX, c.box.maxY, c.box.minY, side);
        EXPECT_EQ(side, c.side) << c.wall;
    }
}

// The box of every element's outline corners; an element without an outline
// (a column) adds none, and with no corner at all the box is left as it was.
// An outline's corners are its points without the closing repeat, so a
// drawn triangle's centroid is the mean of its three corners.
TEST(ElementGeometry, OutlineBoundingBoxAndCentroid)
{
    driver::Session session(RoomModel);
    const double s = 0.2 / std::sqrt(2.0);  // the slanted wall's thickness along X and Y, left of its line
    const struct {
        std::vector<std::string> elements;
        bool found;
        Box box;
    } boxes[] = {
        {{"bottom", "right", "top", "left"}, true, RoomBox},
        {{"slant"}, true, {12, 10 - s, 2 + s, 0}},
        {{"column", "top"}, true, {6.1, -0.1, 4.1, 3.9}},
        {{"bottom", "drawn"}, true, {23, -0.1, 3, -0.1}},
        {{"column"}, false, Untouched},
        {{}, false, Untouched},
    };
    for (const auto& c : boxes) {
        Box box = Untouched;
        EXPECT_EQ(Auto_Marking::GetOutlineBoundingBox(Elements(session, c.elements), box.maxX, box.minX, box.maxY, box.minY),
                  c.found)
            << Named(c.elements);
        ExpectBox(box, c.box, Named(c.elements));
    }

    const struct {
        const char* element;
        API_Coord centroid;
    } centroids[] = {
        {"drawn", {21, 1}}, {"slant", {11 - s / 2, 1 + s / 2}}, {"column", {99, 98}},  // no outline: left as it was
    };
    for (const auto& c : centroids) {
        API_Coord centroid{99, 98};
        Auto_Marking::GetOutlineCentroid(Read(session, c.element), centroid);
        EXPECT_NEAR(centroid.x, c.centroid.x, 1e-6) << c.element;
        EXPECT_NEAR(centroid.y, c.centroid.y, 1e-6) << c.element;
    }
}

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
