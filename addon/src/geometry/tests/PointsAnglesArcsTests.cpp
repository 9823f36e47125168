// Points, vectors, direction angles and chord arcs: the ranges, tolerances and
// degenerate answers the modules rely on.
#include <cmath>

#include <gtest/gtest.h>

#include "GeometryTestSupport.hpp"
#include "geometry/Pi.hpp"

namespace {

// One row of the angle table: the function under test, the two points it measures from and to, and
// the expected angle in radians, with the name printed when the row fails.
struct AngleCase {
    const char* name;
    double (*operation)(const API_Coord&, const API_Coord&);
    API_Coord from, to;
    double expected;
};

// These adapters give every angle function the same two-point signature: one fixes the sign flag
// of AngleOfPoints each way, and the other feeds VectorAnglePi the vector from the first point to
// the second.
double AngleOfPointsPositive(const API_Coord& a, const API_Coord& b) { return AngleOfPoints(a, b, false); }
double AngleOfPointsSigned(const API_Coord& a, const API_Coord& b) { return AngleOfPoints(a, b, true); }
double VectorAnglePiOf(const API_Coord& a, const API_Coord& b) { return VectorAnglePi(VectorBetween(a, b)); }

TEST(DirectionAngles, RangesAndSnapping)
{
    // Every row starts at the origin, so the to point is the direction vector itself.
    const API_Coord o{0.0, 0.0};
    // The rows pin the snapping rules. Points closer than 0.00001 give 0. DirectionAngle2Pi keeps
    // an angle of about -5e-7 negative but raises the angle of (1, -0.01) to 2π + atan(-0.01).
    // EdgeAngle2Pi maps (1, -1e-6) to 2π - 1e-6.
    const AngleCase cases[] = {
        {"AngleOfPoints closer than 0.00001", AngleOfPointsPositive, o, {0.000005, -0.000005}, 0.0},
        {"AngleOfPoints down, positive range", AngleOfPointsPositive, o, {0.0, -1.0}, 3 * Pi / 2},
        {"AngleOfPoints down, negative allowed", AngleOfPointsSigned, o, {0.0, -1.0}, -Pi / 2},
        {"VectorAnglePi of zero", VectorAnglePiOf, o, o, -Pi / 2},
        {"VectorAnglePi of tiny positive y", VectorAnglePiOf, o, {0.0, 0.000005}, -Pi / 2},
        {"VectorAnglePi of (-1, 0)", VectorAnglePiOf, o, {-1.0, 0.0}, Pi},
        {"VectorAnglePi of (-1, -0.5)", VectorAnglePiOf, o, {-1.0, -0.5}, std::atan(0.5) - Pi},
        {"DirectionAngle2Pi just below zero stays", DirectionAngle2Pi, o, {1.0, -0.0000005}, -0.0000005},
        {"DirectionAngle2Pi below tolerance is raised", DirectionAngle2Pi, o, {1.0, -0.01}, 2 * Pi + std::atan(-0.01)},
        {"DirectionAngle2Pi straight down", DirectionAngle2Pi, o, {0.0, -2.0}, 3 * Pi / 2},
        {"DirectionAngle2Pi left", DirectionAngle2Pi, o, {-1.0, 1.0}, 3 * Pi / 4},
        {"EdgeAngle2Pi of a tiny vertical step", EdgeAngle2Pi, o, {0.0, 0.000005}, 0.0},
        {"EdgeAngle2Pi up", EdgeAngle2Pi, o, {0.0, 1.0}, Pi / 2},
        {"EdgeAngle2Pi down", EdgeAngle2Pi, o, {0.0, -1.0}, 3 * Pi / 2},
        {"EdgeAngle2Pi left", EdgeAngle2Pi, o, {-1.0, 0.0}, Pi},
        {"EdgeAngle2Pi right", EdgeAngle2Pi, o, {1.0, 0.0}, 0.0},
        {"EdgeAngle2Pi of one point", EdgeAngle2Pi, o, o, 0.0},
        {"EdgeAngle2Pi third quadrant", EdgeAngle2Pi, o, {-1.0, -1.0}, 5 * Pi / 4},
        {"EdgeAngle2Pi fourth quadrant", EdgeAngle2Pi, o, {1.0, -1.0}, 7 * Pi / 4},
        {"EdgeAngle2Pi a hair below the axis", EdgeAngle2Pi, o, {1.0, -0.000001}, 2 * Pi - 0.000001},
        {"DirectionAtan2 straight left", DirectionAtan2, o, {-1.0, 0.0}, Pi},
    };
    // The tolerance of 1e-12 is far below any snapping threshold, so each expected value must come
    // out almost exactly.
    for (const AngleCase& c : cases)
        EXPECT_NEAR(c.operation(c.from, c.to), c.expected, 1e-12) << c.name;
}

TEST(PointsAndVectors, DegenerateVectorsGiveZeroInsteadOfNaN)
{
    // Equal points give a zero vector rather than dividing by a zero length.
    const API_Coord unit = UnitDirection({2.0, 3.0}, {2.0, 3.0});
    EXPECT_EQ(unit.x, 0.0);
    EXPECT_EQ(unit.y, 0.0);
    // A vector only 5e-7 long is treated as having no length.
    const API_Coord normal = NormalizeVector({0.0000005, 0.0});
    EXPECT_EQ(normal.x, 0.0);
    EXPECT_EQ(normal.y, 0.0);
    // An angle that involves a zero vector is reported as 0.
    EXPECT_EQ(AngleBetweenVectors({0.0, 0.0}, {1.0, 0.0}), 0.0);
}

TEST(PointsAndVectors, AngleBetweenVectorsClampsRoundingPastOne)
{
    // Parallel and opposite vectors whose cosine rounds beyond 1 in magnitude.
    const API_Coord u{0.1, 0.7};
    // In doubles, 0.1 * 3 gives 0.30000000000000004, so v is exactly 3u as stored. Their cosine
    // can round past 1, where acos would return NaN unless the value is clamped.
    const API_Coord v{0.30000000000000004, 2.1};
    EXPECT_FALSE(std::isnan(AngleBetweenVectors(u, v)));
    EXPECT_NEAR(AngleBetweenVectors(u, v), 0.0, 1e-7);
    EXPECT_NEAR(AngleBetweenVectors(u, API_Coord{-v.x, -v.y}), Pi, 1e-7);
    EXPECT_NEAR(AngleBetweenVectors({1.0, 0.0}, {0.0, 5.0}), Pi / 2, 1e-12);
    // This sweeps 1999 multiples of (0.1, 0.3) against three times themselves, to catch any cosine
    // that rounds past 1.
    for (int i = 1; i < 2000; ++i) {
        const API_Coord w{0.1 * i, 0.3 * i};
        EXPECT_FALSE(std::isnan(AngleBetweenVectors(w, API_Coord{w.x * 3.0, w.y * 3.0}))) << i;
    }
}

TEST(PointsAndVectors, ArgumentOrderAndRotation)
{
    const API_Coord p{1.0, 1.0};
    API_Coord a, b, swapped;
    // The two helpers take distance and angle in opposite orders. In the swapped call, 2.0 is read
    // as the angle and 0.0 as the distance, so the point stays at p and x is 1.
    PointAtDistanceAngle(p, 2.0, 0.0, a);
    PointAtAngleDistance(p, 0.0, 2.0, b);
    PointAtAngleDistance(p, 2.0, 0.0, swapped);
    EXPECT_NEAR(a.x, 3.0, 1e-12);
    EXPECT_NEAR(a.y, 1.0, 1e-12);
    EXPECT_NEAR(b.x, 3.0, 1e-12);
    EXPECT_NEAR(b.y, 1.0, 1e-12);
    EXPECT_NEAR(swapped.x, 1.0, 1e-12);

    API_Coord turned;
    // A quarter turn counterclockwise about (1, 1) carries (2, 1) to (1, 2).
    RotatePointAbout({2.0, 1.0}, {1.0, 1.0}, Pi / 2, turned);
    EXPECT_NEAR(turned.x, 1.0, 1e-12);
    EXPECT_NEAR(turned.y, 2.0, 1e-12);

    const API_Coord foot = ProjectPointOnLine({3.0, 4.0}, {0.0, 0.0}, {10.0, 0.0});
    EXPECT_NEAR(foot.x, 3.0, 1e-12);
    EXPECT_NEAR(foot.y, 0.0, 1e-12);
    // A line whose two ends coincide projects every point onto that end, exactly.
    const API_Coord onEnd = ProjectPointOnLine({3.0, 4.0}, {1.0, 2.0}, {1.0, 2.0});
    EXPECT_EQ(onEnd.x, 1.0);
    EXPECT_EQ(onEnd.y, 2.0);
    // This is a right triangle with legs 4 and 3: 4 * 3 / 2 = 6.
    EXPECT_NEAR(TriangleArea({0, 0}, {4, 0}, {0, 3}), 6.0, 1e-12);
    // A slope of 1e-6 still counts as parallel, while 2e-6 does not.
    EXPECT_FALSE(AreVectorsParallel({1.0, 0.0}, {1.0, 0.000002}));
    EXPECT_TRUE(AreVectorsParallel({1.0, 0.0}, {1.0, 0.000001}));
}

// The expected outcome of an arc over the fixed chord: the central angle, whether a centre is
// found, the centre, and the radius.
struct ArcCase {
    double angle;
    bool found;
    API_Coord centre;
    double radius;
};

TEST(ChordArcs, CentreAndRadiusFromChord)
{
    // The chord is 2 long, so a half circle has radius 1, and a quarter turn has radius 1 /
    // sin(π/4) = √2.
    const API_Coord a{0.0, 0.0}, b{2.0, 0.0};
    // The sign of the angle puts the centre above or below the chord, and 3π/2 puts it below, like
    // -π/2. An angle of 5e-6 finds no centre.
    const ArcCase cases[] = {
        {0.000005, false, {0.0, 0.0}, 1.0},
        {Pi, true, {1.0, 0.0}, 1.0},
        {-Pi, true, {1.0, 0.0}, 1.0},
        {Pi / 2, true, {1.0, 1.0}, std::sqrt(2.0)},
        {-Pi / 2, true, {1.0, -1.0}, std::sqrt(2.0)},
        {3 * Pi / 2, true, {1.0, -1.0}, std::sqrt(2.0)},
    };
    for (const ArcCase& c : cases) {
        // The centre is seeded with 7, 7 so that a value the function failed to write would show.
        // The not-found row still expects (0, 0), so the centre is written even then.
        API_Coord centre{7.0, 7.0};
        EXPECT_EQ(ArcCenterFromChord(a, b, c.angle, centre), c.found) << c.angle;
        EXPECT_NEAR(centre.x, c.centre.x, 1e-12) << c.angle;
        EXPECT_NEAR(centre.y, c.centre.y, 1e-12) << c.angle;
        EXPECT_NEAR(ArcRadiusFromChord(a, b, c.angle), c.radius, 1e-12) << c.angle;
    }
    // With no turning angle, the radius comes out as half the chord.
    EXPECT_NEAR(ArcRadiusFromChord(a, b, 0.0), 1.0, 1e-12);
}

TEST(ChordArcs, SegmentAreas)
{
    const API_Coord a{0.0, 0.0}, b{2.0, 0.0};
    // A half circle of radius 1, either way round.
    EXPECT_NEAR(CircularSegmentArea(a, b, {1.0, 0.0}, 1.0, Pi), Pi / 2, 1e-12);
    // The direction of turn does not change a segment's area.
    EXPECT_NEAR(CircularSegmentArea(a, b, {1.0, 0.0}, 1.0, -Pi), Pi / 2, 1e-12);
    // A quarter circle's segment: sector less triangle; three quarters: plus.
    const double r = std::sqrt(2.0);
    // For a quarter circle, the sector is (π/2)(√2)²/2 = π/2, less the triangle 2 * 1 / 2 = 1. For
    // three quarters, the sector is 3π/2, plus the same triangle.
    EXPECT_NEAR(CircularSegmentArea(a, b, {1.0, 1.0}, r, Pi / 2), Pi / 2 - 1.0, 1e-12);
    EXPECT_NEAR(CircularSegmentArea(a, b, {1.0, -1.0}, r, 3 * Pi / 2), 3 * Pi / 2 + 1.0, 1e-12);
}

}  // namespace
