// The stand-in's Geometry:: polygon services: area and bounding box with arcs,
// the resize of one contour, and the life of the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <new>
#include <vector>

#include "GeometryPolygon2DData.hpp"
#include "HeadlessHost.hpp"

namespace {

struct Vertex {
    double x, y;
};
// An arc by the vertex its edge begins at and its signed sweep; its end is the next vertex.
struct Arc {
    Int32 begIndex;
    double angle;
};

// A zero-cleared handle of the given number of entries of T; callers ask for one more than they
// use since the tables count from 1.
template <typename T>
T** Table(std::size_t entries)
{
    return reinterpret_cast<T**>(BMAllocateHandle(GSSize(entries * sizeof(T)), ALLOCATE_CLEAR));
}

// A polygon of the given contours (vertices numbered from 1 across them) and
// arcs, each bending the edge from its vertex to the next.
Geometry::Polygon2DData MakePolygon(std::initializer_list<std::vector<Vertex>> contours, std::initializer_list<Arc> arcs = {})
{
    // Vertices go in as listed, with no closing vertex added, so callers repeat each contour's
    // first vertex at its end.
    Geometry::Polygon2DData polygon;
    Geometry::InitPolygon2DData(&polygon);
    std::size_t count = 0;
    for (const auto& contour : contours)
        count += contour.size();
    polygon.nVertices = USize(count);
    polygon.vertices = Table<Geometry::Point2<double>>(count + 1);
    polygon.nContours = USize(contours.size());
    polygon.contourEnds = Table<Int32>(contours.size() + 1);
    std::size_t v = 1, c = 1;
    for (const auto& contour : contours) {
        for (const Vertex& p : contour)
            new (&(*polygon.vertices)[v++]) Geometry::Point2<double>(p.x, p.y);
        (*polygon.contourEnds)[c++] = Int32(v - 1);
    }
    if (arcs.size() > 0) {
        polygon.nArcs = USize(arcs.size());
        polygon.arcs = Table<Geometry::PolyArcRec>(arcs.size() + 1);
        std::size_t a = 1;
        for (const Arc& arc : arcs)
            (*polygon.arcs)[a++] = Geometry::PolyArcRec{arc.begIndex, arc.begIndex + 1, arc.angle};
    }
    return polygon;
}

// S is sin(2π/3), the height of the circle's points at ±120°.
const double S = std::sqrt(3.0) / 2;

// A circle of radius 1 about the origin: three counter-clockwise arcs.
Geometry::Polygon2DData UnitCircle()
{
    // Vertices 1 to 4 run (1, 0), 120°, 240° and back to (1, 0); the arcs on edges 1, 2 and 3 each
    // sweep 2π/3, a full turn in all.
    return MakePolygon({{{1, 0}, {-0.5, S}, {-0.5, -S}, {1, 0}}}, {{1, 2 * M_PI / 3}, {2, 2 * M_PI / 3}, {3, 2 * M_PI / 3}});
}

TEST(GeometryPolygon, AreaAndBoundingBoxCountTheArcs)
{
    Geometry::Polygon2DData circle = UnitCircle();
    // The vertices alone would give the inscribed triangle; the arcs add three segments for a
    // total of π.
    EXPECT_NEAR(Geometry::GetPolygon2DDataArea(circle, true), M_PI, 1e-12);
    Geometry::Box2DData box;
    // The box reaches y = ±1 and x = −1, points on the arcs that are no vertex, while the vertices
    // only reach ±S in y.
    Geometry::GetPolygon2DDataBoundBox(circle, &box);
    EXPECT_NEAR(box.xMin, -1, 1e-12);
    EXPECT_NEAR(box.xMax, 1, 1e-12);
    EXPECT_NEAR(box.yMin, -1, 1e-12);
    EXPECT_NEAR(box.yMax, 1, 1e-12);
    Geometry::FreePolygon2DData(&circle);

    // A 4 x 4 square with a 2 x 2 hole listed the other way round, and a half
    // circle bulging below its bottom edge (clockwise about (2, 0)).
    Geometry::Polygon2DData holed =
        MakePolygon({{{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}}}, {{4, -M_PI}});
    // The arc on vertex 4 bends the bottom edge from (4, 0) to (0, 0) with radius 2; with true the
    // area is the positive 16 − 4 + 2π whatever the contours' directions.
    EXPECT_NEAR(Geometry::GetPolygon2DDataArea(holed, true), 16 - 4 + M_PI * 2, 1e-12);
    // With false the sign follows the clockwise outline.
    EXPECT_NEAR(Geometry::GetPolygon2DDataArea(holed, false), -(16 - 4 + M_PI * 2), 1e-12);
    Geometry::GetPolygon2DDataBoundBox(holed, &box);
    // −2 is the bottom of the bulge below the square.
    EXPECT_NEAR(box.yMin, -2, 1e-12);
    EXPECT_NEAR(box.xMax, 4, 1e-12);
    Geometry::FreePolygon2DData(&holed);
}

TEST(GeometryPolygon, ResizeMovesOneContourAndKeepsItsVertices)
{
    Geometry::Polygon2DData holed =
        MakePolygon({{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, {{1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}}});
    GS::VAArray<Geometry::Polygon2DData> result(50);
    // The hole grows: its edges move away from the region it encloses.
    ASSERT_EQ(Geometry::ResizePolygon2DDataContour(holed, 2, 0.5, &result), NoError);
    ASSERT_EQ(result.GetSize(), 1u);
    const Geometry::Polygon2DData& resized = result[1];
    // Same vertex count, 5 + 5, with the hole's vertices at 6 to 10.
    ASSERT_EQ(resized.nVertices, 10u);
    EXPECT_EQ((*resized.vertices)[2].x, 4.0);  // the outline is untouched
    const Vertex expected[] = {{0.5, 0.5}, {0.5, 3.5}, {3.5, 3.5}, {3.5, 0.5}, {0.5, 0.5}};
    for (USize k = 0; k < 5; ++k) {
        EXPECT_NEAR((*resized.vertices)[6 + k].x, expected[k].x, 1e-12) << k;
        EXPECT_NEAR((*resized.vertices)[6 + k].y, expected[k].y, 1e-12) << k;
    }
    // The box still comes from the outline alone, and the result marks it valid.
    EXPECT_NEAR(resized.boundBox.xMax, 4, 1e-12);
    EXPECT_TRUE(resized.status & Geometry::Polygon2DDataStatus_BoundBoxValid);
    // Result polygons belong to the caller.
    Geometry::FreePolygon2DData(&result[1]);

    // An arc keeps its centre: the circle's radius and its arcs' sweeps.
    Geometry::Polygon2DData circle = UnitCircle();
    GS::VAArray<Geometry::Polygon2DData> grown;
    // With the centre kept, 1 + 0.5 gives radius 1.5 and area π × 1.5² = 2.25π, while each sweep
    // stays 2π/3.
    ASSERT_EQ(Geometry::ResizePolygon2DDataContour(circle, 1, 0.5, &grown), NoError);
    EXPECT_NEAR(std::hypot((*grown[1].vertices)[2].x, (*grown[1].vertices)[2].y), 1.5, 1e-12);
    EXPECT_NEAR((*grown[1].arcs)[1].arcAngle, 2 * M_PI / 3, 1e-12);
    EXPECT_NEAR(Geometry::GetPolygon2DDataArea(grown[1], true), M_PI * 2.25, 1e-9);
    Geometry::FreePolygon2DData(&grown[1]);
    Geometry::FreePolygon2DData(&circle);
    Geometry::FreePolygon2DData(&holed);
}

TEST(GeometryPolygon, ResizeRefusesIllFormedPolygonsAndCollapsesWithoutAResult)
{
    Geometry::Polygon2DData square = MakePolygon({{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}});
    GS::VAArray<Geometry::Polygon2DData> result;
    // Contour 0 is below the first, contour 2 past the only one, and a null list has nowhere to
    // write.
    EXPECT_EQ(Geometry::ResizePolygon2DDataContour(square, 0, 0.1, &result), ErrParam);
    EXPECT_EQ(Geometry::ResizePolygon2DDataContour(square, 2, 0.1, &result), ErrParam);
    EXPECT_EQ(Geometry::ResizePolygon2DDataContour(square, 1, 0.1, nullptr), ErrParam);
    // Moving each side of the 1 by 1 square 0.6 inward leaves a width of 1 − 1.2 < 0, so the
    // contour collapses and nothing is added.
    EXPECT_EQ(Geometry::ResizePolygon2DDataContour(square, 1, -0.6, &result), Geometry::ErrPolygonCollapsed);
    EXPECT_EQ(result.GetSize(), 0u);

    (*square.contourEnds)[1] = 9;  // beyond the vertex table
    EXPECT_EQ(Geometry::ResizePolygon2DDataContour(square, 1, 0.1, &result), ErrParam);
    // The same bad end makes the area 0 rather than a value read past the table.
    EXPECT_EQ(Geometry::GetPolygon2DDataArea(square, true), 0.0);
    (*square.contourEnds)[1] = 5;
    square.nVertices = 50;  // more vertices than the table holds
    EXPECT_EQ(Geometry::ResizePolygon2DDataContour(square, 1, 0.1, &result), ErrParam);
    square.nVertices = 5;
    Geometry::FreePolygon2DData(&square);

    // A freshly initialised polygon has no tables: resize refuses it and its area is 0.
    Geometry::Polygon2DData empty;
    Geometry::InitPolygon2DData(&empty);
    EXPECT_EQ(Geometry::ResizePolygon2DDataContour(empty, 1, 0.1, &result), ErrParam);
    EXPECT_EQ(Geometry::GetPolygon2DDataArea(empty, true), 0.0);
}

TEST(GeometryPolygon, CopyAndFreeReleaseEveryTable)
{
    // Counts are compared with this baseline, so handles from earlier tests do not matter.
    const Int64 before = headless::LiveHandleCount();
    Geometry::Polygon2DData circle = UnitCircle();
    Geometry::Polygon2DData copy = MakePolygon({{{5, 5}, {6, 5}, {6, 6}}});
    ASSERT_EQ(Geometry::CopyPolygon2DData(&copy, circle), NoError);  // the old tables go
    // The circle holds three tables (vertices, contour ends, arcs); the copy's own two were freed
    // and three new ones made, so six are live above the baseline rather than eight.
    EXPECT_EQ(headless::LiveHandleCount(), before + 6);
    EXPECT_EQ(copy.nVertices, 4u);
    EXPECT_EQ((*copy.arcs)[3].begIndex, 3);
    // The copy has its own vertex table, not the circle's.
    EXPECT_NE(copy.vertices, circle.vertices);
    Geometry::FreePolygon2DData(&copy);
    Geometry::FreePolygon2DData(&circle);
    // Freeing both brings the count back to the baseline.
    EXPECT_EQ(headless::LiveHandleCount(), before);
    // Freeing also resets the counts and pointers to zero and null.
    EXPECT_EQ(copy.nVertices, 0u);
    EXPECT_EQ(copy.vertices, nullptr);
}

}  // namespace
