// Segment and line tests: distances, feet, intersections, on-segment and
// parallel tests with their fixed tolerances.
#include <gtest/gtest.h>

#include "GeometryTestSupport.hpp"

namespace {

TEST(SegmentTests, DistanceToSegmentAndFoot)
{
    // A horizontal segment 10 long, from the origin.
    const lines segment = MakeLine(0, 0, 10, 0);
    const struct {
        API_Coord point;
        double distance;
    } cases[] = {{{5, 3}, 3.0}, {{-4, 3}, 5.0}, {{13, 4}, 5.0}, {{10, 0}, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(DistancePointToSegment(segment, c.point), c.distance, 1e-12);
    // A segment of one point measures to that point: from (1, 1) to (4, 5) is 5.
    EXPECT_NEAR(DistancePointToSegment(MakeLine(1, 1, 1, 1), API_Coord{4, 5}), 5.0, 1e-12);

    // A line only 5e-6 long has no usable direction, so the foot is its first point, exactly.
    const API_Coord foot = PerpendicularFoot({5, 5}, {0, 0}, {0, 0.000005});
    EXPECT_EQ(foot.x, 0.0);
    EXPECT_EQ(foot.y, 0.0);
    const API_Coord onLine = PerpendicularFoot({5, 5}, {0, 0}, {2, 0});
    EXPECT_NEAR(onLine.x, 5.0, 1e-12);
    EXPECT_NEAR(onLine.y, 0.0, 1e-12);
    // The midpoint of the first line is (2, 2), which lies 2 from the line y = 0.
    EXPECT_NEAR(DistanceMidPointToLine(MakeLine(0, 2, 4, 2), MakeLine(0, 0, 1, 0)), 2.0, 1e-12);
}

TEST(SegmentTests, LineAndSegmentIntersections)
{
    API_Coord point{99, 99};
    // Slopes differing by 1e-6 count as parallel, so no crossing is found and the point is left as
    // it was.
    EXPECT_FALSE(IntersectLines(MakeLine(0, 0, 1, 0), MakeLine(0, 1, 1, 1.000001), point));
    EXPECT_EQ(point.x, 99.0);  // not written
    ASSERT_TRUE(IntersectLines(MakeLine(0, 0, 2, 2), MakeLine(0, 2, 2, 0), point));
    EXPECT_NEAR(point.x, 1.0, 1e-12);
    EXPECT_NEAR(point.y, 1.0, 1e-12);

    // The lines cross at (2, 0), beyond the first segment's end. The result is false, yet the
    // crossing point is still written.
    EXPECT_FALSE(IntersectSegments(MakeLine(0, 0, 1, 0), MakeLine(2, -1, 2, 1), point));
    EXPECT_NEAR(point.x, 2.0, 1e-12);
    EXPECT_NEAR(point.y, 0.0, 1e-12);
    EXPECT_TRUE(IntersectSegments(MakeLine(0, 0, 4, 0), MakeLine(2, -1, 2, 1), point));
}

TEST(SegmentTests, PointOnAndBeyondSegment)
{
    const lines segment = MakeLine(0, 0, 10, 0);
    const struct {
        API_Coord point;
        bool on;
        bool notBeyond;
    } cases[] = {
        {{0.0001, 0.0001}, true, false},  // an end within 0.0002
        {{0, 0}, true, false},           {{5, 0}, true, true},     {{11, 0}, false, false},
        {{-3, 0}, false, false},         {{5, 0.01}, false, true}, {{5, 3}, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPointOnSegment(c.point, segment), c.on) << c.point.x << "," << c.point.y;
        EXPECT_EQ(IsPointNotBeyondSegmentEnds(c.point, segment), c.notBeyond) << c.point.x << "," << c.point.y;
    }
    // The test is angular: slightly off a long segment near its middle passes.
    EXPECT_TRUE(IsPointOnSegment(API_Coord{500, 0.001}, MakeLine(0, 0, 1000, 0)));

    // Near means within the given distance, 0.1 here, and the foot must fall between the ends:
    // (0.15, 0) lies 0.05 past an end and fails.
    EXPECT_TRUE(IsPointNearSegment(API_Coord{5, 0.05}, segment, 0.1));
    EXPECT_FALSE(IsPointNearSegment(API_Coord{5, 0.2}, segment, 0.1));
    EXPECT_FALSE(IsPointNearSegment(API_Coord{0.15, 0}, MakeLine(0, 0, 0.1, 0), 0.1));  // beyond the end
}

TEST(SegmentTests, ParallelByVerticalExtentOrSlope)
{
    // Slopes of 1 and 1.009 count as parallel, but 1 and 1.02 do not. A segment that is vertical
    // only within 0.001 matches a true vertical, while one leaning by 0.01 does not.
    const struct {
        lines a, b;
        bool parallel;
    } cases[] = {
        {MakeLine(0, 0, 0.0005, 1), MakeLine(3, 0, 3, 5), true},  // both vertical within 0.001
        {MakeLine(0, 0, 1, 1), MakeLine(0, 1, 1, 2.009), true},  {MakeLine(0, 0, 1, 1), MakeLine(0, 1, 1, 2.02), false},
        {MakeLine(0, 0, 0, 1), MakeLine(0, 0, 0.01, 1), false},  // vertical against steep
        {MakeLine(0, 0, 10, 0), MakeLine(5, 1, 0, 1), true},     // direction does not matter
    };
    for (const auto& c : cases)
        EXPECT_EQ(AreLinesParallel(c.a, c.b), c.parallel);
}

TEST(SegmentTests, ClassifySegmentIntersection)
{
    const API_Coord a{0, 0}, b{1, 0};
    double t = -7, s = -7;
    API_Coord p{-7, -7};
    // A crossing 5e-7 beyond the end of the first segment still gives code 1.
    EXPECT_EQ(ClassifySegmentIntersection(a, b, {1.0000005, -1}, {1.0000005, 1}, t, s, p), 1);
    // Code 2: the lines cross outside the first segment, at t = 2 along it and s = 0.5 along the
    // second, and t, s and p are all written.
    EXPECT_EQ(ClassifySegmentIntersection(a, b, {2, -1}, {2, 1}, t, s, p), 2);
    EXPECT_NEAR(t, 2.0, 1e-12);
    EXPECT_NEAR(s, 0.5, 1e-12);
    EXPECT_NEAR(p.x, 2.0, 1e-12);
    // Segments meeting exactly at their ends cross.
    EXPECT_EQ(ClassifySegmentIntersection(a, b, {1, 0}, {1, 1}, t, s, p), 1);

    t = s = -7;
    // Code 4 is for a first segment of zero length. Code 3 is for a second segment of zero length,
    // and for parallel segments.
    EXPECT_EQ(ClassifySegmentIntersection(a, a, {0, -1}, {0, 1}, t, s, p), 4);
    EXPECT_EQ(ClassifySegmentIntersection(a, b, {0.5, 0.5}, {0.5, 0.5}, t, s, p), 3);
    EXPECT_EQ(ClassifySegmentIntersection(a, b, {0, 1}, {1, 1}, t, s, p), 3);
    EXPECT_EQ(t, -7.0);  // nothing written for 3 and 4
}

}  // namespace
