// Lines across contours and crossings of segment lists.
#include <cmath>

#include <gtest/gtest.h>

#include "GeometryTestSupport.hpp"
#include "geometry/Pi.hpp"

namespace {

void ExpectPoints(const GS::Array<API_Coord>& actual, std::initializer_list<API_Coord> expected)
{
    ASSERT_EQ(actual.GetSize(), expected.size());
    USize i = 0;
    for (const API_Coord& p : expected) {
        EXPECT_NEAR(actual[i].x, p.x, 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].y, p.y, 1e-9) << "point " << i;
        ++i;
    }
}

const FlatContour Square = MakeContour({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
const FlatContour ClosedSquare = MakeContour({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}});

TEST(IntersectLineWithContours, StraightEdges)
{
    GS::Array<API_Coord> points;
    // A diamond crossed through two of its vertices: each reported by both edges.
    const FlatContour diamond = MakeContour({{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}});
    EXPECT_EQ(IntersectLineWithContours({-5, 0}, {5, 0}, {diamond}, points), 4);
    ExpectPoints(points, {{-1, 0}, {-1, 0}, {1, 0}, {1, 0}});

    // A line along an edge meets only the edges across it.
    EXPECT_EQ(IntersectLineWithContours({-5, 0}, {5, 0}, {Square}, points), 2);
    ExpectPoints(points, {{0, 0}, {2, 0}});

    // With or without the closing repeat; drawn either way; vertical lines run up.
    for (const FlatContour& square : {Square, ClosedSquare}) {
        EXPECT_EQ(IntersectLineWithContours({5, 1}, {4, 1}, {square}, points), 2);
        ExpectPoints(points, {{0, 1}, {2, 1}});
        EXPECT_EQ(IntersectLineWithContours({0.5, 9}, {0.5, 8}, {square}, points), 2);
        ExpectPoints(points, {{0.5, 0}, {0.5, 2}});
    }

    // An outline with a hole: pieces inside come in pairs.
    const FlatContour hole = MakeContour({{0.5, 0.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, 0.5, 0}, {0.5, 0.5, 0}});
    EXPECT_EQ(IntersectLineWithContours({0, 1}, {1, 1}, {ClosedSquare, hole}, points), 4);
    ExpectPoints(points, {{0, 1}, {0.5, 1}, {1.5, 1}, {2, 1}});
    EXPECT_EQ(IntersectLineWithContours({0, 5}, {1, 5}, {Square}, points), 0);
    EXPECT_TRUE(points.IsEmpty());
}

TEST(IntersectLineWithContours, ArcEdges)
{
    GS::Array<API_Coord> points;
    // A half disc: the chord from (1,0) to (-1,0) and the upper half circle back.
    const FlatContour halfDisc = MakeContour({{-1, 0, 0}, {1, 0, -180}});
    EXPECT_EQ(IntersectLineWithContours({0, -3}, {0, 3}, {halfDisc}, points), 2);
    ExpectPoints(points, {{0, 0}, {0, 1}});
    EXPECT_EQ(IntersectLineWithContours({-3, 0.5}, {3, 0.5}, {halfDisc}, points), 2);
    ExpectPoints(points, {{-std::sqrt(0.75), 0.5}, {std::sqrt(0.75), 0.5}});
    // Within 0.001 of the radius counts as touching: nothing from the arc.
    EXPECT_EQ(IntersectLineWithContours({-3, 0.9995}, {3, 0.9995}, {halfDisc}, points), 0);

    // The arc alone: a line through the centre meets it once away from its ends.
    GS::Array<API_Coord> edgePoints;
    EXPECT_EQ(IntersectLineWithEdge({1, 0}, {-1, 0}, {0, 0}, {1, 1}, Pi, edgePoints), 1);
    ExpectPoints(edgePoints, {{std::sqrt(0.5), std::sqrt(0.5)}});
    // Below 0.001 rad an edge is its chord.
    edgePoints.Clear();
    EXPECT_EQ(IntersectLineWithEdge({0, 0}, {2, 0}, {1, -5}, {1, 5}, 0.0009, edgePoints), 1);
    ExpectPoints(edgePoints, {{1, 0}});
}

TEST(IntersectLineWithContours, EmptyContoursAndShortPointListsGiveNothing)
{
    GS::Array<API_Coord> points{API_Coord{9, 9}};
    EXPECT_EQ(IntersectLineWithContours({0, 1}, {1, 1}, {FlatContour(), Square}, points), 2);
    EXPECT_EQ(IntersectLineWithContours({0, 1}, {1, 1}, {FlatContour()}, points), 0);
    EXPECT_TRUE(points.IsEmpty());

    GS::Array<GS::Array<API_Coord>> polygons{Points({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), Points({{7, 7}}), {}};
    EXPECT_EQ(IntersectLineWithPointLists({0, 1}, {1, 1}, polygons, points), 2);
    ExpectPoints(points, {{0, 1}, {2, 1}});
    // A two-point list is a closed contour over the same segment: each crossing twice.
    EXPECT_EQ(IntersectLineWithPointLists({1, -1}, {1, 1}, {Points({{0, 0}, {2, 0}})}, points), 2);
    ExpectPoints(points, {{1, 0}, {1, 0}});
}

TEST(IntersectSegmentLists, CrossingsAndCounts)
{
    // Two horizontal keel rows (the second given as five points: its last is
    // ignored) against two vertical pieces.
    const GS::Array<GS::Array<API_Coord>> rows{Points({{0, 1}, {10, 1}}), Points({{0, 2}, {4, 2}, {6, 2}, {10, 2}, {99, 99}})};
    const GS::Array<GS::Array<API_Coord>> columns{Points({{3, 0}, {3, 3}, {8, 0}, {8, 3}}), Points({{5, 0}})};
    GS::Array<API_Coord> points{API_Coord{9, 9}};
    GS::Array<int> counts{7};
    EXPECT_TRUE(IntersectSegmentListsCounted(rows, columns, points, counts));
    ExpectPoints(points, {{3, 1}, {8, 1}, {3, 2}, {8, 2}});
    ASSERT_EQ(counts.GetSize(), 4u);
    EXPECT_EQ(counts[0], 7);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(counts[3], 1);

    EXPECT_TRUE(IntersectSegmentLists(rows, columns, points));
    EXPECT_EQ(points.GetSize(), 4u);

    // Segments meeting exactly at their ends cross.
    EXPECT_TRUE(IntersectSegmentLists({Points({{0, 0}, {1, 0}})}, {Points({{1, 0}, {1, 1}})}, points));

    GS::Array<int> zeros;
    EXPECT_FALSE(IntersectSegmentListsCounted(rows, {}, points, zeros));
    EXPECT_TRUE(points.IsEmpty());
    ASSERT_EQ(zeros.GetSize(), 3u);
    for (int count : zeros)
        EXPECT_EQ(count, 0);
}

}  // namespace
