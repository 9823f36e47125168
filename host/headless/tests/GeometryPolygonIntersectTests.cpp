// The stand-in's clip of a polygon with arcs by an axis-aligned rectangle:
// pieces, their holes, and arcs kept as arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <new>
#include <vector>

#include "GeometryPolygon2DDataIntersect.hpp"

namespace {

// A plain point for listing contours before they are copied into the polygon's tables.
struct Vertex {
    double x, y;
};

// A polygon of closed contours (each repeating its first vertex) and arcs by their begin vertex.
Geometry::Polygon2DData Polygon(std::initializer_list<std::vector<Vertex>> contours,
                                std::initializer_list<std::pair<Int32, double>> arcs = {})
{
    Geometry::Polygon2DData polygon;
    Geometry::InitPolygon2DData(&polygon);
    // Each contour takes one slot more than its corners for the repeated first vertex, so a cell
    // of four corners needs five.
    std::size_t count = 0;
    for (const auto& contour : contours)
        count += contour.size() + 1;
    // Zero-cleared handle memory holding the given number of entries of the given size.
    auto table = [](std::size_t entries, std::size_t size) { return BMAllocateHandle(GSSize(entries * size), ALLOCATE_CLEAR); };
    polygon.nVertices = USize(count);
    // Tables are indexed from 1, so each gets one entry more than it holds and slot 0 stays
    // unused.
    polygon.vertices = reinterpret_cast<Geometry::Point2<double>**>(table(count + 1, sizeof(Geometry::Point2<double>)));
    polygon.nContours = USize(contours.size());
    polygon.contourEnds = reinterpret_cast<Int32**>(table(contours.size() + 1, sizeof(Int32)));
    std::size_t v = 1, c = 1;
    for (const auto& contour : contours) {
        for (const Vertex& p : contour)
            new (&(*polygon.vertices)[v++]) Geometry::Point2<double>(p.x, p.y);
        // The contour closes on a copy of its first vertex, and its end is that copy's index; a
        // lone cell ends at 5.
        new (&(*polygon.vertices)[v++]) Geometry::Point2<double>(contour[0].x, contour[0].y);
        (*polygon.contourEnds)[c++] = Int32(v - 1);
    }
    if (arcs.size() > 0) {
        polygon.nArcs = USize(arcs.size());
        // An arc bends the edge from its begin vertex to the next one by the given signed angle.
        polygon.arcs = reinterpret_cast<Geometry::PolyArcRec**>(table(arcs.size() + 1, sizeof(Geometry::PolyArcRec)));
        std::size_t a = 1;
        for (const auto& arc : arcs)
            (*polygon.arcs)[a++] = Geometry::PolyArcRec{arc.first, arc.first + 1, arc.second};
    }
    // The caller owns the handles; Clip frees them.
    return polygon;
}

// An axis-aligned rectangle listed counter-clockwise from its low corner.
Geometry::Polygon2DData Cell(double x0, double y0, double x1, double y1)
{
    return Polygon({{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}});
}

// Frees each piece the intersection wrote when the test's scope ends; the list counts from 1.
struct Pieces {
    GS::VAArray<Geometry::Polygon2DData> list;
    ~Pieces()
    {
        for (USize i = 1; i <= list.GetSize(); ++i)
            Geometry::FreePolygon2DData(&list[i]);
    }
};

// The polygons come by value yet share their handles with the caller, and both are freed here,
// error or not, so each case's pair can be clipped once only.
GSErrCode Clip(Geometry::Polygon2DData polygon, Geometry::Polygon2DData cell, Pieces& pieces)
{
    const GSErrCode err = Geometry::IntersectPolygon2DData(polygon, cell, &pieces.list, Geometry::Boundary_Closed, 1e-5);
    Geometry::FreePolygon2DData(&polygon);
    Geometry::FreePolygon2DData(&cell);
    return err;
}

TEST(GeometryPolygonIntersect, PiecesByCase)
{
    struct Case {
        const char* name;
        Geometry::Polygon2DData polygon;
        Geometry::Polygon2DData cell;
        std::vector<double> areas;
        std::vector<USize> contours;
    };
    // The hole case's area is the unit cell less the 0.4 by 0.4 hole, 1 − 0.16; the U's strip from
    // y 2 to 2.5 crosses both arms, each 1 wide, for two pieces of 0.5.
    Case cases[] = {
        {"cell inside the outline: the cell", Cell(0, 0, 10, 10), Cell(2, 2, 3, 3), {1}, {1}},
        {"outline corner in the cell", Cell(0, 0, 10, 10), Cell(9.5, 9.5, 10.5, 10.5), {0.25}, {1}},
        {"cell outside", Cell(0, 0, 10, 10), Cell(11, 0, 12, 1), {}, {}},
        {"cell inside a hole",
         Polygon({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {2, 6}, {6, 6}, {6, 2}}}),
         Cell(3, 3, 4, 4),
         {},
         {}},
        {"hole wholly inside the cell stays a hole",
         Polygon({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2.2, 2.2}, {2.2, 2.6}, {2.6, 2.6}, {2.6, 2.2}}}),
         Cell(2, 2, 3, 3),
         {1 - 0.16},
         {2}},
        {"a U split by the cell into two pieces, left first",
         Polygon({{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}}),
         Cell(-1, 2, 4, 2.5),
         {0.5, 0.5},
         {1, 1}},
        {"clockwise outline is the same region", Polygon({{{0, 0}, {0, 10}, {10, 10}, {10, 0}}}), Cell(2, 2, 3, 3), {1}, {1}},
    };
    for (Case& c : cases) {
        Pieces pieces;
        ASSERT_EQ(Clip(c.polygon, c.cell, pieces), NoError) << c.name;
        ASSERT_EQ(pieces.list.GetSize(), c.areas.size()) << c.name;
        for (USize i = 1; i <= pieces.list.GetSize(); ++i) {
            // With false the area keeps its sign, so these positive values also need every piece
            // to come back counter-clockwise, the clockwise input included.
            EXPECT_NEAR(Geometry::GetPolygon2DDataArea(pieces.list[i], false), c.areas[i - 1], 1e-9) << c.name;
            EXPECT_EQ(pieces.list[i].nContours, c.contours[i - 1]) << c.name;
        }
        // Pieces are listed from left to right, which only a split shows.
        if (pieces.list.GetSize() == 2) {
            EXPECT_LT(pieces.list[1].boundBox.xMin, pieces.list[2].boundBox.xMin) << c.name;
        }
    }
}

TEST(GeometryPolygonIntersect, ArcsCutByTheCellStayArcsOfTheSameCircle)
{
    // A half disc of radius 2 about (0, 0) above the x axis, clipped to x 1..3, y 0..1.
    Pieces pieces;
    // Vertices (−2, 0), (2, 0) and the closing (−2, 0); the arc on vertex 2 sweeps π
    // counter-clockwise from (2, 0) over the top back to (−2, 0).
    ASSERT_EQ(Clip(Polygon({{{-2, 0}, {2, 0}}}, {{2, M_PI}}), Cell(1, 0, 3, 1), pieces), NoError);
    ASSERT_EQ(pieces.list.GetSize(), 1u);
    const Geometry::Polygon2DData& piece = pieces.list[1];
    ASSERT_EQ(piece.nArcs, 1u);
    const Geometry::PolyArcRec arc = (*piece.arcs)[1];
    const auto& from = (*piece.vertices)[arc.begIndex];
    const auto& to = (*piece.vertices)[arc.endIndex];
    EXPECT_NEAR(std::hypot(from.x, from.y), 2.0, 1e-9);
    EXPECT_NEAR(std::hypot(to.x, to.y), 2.0, 1e-9);
    // The piece's arc runs between (2, 0) and (√3, 1), where the circle meets the cell, so its
    // sweep is the turn between those directions, π/6 in size.
    EXPECT_NEAR(arc.arcAngle, std::atan2(to.y, to.x) - std::atan2(from.y, from.x), 1e-9);
    // The integral of sqrt(4 - y^2) - 1 for y from 0 to 1.
    EXPECT_NEAR(Geometry::GetPolygon2DDataArea(piece, false), std::sqrt(3.0) / 2 + M_PI / 3 - 1, 1e-9);
}

TEST(GeometryPolygonIntersect, OnlyAxisAlignedRectanglesClip)
{
    Pieces pieces;
    // The cutting polygon here is a triangle, not a rectangle, so the call is refused.
    EXPECT_EQ(Clip(Cell(0, 0, 1, 1), Polygon({{{0, 0}, {1, 0}, {0, 1}}}), pieces), ErrParam);
    // Empty polygons with no result list are refused too.
    EXPECT_EQ(Geometry::IntersectPolygon2DData(Geometry::Polygon2DData{}, Geometry::Polygon2DData{}, nullptr,
                                               Geometry::Boundary_Closed, 1e-5),
              ErrParam);
}

}  // namespace
