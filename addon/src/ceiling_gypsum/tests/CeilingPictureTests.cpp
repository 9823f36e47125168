// The gypsum ceiling's plan picture: curved edges of boards, holes and path
// parts drawn as arcs where the stored outline has them, in the part's own
// frame (the generator's parts stand at the plan origin, the editor's at
// their outline's corner).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AddOnFixture.hpp"
#include "PlanPaths.hpp"

namespace {

using zarvotest::PictureEdge;
using zarvotest::PicturePoint;
using zarvotest::PictureSubpath;

// Stored outlines: four values a vertex, x, y, 0 and the arc of the edge to
// the next vertex in degrees, clockwise positive (-90: a quarter circle
// bulging to the right of the edge's direction).
const char* const Model =
    R"({"libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"], "elements": [)"
    // A board the editor made from an outline whose corner is (2, 1): its
    // east edge bulges east, its round hole is two half circles.
    R"({"type": "object", "id": "board", "part": "Ceil_石膏板", "pos": [2, 1], "params": {"polynum": [5],)"
    R"( "polypos": [0, 0, 0, 0, 4, 0, 0, -90, 4, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0],)"
    R"( "polycutnum": [3, 0], "polycutpos": [1, 1, 0, 180, 2, 1, 0, 180, 1, 1, 0, 0]}},)"
    // The editor's side keel along the same edges, relative to the same corner.
    R"({"type": "object", "id": "side", "part": "Ceil_边龙骨", "pos": [2, 1], "params": {"posnum": 3,)"
    R"( "pos": [[0, 0, 0, 0], [4, 0, 0, -90], [4, 3, 0, 0]]}},)"
    // The generator's trim keel at the plan origin, the same edges absolute.
    R"({"type": "object", "id": "trim", "part": "Ceil_收边龙骨", "params": {"posnum": 3,)"
    R"( "pos": [[2, 1, 0, 0], [6, 1, 0, -90], [6, 4, 0, 0]]}},)"
    // An outer board along two closed contours one after the other.
    R"({"type": "object", "id": "outer", "part": "Ceil_截面外侧木板", "params": {"posnum": 8,)"
    R"( "pos": [[0, 5, 0, 0], [1, 5, 0, 0], [1, 6, 0, 0], [0, 5, 0, 0], [3, 5, 0, 0], [4, 5, 0, 0], [4, 6, 0, 0], [3, 5, 0, 0]]}}]})";

std::vector<PictureSubpath> Drawn(const std::string& svg, const char* ref, const char* style)
{
    std::vector<PictureSubpath> subpaths;
    for (const std::string& d : zarvotest::PathDataOf(zarvotest::PictureGroup(svg, ref), style))
        for (const PictureSubpath& subpath : zarvotest::SubpathsOf(d))
            subpaths.push_back(subpath);
    return subpaths;
}

std::size_t Arcs(const PictureSubpath& edges)
{
    std::size_t arcs = 0;
    for (const PictureEdge& edge : edges)
        arcs += edge.radius > 0.0 ? 1 : 0;
    return arcs;
}

// Twice the signed area the points enclose, in the picture's frame.
double Area(const std::vector<PicturePoint>& ring)
{
    double area = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        area += ring[i].x * ring[(i + 1) % ring.size()].y - ring[(i + 1) % ring.size()].x * ring[i].y;
    return area;
}

bool Near(const PicturePoint& a, const PicturePoint& b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.02; }

}  // namespace

TEST(CeilingPicture, CurvedEdgesAreArcsInThePartsOwnFrame)
{
    driver::Session session(Model);
    const std::string svg = session.Svg();

    // The board: four edges, the east one an arc; the hole two half circles
    // run against the outline, so that it stays open.
    const std::vector<PictureSubpath> board = Drawn(svg, "board", "ceil-board");
    ASSERT_EQ(board.size(), 2u) << svg;
    EXPECT_EQ(board[0].size(), 4u);
    EXPECT_EQ(Arcs(board[0]), 1u);
    EXPECT_EQ(board[1].size(), 2u);
    EXPECT_EQ(Arcs(board[1]), 2u);
    const std::vector<PicturePoint> outline = zarvotest::PointsOf(board[0]), hole = zarvotest::PointsOf(board[1]);
    EXPECT_LT(Area(outline) * Area(hole), 0.0);

    // The side keel follows the board's edges where the board stands; the
    // trim keel at the plan origin is drawn on the same place.
    const std::vector<PictureSubpath> side = Drawn(svg, "side", "ceil-keel-side");
    const std::vector<PictureSubpath> trim = Drawn(svg, "trim", "ceil-keel-trim");
    ASSERT_EQ(side.size(), 1u);
    ASSERT_EQ(trim.size(), 1u);
    ASSERT_EQ(side[0].size(), 2u);
    ASSERT_EQ(Arcs(side[0]), 1u);
    const PictureEdge& bow = side[0][1];
    // A quarter circle over its 3 m chord, bulging east (right in the picture) round the board's corner.
    const double chord = std::hypot(bow.to.x - bow.from.x, bow.to.y - bow.from.y);
    EXPECT_NEAR(bow.radius / chord, 1.0 / std::sqrt(2.0), 0.01);
    const std::vector<PicturePoint> keel = zarvotest::PointsOf(side[0]);
    const PicturePoint middle = keel[keel.size() * 3 / 4];
    EXPECT_GT(middle.x, bow.from.x + chord * 0.15) << "the arc bulges east";
    for (const PicturePoint& corner : {bow.from, bow.to}) {
        bool onBoard = false;
        for (const PicturePoint& p : outline)
            onBoard = onBoard || Near(p, corner);
        EXPECT_TRUE(onBoard) << corner.x << " " << corner.y;
    }
    const std::vector<PicturePoint> trimmed = zarvotest::PointsOf(trim[0]);
    ASSERT_EQ(trimmed.size(), keel.size());
    for (std::size_t i = 0; i < keel.size(); ++i)
        EXPECT_TRUE(Near(trimmed[i], keel[i])) << i;

    // Two contours along one path: two paths, nothing drawn between them.
    const std::vector<PictureSubpath> outer = Drawn(svg, "outer", "ceil-drop-outer");
    ASSERT_EQ(outer.size(), 2u);
    EXPECT_EQ(outer[0].size(), 3u);
    EXPECT_EQ(outer[1].size(), 3u);
}
