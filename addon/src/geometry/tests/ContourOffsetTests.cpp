// Offset of contours through the host's polygon geometry, against closed forms
// for arcs and Boost.Geometry's mitred buffer for straight edges; and the
// rectangle inset.
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "BoostOracle.hpp"
#include "HeadlessHost.hpp"
#include "geometry/Pi.hpp"

namespace {

// Results pass through the host's polygon geometry, so vertices are held to 1e-9 and not compared
// exactly.
void ExpectVertex(const FlatContour& contour, USize v, double x, double y)
{
    EXPECT_NEAR(contour[4 * v], x, 1e-9) << "vertex " << v;
    EXPECT_NEAR(contour[4 * v + 1], y, 1e-9) << "vertex " << v;
}

// A circle of radius 1 about the origin as three counter-clockwise arcs of a
// third of a turn, its first vertex repeated.
FlatContour UnitCircle()
{
    // s is sin 60°, which puts the vertices at 0°, 120° and 240° on the unit circle. The closing
    // repeat carries no arc.
    const double s = std::sqrt(3.0) / 2;
    return MakeContour({{1, 0, -120}, {-0.5, s, -120}, {-0.5, -s, -120}, {1, 0, 0}});
}

// Returns a reversed copy only when the contour is counter-clockwise, as the orientation tests
// show.
FlatContour Clockwise(FlatContour contour)
{
    MakeContourClockwise(contour);
    return contour;
}

TEST(OffsetContour, SquareInwardKeepsVertexOrderStartAndClosingRepeat)
{
    FlatContour square = MakeContour({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
    // This square runs clockwise, and a positive distance moves every vertex in by 0.1. Below,
    // -0.3 then leaves a net -0.2, taking (0,0) to (-0.2, -0.2).
    ASSERT_TRUE(OffsetContour(square, 0.1));
    ASSERT_EQ(FlatVertexCount(square), 5u);
    ExpectVertex(square, 0, 0.1, 0.1);
    ExpectVertex(square, 1, 0.1, 0.9);
    ExpectVertex(square, 2, 0.9, 0.9);
    ExpectVertex(square, 3, 0.9, 0.1);
    ExpectVertex(square, 4, 0.1, 0.1);

    ASSERT_TRUE(OffsetContour(square, -0.3));
    ExpectVertex(square, 0, -0.2, -0.2);
    ExpectVertex(square, 2, 1.2, 1.2);
}

TEST(OffsetContour, TooFewVerticesAreRefusedUnchanged)
{
    FlatContour triangle = MakeContour({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    const FlatContour before = triangle;
    // Three vertices are refused, and so is an empty contour.
    EXPECT_FALSE(OffsetContour(triangle, 0.1));
    EXPECT_EQ(triangle, before);
    FlatContour empty;
    EXPECT_FALSE(OffsetContour(empty, 0.1));
}

TEST(OffsetContour, FailsUnchangedWhenNoSinglePolygonResults)
{
    const struct {
        const char* name;
        FlatContour contour;
        double distance;
    } cases[] = {
        {"a strip narrower than twice the inset",
         Clockwise(MakeContour({{0, 0, 0}, {4, 0, 0}, {4, 0.2, 0}, {0, 0.2, 0}, {0, 0, 0}})), 0.15},
        {"a circle inset beyond its radius", Clockwise(UnitCircle()), 1.5},
        {"two rooms whose narrow passage closes",
         Clockwise(MakeContour({{0, 0, 0},
                                {4, 0, 0},
                                {4, 1.9, 0},
                                {6, 1.9, 0},
                                {6, 0, 0},
                                {10, 0, 0},
                                {10, 4, 0},
                                {6, 4, 0},
                                {6, 2.1, 0},
                                {4, 2.1, 0},
                                {4, 4, 0},
                                {0, 4, 0},
                                {0, 0, 0}})),
         0.12},
    };
    // An inset of 0.15 per side removes the 0.2 strip, an inset of 1.5 removes the unit circle,
    // and 0.24 in total closes the 0.2 passage, leaving two rooms. Each case must fail and leave
    // the input untouched.
    for (const auto& c : cases) {
        FlatContour contour = c.contour;
        EXPECT_FALSE(OffsetContour(contour, c.distance)) << c.name;
        EXPECT_EQ(contour, c.contour) << c.name;
    }
}

TEST(OffsetContour, ArcsKeepTheirCentres)
{
    FlatContour circle = Clockwise(UnitCircle());
    // The arc centres stay at the origin, so a 0.25 inset leaves radius 0.75, area Pi * 0.5625,
    // and each arc still a third of a turn.
    ASSERT_TRUE(OffsetContour(circle, 0.25));
    ASSERT_EQ(FlatVertexCount(circle), 4u);
    for (USize v = 0; v < 4; ++v)
        EXPECT_NEAR(std::hypot(circle[4 * v], circle[4 * v + 1]), 0.75, 1e-9);
    EXPECT_NEAR(ContourAreaOrLength(circle, 1), Pi * 0.75 * 0.75, 1e-9);
    EXPECT_NEAR(std::fabs(circle[3]), 120.0, 1e-9);

    // A 6 x 4 rectangle with quarter-circle corners of radius 1.
    const double r = 1.0;
    FlatContour rounded = Clockwise(
        MakeContour({{1, 0, 0}, {5, 0, -90}, {6, 1, 0}, {6, 3, -90}, {5, 4, 0}, {1, 4, -90}, {0, 3, 0}, {0, 1, -90}, {1, 0, 0}}));
    const double d = 0.3;
    ASSERT_TRUE(OffsetContour(rounded, d));
    EXPECT_EQ(FlatVertexCount(rounded), 9u);
    // The sides shrink by d each. Each corner then loses a square minus a quarter disc of radius r
    // - d, four together making (4 - Pi)(r - d)². With d = 0.3 this is 5.4 * 3.4 - (4 - Pi) *
    // 0.49.
    EXPECT_NEAR(ContourAreaOrLength(rounded, 1), (6 - 2 * d) * (4 - 2 * d) - (4 - Pi) * (r - d) * (r - d), 1e-9);
    // From the inset state, -2d leaves a net outward offset of d.
    ASSERT_TRUE(OffsetContour(rounded, -2 * d));
    EXPECT_NEAR(ContourAreaOrLength(rounded, 1), (6 + 2 * d) * (4 + 2 * d) - (4 - Pi) * (r + d) * (r + d), 1e-9);
}

TEST(OffsetContour, ReleasesEveryHostTable)
{
    // Counts the host handles still alive. The successful offset, the failing one and the area
    // call must each release theirs.
    const Int64 before = headless::LiveHandleCount();
    FlatContour circle = Clockwise(UnitCircle());
    EXPECT_TRUE(OffsetContour(circle, 0.1));
    // An inset of 5.0 is beyond the radius 0.9, so this fails and leaves the circle for the area
    // check.
    EXPECT_FALSE(OffsetContour(circle, 5.0));
    EXPECT_GT(ContourAreaOrLength(circle, 1), 0.0);
    EXPECT_EQ(headless::LiveHandleCount(), before);
}

TEST(OffsetContour, ZeroDistanceKeepsTheVertices)
{
    const FlatContour square = MakeContour({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
    FlatContour offset = square;
    ASSERT_TRUE(OffsetContour(offset, 0.0));
    // Exact equality is required: a zero offset must not disturb any value.
    EXPECT_EQ(offset, square);
}

TEST(OffsetContour, MatchesBoostMitredBufferOnRandomOutlines)
{
    // Seed 5 makes the outlines repeatable. Rounds use 5 to 13 vertices at radius 4 to 6. The
    // angular jitter stays under a quarter step, so vertex angles keep increasing.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> radius(4.0, 6.0), jitter(-0.25, 0.25);
    int compared = 0;
    for (int round = 0; round < 120; ++round) {
        const int n = 5 + round % 9;
        FlatContour contour;
        for (int k = 0; k < n; ++k) {
            const double angle = (k + jitter(random)) * 2 * Pi / n;
            const double rr = radius(random);
            for (double value : {rr * std::cos(angle), rr * std::sin(angle), 0.0, 0.0})
                contour.Push(value);
        }
        for (int i = 0; i < 4; ++i)
            contour.Push(contour[USize(i)]);  // repeat the first vertex
        contour = Clockwise(contour);
        // Even rounds inset by 0.2 and odd rounds grow by 0.35.
        const double distance = round % 2 == 0 ? 0.2 : -0.35;

        FlatContour offset = contour;
        ASSERT_TRUE(OffsetContour(offset, distance)) << round;
        ASSERT_EQ(FlatVertexCount(offset), FlatVertexCount(contour)) << round;
        // A positive distance here insets, while Boost grows for a positive distance, hence
        // -distance.
        const oracle::MultiPolygon expected = oracle::MitredBuffer(oracle::FromContour(contour), -distance);
        ASSERT_EQ(expected.size(), 1u) << round;
        EXPECT_NEAR(ContourAreaOrLength(offset, 1), oracle::bg::area(expected), 1e-7) << round;
        oracle::Point centroid;
        oracle::bg::centroid(expected, centroid);
        GS::Array<API_Coord> points;
        for (USize v = 0; v < FlatVertexCount(offset); ++v)
            points.Push(FlatVertexAt(offset, v));
        const API_Coord ours = PolygonCentroid(points);
        EXPECT_NEAR(ours.x, centroid.x(), 1e-7) << round;
        EXPECT_NEAR(ours.y, centroid.y(), 1e-7) << round;
        // Every moved vertex lies on the buffer's outline.
        oracle::bg::model::linestring<oracle::Point> outline(expected[0].outer().begin(), expected[0].outer().end());
        for (const API_Coord& p : points)
            EXPECT_LT(oracle::bg::distance(oracle::Point(p.x, p.y), outline), 1e-7) << round;
        ++compared;
    }
    EXPECT_EQ(compared, 120);
}

TEST(InsetRectangle, MovesThreeSidesAndKeepsTheFourth)
{
    FlatContour grown = MakeContour({{0, 0, 0}, {1, 0, 0}, {1, 0.2, 0}, {0, 0.2, 0}});
    // The side from vertex 3 to vertex 0, at x = 0, stays. A negative value pushes the other three
    // sides out, here by 0.015.
    InsetRectangle(grown, -0.015);
    ExpectVertex(grown, 0, 0, -0.015);
    ExpectVertex(grown, 1, 1.015, -0.015);
    ExpectVertex(grown, 2, 1.015, 0.215);
    ExpectVertex(grown, 3, 0, 0.215);

    // Only the first four vertices take part: the fifth, (9, 9), and vertex 0's value 5 are kept.
    FlatContour shrunk = MakeContour({{0, 0, 5}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {9, 9, 0}});
    InsetRectangle(shrunk, 0.1);
    ExpectVertex(shrunk, 0, 0, 0.1);
    ExpectVertex(shrunk, 1, 1.9, 0.1);
    ExpectVertex(shrunk, 2, 1.9, 0.9);
    ExpectVertex(shrunk, 3, 0, 0.9);
    ExpectVertex(shrunk, 4, 9, 9);
    EXPECT_EQ(shrunk[3], 5.0);

    FlatContour three = MakeContour({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    const FlatContour before = three;
    // Three vertices leave the contour unchanged.
    InsetRectangle(three, 0.1);
    EXPECT_EQ(three, before);
}

}  // namespace
