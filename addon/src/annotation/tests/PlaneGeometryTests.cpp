// The plan measures shared by the dimension tools, case by case.
#include <gtest/gtest.h>

#include <cmath>

#include "annotation/Auto_Marking.hpp"
#include "geometry/Pi.hpp"

namespace {

GS::Array<API_Coord> Points(std::initializer_list<API_Coord> points) { return GS::Array<API_Coord>(points); }

}  // namespace

TEST(PlaneGeometry, DirectionAnglesSnapOnlyWhereADifferenceIsZero)
{
    struct Case {
        API_Coord to;
        double angle;
    };
    const Case cases[] = {{{1, 0}, 0.0},          {{0, 1}, Pi / 2},         {{-1, 0}, Pi},
                          {{0, -1}, 3 * Pi / 2},  {{1, -1}, 7 * Pi / 4},    {{0, 0}, 0.0},
                          {{-1, 1}, 3 * Pi / 4},  {{1e-6, -5}, 2 * Pi + std::atan(-5e6)}, {{1e-4, 1}, std::atan(1e4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y);
        EXPECT_NEAR(Auto_Marking::GetDirectionAngle({0, 0}, c.to), c.angle, 1e-12);
    }
    // Running down by a hair is just under a full turn, not 0.
    const double downward = Auto_Marking::GetDirectionAngle({0, 0}, {1, -1e-7});
    EXPECT_LT(downward, 2 * Pi);
    EXPECT_GT(downward, 2 * Pi - 1e-6);
}

TEST(PlaneGeometry, SegmentsTouchingAtAnEndCrossThere)
{
    API_Coord crossing{99, 99};
    ASSERT_TRUE(Auto_Marking::GetSegmentCrossing({0, 0}, {2, 0}, {2, 0}, {2, 5}, crossing));
    EXPECT_NEAR(crossing.x, 2.0, 1e-12);
    EXPECT_NEAR(crossing.y, 0.0, 1e-12);
    crossing = {99, 99};
    EXPECT_FALSE(Auto_Marking::GetSegmentCrossing({0, 0}, {2, 0}, {2.1, -1}, {2.1, 5}, crossing));
    EXPECT_EQ(crossing, (API_Coord{99, 99}));
    ASSERT_TRUE(Auto_Marking::GetSegmentCrossing({0, 0}, {4, 4}, {0, 4}, {4, 0}, crossing));
    EXPECT_NEAR(crossing.x, 2.0, 1e-12);
}

TEST(PlaneGeometry, OnlyEdgesPerpendicularToTheLineAreCrossed)
{
    const GS::Array<API_Coord> square = Points({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    GS::Array<API_Coord> out;
    ASSERT_TRUE(Auto_Marking::CrossPerpendicularEdges(square, {-1, 2}, {5, 2}, out));
    ASSERT_EQ(out.GetSize(), 2u);
    EXPECT_EQ(out[0], (API_Coord{4, 2}));
    EXPECT_EQ(out[1], (API_Coord{0, 2}));
    GS::Array<API_Coord> none;
    EXPECT_FALSE(Auto_Marking::CrossPerpendicularEdges(square, {-1, 2}, {5, 3}, none));
    // Points already in the list count for the result.
    EXPECT_TRUE(Auto_Marking::CrossPerpendicularEdges(square, {-1, 2}, {5, 3}, out));
    EXPECT_TRUE(Auto_Marking::SegmentCrossesPolyline({-1, 2}, {5, 2}, square));
    EXPECT_FALSE(Auto_Marking::SegmentCrossesPolyline({-1, 2}, {5, 2}, Points({{1, 1}})));
}

TEST(PlaneGeometry, BoxesIncludeTheirBoundaryAndDistancesAreStrict)
{
    EXPECT_TRUE(Auto_Marking::IsPointInBox({4, 1}, 4, 0, 2, 1));
    EXPECT_FALSE(Auto_Marking::IsPointInBox({4.0001, 1}, 4, 0, 2, 1));
    EXPECT_TRUE(Auto_Marking::IsCloserThan({0, 0}, {0.3, 0.4}, 0.5001));
    EXPECT_FALSE(Auto_Marking::IsCloserThan({0, 0}, {0.3, 0.4}, 0.5));
    API_Coord centroid{7, 7};
    Auto_Marking::GetPointsCentroid(Points({{0, 0}, {2, 0}, {1, 3}}), centroid);
    EXPECT_NEAR(centroid.x, 1.0, 1e-12);
    EXPECT_NEAR(centroid.y, 1.0, 1e-12);
    API_Coord untouched{7, 7};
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
    Auto_Marking::KeepDistinctCoordinates(false, points, guids);
    ASSERT_EQ(points.GetSize(), 3u);
    EXPECT_EQ(points[1], (API_Coord{2, 3}));
    ASSERT_EQ(guids.GetSize(), 3u);
    EXPECT_EQ(guids[2].time_low, 4u);

    GS::Array<API_Coord> byY = Points({{1, 0}, {1.000001, 5}, {2, 5}, {3, 0}});
    GS::Array<API_Guid> wrongLength = {API_Guid{}};
    Auto_Marking::KeepDistinctCoordinates(true, byY, wrongLength);
    ASSERT_EQ(byY.GetSize(), 2u);
    EXPECT_EQ(byY[1], (API_Coord{1.000001, 5}));
    EXPECT_TRUE(wrongLength.IsEmpty());
}
