// Cutting the explode's panel cells with the contours near each cell: the
// pieces are those of the whole outline, and a clear hole is cut only where
// it is near.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "GeometryPolygon2DDataIntersect.hpp"
#include "ceiling_mineral/KMBCellContours.hpp"
#include "ceiling_mineral/KMBOutlinePolygon.hpp"

namespace {

std::vector<API_Coord> Square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// An office whose east wall bows out, with holes for the cases that matter:
// 1..4 columns clear of everything, 5 a column against the south wall, 6 and 7
// two columns that overlap, 8 a round column (two half-circle edges).
KMBOutline Office()
{
    KMBOutline outline;
    // Contour 0 is the 12 x 8 outline, and its edge from (12,0) to (12,8) carries the only
    // non-zero sweep, 0.5 radian, which is the bowed east wall.
    outline.contours = {{{0, 0}, {12, 0}, {12, 8}, {0, 8}}};
    outline.sweeps = {{0, 0.5, 0, 0}};
    // Holes 1 to 4 are 0.6 m columns that sit clear of the walls and of each other; the fourth, at
    // (6.3,5.1), is placed off the 2 m pattern.
    for (const API_Coord& at : std::vector<API_Coord>{{2, 2}, {6, 2}, {2, 6}, {6.3, 5.1}}) {
        outline.contours.push_back(Square(at.x, at.y, 0.6));
        outline.sweeps.push_back({0, 0, 0, 0});
    }
    // Hole 5 runs from y = -0.1 to 0.5, so it crosses the south wall at y = 0.
    outline.contours.push_back(Square(9, -0.1, 0.6));
    // Holes 6 and 7 share the square from 4.5 to 4.6 in both x and y, so they overlap.
    outline.contours.push_back(Square(4, 4, 0.6));
    outline.contours.push_back(Square(4.5, 4.5, 0.6));
    // One straight sweep row for each of holes 5, 6 and 7 keeps sweeps index-aligned with
    // contours.
    outline.sweeps.insert(outline.sweeps.end(), 3, std::vector<double>{0, 0, 0, 0});
    // Two points joined by two half-circle edges make a round column 0.6 across, centred at
    // (9.8,4), which reaches from y = 3.7 to 4.3.
    outline.contours.push_back({{9.5, 4}, {10.1, 4}});
    outline.sweeps.push_back({3.141592653589793, 3.141592653589793});
    return outline;
}

// Each piece is flattened to x, y pairs followed by its arc angles, so == compares both vertex
// order and piece order exactly.
struct Pieces {
    std::vector<std::vector<double>> pieces;  // per piece: vertices then arc angles
    bool operator==(const Pieces& o) const { return pieces == o.pieces; }
};

// Builds the cell as a closed Polygon2DData whose tables are read from index 1: five vertices, the
// fifth repeating the first, and one contour ending at vertex 5.
Pieces Cut(const Geometry::Polygon2DData& polygon, const API_Coord& at, double w, double h)
{
    Geometry::Polygon2DData rect;
    Geometry::InitPolygon2DData(&rect);
    rect.vertices = KMBPolygonTable<Geometry::Point2<double>>(5);
    rect.contourEnds = KMBPolygonTable<Int32>(1);
    rect.nVertices = 5;
    rect.nContours = 1;
    (*rect.contourEnds)[1] = 5;
    const Geometry::Point2<double> corners[] = {
        {at.x, at.y}, {at.x + w, at.y}, {at.x + w, at.y + h}, {at.x, at.y + h}, {at.x, at.y}};
    for (int i = 0; i < 5; ++i)
        (*rect.vertices)[i + 1] = corners[i];
    GS::VAArray<Geometry::Polygon2DData> found;
    // The pieces are the intersection with a closed boundary and a 1e-5 tolerance; each found
    // piece is freed once it has been flattened, and the rectangle is freed at the end.
    Geometry::IntersectPolygon2DData(polygon, rect, &found, Geometry::Boundary_Closed, 1e-5);
    Pieces result;
    for (USize i = 1; i <= found.GetSize(); ++i) {
        std::vector<double> piece;
        for (USize v = 1; v <= found[i].nVertices; ++v) {
            piece.push_back((*found[i].vertices)[v].x);
            piece.push_back((*found[i].vertices)[v].y);
        }
        for (USize a = 1; a <= found[i].nArcs; ++a)
            piece.push_back((*found[i].arcs)[a].arcAngle);
        result.pieces.push_back(piece);
        Geometry::FreePolygon2DData(&found[i]);
    }
    Geometry::FreePolygon2DData(&rect);
    return result;
}

TEST(KMBCellContours, EachCellCutWithTheContoursNearItGivesThePiecesOfTheWholeOutline)
{
    const KMBOutline outline = Office();
    Geometry::Polygon2DData whole;
    ASSERT_TRUE(MakeKMBOutlinePolygon(outline, whole));
    // A cell edge of 0.6 decides which contours count as near each box.
    const KMBCellContours near(outline, 0.6);
    int cut = 0;
    // The grid starts at -0.596, so cell edges fall 4 mm off the 0.6 multiples that column sides
    // sit on, which avoids ties. It runs past the outline's box, so cells outside the outline must
    // also give equal, empty results.
    for (double y = -0.596; y < 8.6; y += 0.6) {
        for (double x = -0.596; x < 13.6; x += 0.6) {
            const std::vector<std::size_t> contours = near.For(KMBBox{x, y, x + 0.6, y + 0.6});
            Geometry::Polygon2DData part;
            ASSERT_TRUE(MakeKMBOutlinePolygon(outline, contours, part));
            const Pieces expected = Cut(whole, {x, y}, 0.6, 0.6);
            EXPECT_TRUE(Cut(part, {x, y}, 0.6, 0.6) == expected) << "cell at " << x << ", " << y;
            // A cell counts only when the whole outline gives it at least one piece; the check at
            // the end keeps the test from passing when every cut is empty.
            cut += expected.pieces.empty() ? 0 : 1;
            Geometry::FreePolygon2DData(&part);
        }
    }
    EXPECT_GT(cut, 200);
    Geometry::FreePolygon2DData(&whole);
}

TEST(KMBCellContours, AClearHoleIsCutOnlyNearItAndAnyOtherAlways)
{
    const KMBCellContours near(Office(), 0.6);
    // Always holds the contours that every cell is cut with; clear holes join a cell's list only
    // when they are near it, and the lists come back in ascending order.
    EXPECT_EQ(near.Always(), (std::vector<std::size_t>{0, 5, 6, 7})) << "the outline, the hole on its edge, the overlapping pair";
    struct Case {
        const char* name;
        KMBBox cell;
        std::vector<std::size_t> contours;
    };
    // Touching a column's side, with the cell's xMax at 2.0 against the column's xMin at 2.0,
    // counts as near, while a cell ending at 1.995 does not. For the round column, the edge from
    // (9.5,4) to (10.1,4) bulges down to y = 3.7, so the cell reaching y = 3.75 is near it
    // although the chord is 0.25 away.
    const Case cases[] = {
        {"far from every clear hole", {0.5, 0.5, 1.1, 1.1}, {0, 5, 6, 7}},
        {"over a column", {2.1, 2.1, 2.7, 2.7}, {0, 1, 5, 6, 7}},
        {"touching a column's side", {1.4, 2.0, 2.0, 2.6}, {0, 1, 5, 6, 7}},
        {"a millimetre off a column's side", {1.39, 2.0, 1.995, 2.6}, {0, 5, 6, 7}},
        {"over two columns", {5.8, 1.9, 6.8, 5.5}, {0, 2, 4, 5, 6, 7}},
        {"near the round column's bulge", {9.6, 3.5, 10.0, 3.75}, {0, 5, 6, 7, 8}},
        {"outside the outline", {20, 20, 20.6, 20.6}, {0, 5, 6, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(near.For(c.cell), c.contours) << c.name;
}

TEST(KMBCellContours, AnOutlineWithAPointThatIsNotANumberIsCutWhole)
{
    KMBOutline outline = Office();
    // A NaN in hole 2's second vertex makes every contour part of Always, so every cell is cut
    // with the whole outline.
    outline.contours[2][1].x = NAN;
    const KMBCellContours near(outline, 0.6);
    EXPECT_EQ(near.Always().size(), outline.contours.size());
    EXPECT_EQ(near.For(KMBBox{0.5, 0.5, 1.1, 1.1}).size(), outline.contours.size());
}

TEST(KMBEdgeBox, HoldsTheEdgeAndItsBulge)
{
    const double pi = 3.141592653589793;
    struct Case {
        const char* name;
        API_Coord a, b;
        double sweep;
        // atLeast is only a lower bound; the box may be larger but must contain it, with 1e-9 of
        // slack.
        KMBBox atLeast;  // the edge's own extent
    };
    const Case cases[] = {
        {"straight", {0, 0}, {2, 1}, 0.0, {0, 0, 2, 1}},
        {"half circle bulging down", {0, 0}, {2, 0}, pi, {0, -1, 2, 0}},
        {"half circle bulging up", {0, 0}, {2, 0}, -pi, {0, 0, 2, 1}},
        {"three quarters", {0, 0}, {1, 1}, 1.5 * pi, {-0.21, -0.21, 1.21, 1.21}},
        {"not a number sweeps straight", {0, 0}, {1, 0}, NAN, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const KMBBox box = KMBEdgeBox(c.a, c.b, c.sweep);
        EXPECT_LE(box.xMin, c.atLeast.xMin + 1e-9) << c.name;
        EXPECT_LE(box.yMin, c.atLeast.yMin + 1e-9) << c.name;
        EXPECT_GE(box.xMax, c.atLeast.xMax - 1e-9) << c.name;
        EXPECT_GE(box.yMax, c.atLeast.yMax - 1e-9) << c.name;
    }
}

}  // namespace
