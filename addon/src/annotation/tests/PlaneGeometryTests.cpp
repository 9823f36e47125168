// The plan measures shared by the dimension tools, case by case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "annotation/Auto_Marking.hpp"
#include "annotation/WallCrossings.hpp"
#include "geometry/Pi.hpp"

namespace {

// Wraps the braced points into the GS::Array that the geometry calls take.
GS::Array<API_Coord> Points(std::initializer_list<API_Coord> points) { return GS::Array<API_Coord>(points); }

}  // namespace

// Angles run from the first point to the second, in [0, 2π). The zero vector gives 0.
TEST(PlaneGeometry, DirectionAnglesSnapOnlyWhereADifferenceIsZero)
{
    struct Case {
        API_Coord to;
        double angle;
    };
    // Near-axis directions are not snapped. For example, (1e-6, -5) gives 2π + atan(-5e6), not
    // exactly 3π/2, and (1e-4, 1) gives atan(1e4), not π/2.
    const Case cases[] = {{{1, 0}, 0.0},
                          {{0, 1}, Pi / 2},
                          {{-1, 0}, Pi},
                          {{0, -1}, 3 * Pi / 2},
                          {{1, -1}, 7 * Pi / 4},
                          {{0, 0}, 0.0},
                          {{-1, 1}, 3 * Pi / 4},
                          {{1e-6, -5}, 2 * Pi + std::atan(-5e6)},
                          {{1e-4, 1}, std::atan(1e4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y);
        EXPECT_NEAR(Auto_Marking::GetDirectionAngle({0, 0}, c.to), c.angle, 1e-12);
    }
    // Running down by a hair is just under a full turn, not 0.
    const double downward = Auto_Marking::GetDirectionAngle({0, 0}, {1, -1e-7});
    // (1, -1e-7) gives about 2π - 1e-7, which lies between the two bounds.
    EXPECT_LT(downward, 2 * Pi);
    EXPECT_GT(downward, 2 * Pi - 1e-6);
}

TEST(PlaneGeometry, SegmentsTouchingAtAnEndCrossThere)
{
    API_Coord crossing{99, 99};
    // Segments that only share the end point (2, 0) still count as crossing there.
    ASSERT_TRUE(Auto_Marking::GetSegmentCrossing({0, 0}, {2, 0}, {2, 0}, {2, 5}, crossing));
    EXPECT_NEAR(crossing.x, 2.0, 1e-12);
    EXPECT_NEAR(crossing.y, 0.0, 1e-12);
    crossing = {99, 99};
    // With a gap of 0.1 there is no crossing, and the output point keeps its previous value.
    EXPECT_FALSE(Auto_Marking::GetSegmentCrossing({0, 0}, {2, 0}, {2.1, -1}, {2.1, 5}, crossing));
    EXPECT_EQ(crossing, (API_Coord{99, 99}));
    // The diagonals of the 4 by 4 square cross at (2, 2).
    ASSERT_TRUE(Auto_Marking::GetSegmentCrossing({0, 0}, {4, 4}, {0, 4}, {4, 0}, crossing));
    EXPECT_NEAR(crossing.x, 2.0, 1e-12);
}

TEST(PlaneGeometry, OnlyEdgesPerpendicularToTheLineAreCrossed)
{
    const GS::Array<API_Coord> square = Points({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    GS::Array<API_Coord> out;
    // The line y = 2 meets the square's two vertical edges in edge order: x = 4 on the second
    // edge, then x = 0 on the fourth.
    ASSERT_TRUE(Auto_Marking::CrossPerpendicularEdges(square, {-1, 2}, {5, 2}, out));
    ASSERT_EQ(out.GetSize(), 2u);
    EXPECT_EQ(out[0], (API_Coord{4, 2}));
    EXPECT_EQ(out[1], (API_Coord{0, 2}));
    GS::Array<API_Coord> none;
    // A sloped line is perpendicular to no edge, so nothing is added and the result is false.
    EXPECT_FALSE(Auto_Marking::CrossPerpendicularEdges(square, {-1, 2}, {5, 3}, none));
    // Points already in the list count for the result.
    EXPECT_TRUE(Auto_Marking::CrossPerpendicularEdges(square, {-1, 2}, {5, 3}, out));
    EXPECT_TRUE(Auto_Marking::SegmentCrossesPolyline({-1, 2}, {5, 2}, square));
    // A one-point polyline has no edge to cross.
    EXPECT_FALSE(Auto_Marking::SegmentCrossesPolyline({-1, 2}, {5, 2}, Points({{1, 1}})));
}

TEST(PlaneGeometry, BoxesIncludeTheirBoundaryAndDistancesAreStrict)
{
    // x = 4 lies on the box's boundary and counts as inside; 0.0001 beyond it does not.
    EXPECT_TRUE(Auto_Marking::IsPointInBox({4, 1}, 4, 0, 2, 1));
    EXPECT_FALSE(Auto_Marking::IsPointInBox({4.0001, 1}, 4, 0, 2, 1));
    // The distance is exactly 0.5 (a 3-4-5 triangle scaled down). The test is strictly less-than,
    // so 0.5 is not closer than 0.5.
    EXPECT_TRUE(Auto_Marking::IsCloserThan({0, 0}, {0.3, 0.4}, 0.5001));
    EXPECT_FALSE(Auto_Marking::IsCloserThan({0, 0}, {0.3, 0.4}, 0.5));
    API_Coord centroid{7, 7};
    // The centroid is the vertex average: (0 + 2 + 1) / 3 = 1 and (0 + 0 + 3) / 3 = 1.
    Auto_Marking::GetPointsCentroid(Points({{0, 0}, {2, 0}, {1, 3}}), centroid);
    EXPECT_NEAR(centroid.x, 1.0, 1e-12);
    EXPECT_NEAR(centroid.y, 1.0, 1e-12);
    API_Coord untouched{7, 7};
    // An empty list leaves the output point as it was.
    Auto_Marking::GetPointsCentroid({}, untouched);
    EXPECT_EQ(untouched, (API_Coord{7, 7}));
}

TEST(PlaneGeometry, DistinctCoordinatesKeepTheFirstOfEachValueAndTheirIdentifiers)
{
    GS::Array<API_Coord> points = Points({{1, 0}, {1.000001, 5}, {2, 3}, {0.5, 3}});
    GS::Array<API_Guid> guids;
    for (UInt32 k = 1; k <= 4; ++k) {
        API_Guid g{};
        g.time_low = k;
        guids.Push(g);
    }
    // With false, points are compared by x. 1.000001 counts as equal to 1, so the second point and
    // its identifier are dropped, and the survivors keep their input order.
    Auto_Marking::KeepDistinctCoordinates(false, points, guids);
    ASSERT_EQ(points.GetSize(), 3u);
    EXPECT_EQ(points[1], (API_Coord{2, 3}));
    ASSERT_EQ(guids.GetSize(), 3u);
    EXPECT_EQ(guids[2].time_low, 4u);

    GS::Array<API_Coord> byY = Points({{1, 0}, {1.000001, 5}, {2, 5}, {3, 0}});
    GS::Array<API_Guid> wrongLength = {API_Guid{}};
    // With true, points are compared by y: 0, 5, 5, 0 keeps the first 0 and the first 5. The
    // identifier list's length does not match the points, and it comes back empty.
    Auto_Marking::KeepDistinctCoordinates(true, byY, wrongLength);
    ASSERT_EQ(byY.GetSize(), 2u);
    EXPECT_EQ(byY[1], (API_Coord{1.000001, 5}));
    EXPECT_TRUE(wrongLength.IsEmpty());
}

// FindWallCrossings must give, for each wall, exactly what a brute-force comparison of every pair
// gives, in the same order and with the same point bits.
TEST(PlaneGeometry, WallCrossingsAreWhatComparingEveryPairFinds)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::pair<API_Coord, API_Coord>> lines;
    // A grid of 4 x 3 rooms, one wall a side, meeting end to end.
    for (int j = 0; j <= 3; ++j)
        for (int i = 0; i < 4; ++i)
            lines.push_back({{i * 4.0, j * 3.0}, {i * 4.0 + 4, j * 3.0}});
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j < 3; ++j)
            lines.push_back({{i * 4.0, j * 3.0}, {i * 4.0, j * 3.0 + 3}});
    // A long diagonal over all of it, a wall lying on another, a point, a far wall, a touch at a corner.
    lines.push_back({{-1, -1}, {17, 10}});
    lines.push_back({{2, 0}, {6, 0}});
    // A zero-length wall on the grid node (8, 3).
    lines.push_back({{8, 3}, {8, 3}});
    lines.push_back({{1e6, 1e6}, {1e6 + 1, 1e6}});
    // This wall touches the grid's far corner (16, 9) only at its start.
    lines.push_back({{16, 9}, {18, 11}});
    // Coordinates beyond any grid: endless, undefined, at the end of the doubles.
    lines.push_back({{-inf, 1.5}, {inf, 1.5}});
    lines.push_back({{nan, 0}, {4, 4}});
    lines.push_back({{-1.7e308, 5}, {1.7e308, 5}});
    // The grid alone, then the grid with the five finite extras, then everything including
    // infinite, NaN and near-overflow coordinates.
    for (std::size_t count : {std::size_t(31), lines.size() - 3, lines.size()}) {
        SCOPED_TRACE(count);
        GS::Array<WallMark> marks;
        for (std::size_t k = 0; k < count; ++k) {
            WallMark mark;
            mark.begC = lines[k].first;
            mark.endC = lines[k].second;
            // index is the position in the list, so crossIndices can be compared with the
            // brute-force m values.
            mark.index = Int32(k);
            marks.Push(mark);
        }
        FindWallCrossings(marks);
        for (USize k = 0; k < marks.GetSize(); ++k) {
            GS::Array<Int32> indices;
            GS::Array<API_Coord> points;
            for (USize m = 0; m < marks.GetSize(); ++m) {
                API_Coord crossing{};
                // Indices are pushed in ascending m, so the order is part of the expectation.
                if (m != k &&
                    Auto_Marking::GetSegmentCrossing(marks[k].begC, marks[k].endC, marks[m].begC, marks[m].endC, crossing)) {
                    indices.Push(Int32(m));
                    points.Push(crossing);
                }
            }
            EXPECT_EQ(marks[k].crossIndices, indices) << "wall " << k;
            ASSERT_EQ(marks[k].crossPoints.GetSize(), points.GetSize()) << "wall " << k;
            for (USize i = 0; i < points.GetSize(); ++i) {
                // Comparing bytes is needed because NaN never compares equal to itself and -0
                // equals +0; memcmp demands the very same bits.
                EXPECT_EQ(std::memcmp(&marks[k].crossPoints[i], &points[i], sizeof(API_Coord)), 0) << "wall " << k;
            }
        }
    }
}
