// Extension of contour pieces and the spacing of points along arcs.
#include <cmath>

#include <gtest/gtest.h>

#include "GeometryTestSupport.hpp"

namespace {

// A FlatContour stores four doubles per vertex, with x and y at 4v and 4v + 1.
void ExpectVertex(const FlatContour& contour, USize v, double x, double y)
{
    EXPECT_NEAR(contour[4 * v], x, 1e-12) << "vertex " << v;
    EXPECT_NEAR(contour[4 * v + 1], y, 1e-12) << "vertex " << v;
}

// A rectangle 1 wide along y, from y = 0 to y = 3; vertices 1 and 2 along its length.
const FlatContour Rectangle = MakeContour({{0, 0, 0}, {0, 1, 0}, {3, 1, 7}, {3, 0, 0}});
// The same rectangle with its first vertex repeated as a fifth.
const FlatContour ClosedRectangle = MakeContour({{0, 0, 0}, {0, 1, 0}, {3, 1, 0}, {3, 0, 0}, {0, 0, 0}});

TEST(ContourExtension, EndRoutines)
{
    FlatContourList list{MakeContour({{0, 0, 0}, {0, 2, 0}, {1, 2, 0}}), MakeContour({{0, 0, 0}, {1, 0, 0}})};
    // With -0.5, both vertices of the last edge move 0.5 back along the first edge, so y goes from
    // 2 to 1.5 at x = 0 and at x = 1.
    ExtendContoursAtEnd(list, -0.5);
    ExpectVertex(list[0], 1, 0, 1.5);
    ExpectVertex(list[0], 2, 1, 1.5);
    EXPECT_EQ(list[1], MakeContour({{0, 0, 0}, {1, 0, 0}}));  // too short: left alone

    const FlatContourList pieces{MakeContour({{0, 0, 0}, {2, 0, 4}, {2, 1, 5}})};
    FlatContourList ends{MakeContour({{9, 9, 9}})};
    // The end is added after the entry already in ends, so that entry is kept. It is the piece's
    // last edge pushed 0.25 further along the edge before it, x 2 to 2.25, and it keeps that
    // edge's values 4 and 5.
    ExtendContoursCollectEnds(pieces, 0.25, ends);
    ASSERT_EQ(ends.GetSize(), 2u);
    EXPECT_EQ(ends[1], MakeContour({{2.25, 0, 4}, {2.25, 1, 5}}));
    EXPECT_EQ(pieces[0][4], 2.0);  // the caller's piece is not changed
}

TEST(ContourExtension, RectangleRoutines)
{
    GS::Array<FlatContourList> edges;
    // The rectangle gives two lists, one per end edge. The end at x = 0 is pushed out to -0.2 and
    // the end at x = 3 to 3.2. The one-vertex contour adds no list.
    OffsetRectangleEndEdges({Rectangle, MakeContour({{0, 0, 0}})}, 0.2, edges);
    ASSERT_EQ(edges.GetSize(), 2u);
    ASSERT_EQ(edges[0].GetSize(), 1u);
    ASSERT_EQ(FlatVertexCount(edges[0][0]), 2u);
    ExpectVertex(edges[0][0], 0, -0.2, 0);
    ExpectVertex(edges[0][0], 1, -0.2, 1);
    ASSERT_EQ(FlatVertexCount(edges[1][0]), 2u);
    ExpectVertex(edges[1][0], 0, 3.2, 1);
    ExpectVertex(edges[1][0], 1, 3.2, 0);
    // This value at index 3 comes from the rectangle's vertex (3, 1, 7), which now starts this
    // edge.
    EXPECT_EQ(edges[1][0][3], 7.0);  // values other than x and y are copied

    FlatContourList rectangles{Rectangle};
    // Both ends along x move out by 0.5. Index 11 is vertex 2's fourth value, and it is kept.
    ExtendRectanglesBothEnds(rectangles, 0.5);
    ExpectVertex(rectangles[0], 0, -0.5, 0);
    ExpectVertex(rectangles[0], 1, -0.5, 1);
    ExpectVertex(rectangles[0], 2, 3.5, 1);
    ExpectVertex(rectangles[0], 3, 3.5, 0);
    EXPECT_EQ(rectangles[0][11], 7.0);

    FlatContourList closed{ClosedRectangle, Rectangle};
    // In the five-vertex form, the closing repeat (vertex 4) moves with vertex 0.
    ExtendClosedRectanglesBothEnds(closed, 0.5);
    ExpectVertex(closed[0], 0, -0.5, 0);
    ExpectVertex(closed[0], 4, -0.5, 0);
    EXPECT_EQ(closed[1], Rectangle);  // four vertices: no closing vertex to move
}

// Each point is paired with an angle at the same index; the test checks that the two counts match.
struct ArcPoints {
    GS::Array<API_Coord> points;
    GS::Array<double> angles;
};

// A counter-clockwise arc about the origin of the given radius and length,
// starting on the x axis.
ArcPoints Distribute(double radius, double length, bool reversed = false)
{
    // The sweep in radians is length / radius, so 2.5 on radius 2 gives 1.25. The reversed call
    // runs the same arc from its end with the sweep negated.
    const double sweep = length / radius;
    API_Coord start{radius, 0};
    API_Coord end{radius * std::cos(sweep), radius * std::sin(sweep)};
    ArcPoints result;
    if (reversed)
        DistributePointsOnArc(end, start, -sweep, result.points, result.angles);
    else
        DistributePointsOnArc(start, end, sweep, result.points, result.angles);
    return result;
}

// atan2 times the radius is the distance along the arc from the x axis. This holds here because no
// case sweeps past Pi (3.0 / 2 = 1.5 rad).
std::vector<double> ArcLengthsOf(const ArcPoints& arc, double radius)
{
    std::vector<double> lengths;
    for (const API_Coord& p : arc.points)
        lengths.push_back(std::atan2(p.y, p.x) * radius);
    return lengths;
}

// The cases show the rule. The first point is 0.2 in, then one every 0.8 while not past 0.2 before
// the end, and then a point 0.2 before the end. For 2.5 that gives 0.2, 1.0, 1.8, then 2.3.
TEST(DistributePointsOnArc, SpacingRule)
{
    const struct {
        double length;
        std::vector<double> at;
    } cases[] = {
        {2.5, {0.2, 1.0, 1.8, 2.3}},
        {1.0, {0.2, 0.8}},
        {0.3, {0.2, 0.1}},  // shorter than 0.4: the two points cross
        {3.0, {0.2, 1.0, 1.8, 2.6, 2.8}},
    };
    for (const auto& c : cases) {
        const ArcPoints arc = Distribute(2.0, c.length);
        const std::vector<double> lengths = ArcLengthsOf(arc, 2.0);
        ASSERT_EQ(lengths.size(), c.at.size()) << c.length;
        ASSERT_EQ(arc.angles.GetSize(), arc.points.GetSize());
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(lengths[i], c.at[i], 1e-9) << c.length << " #" << i;
    }
}

TEST(DistributePointsOnArc, FacingAndDirection)
{
    // The same arc the other way: first and last points exchanged, facing out.
    const ArcPoints forward = Distribute(2.0, 2.5);
    // The same arc as forward, walked from (2cos 1.25, 2sin 1.25) with a sweep of -1.25.
    const ArcPoints backward = Distribute(2.0, 2.5, true);
    ASSERT_EQ(backward.points.GetSize(), 4u);
    for (USize i : {0u, 3u}) {
        EXPECT_NEAR(forward.points[i].x, backward.points[3 - i].x, 1e-9);
        EXPECT_NEAR(forward.points[i].y, backward.points[3 - i].y, 1e-9);
    }
    for (USize i = 0; i < 4; ++i) {
        // Forward angles point from each point to the centre. Backward angles point from the
        // centre out through each point.
        EXPECT_NEAR(forward.angles[i], EdgeAngle2Pi(forward.points[i], {0, 0}), 1e-9);
        EXPECT_NEAR(backward.angles[i], EdgeAngle2Pi({0, 0}, backward.points[i]), 1e-9);
    }
    const std::vector<double> backwardAt = ArcLengthsOf(backward, 2.0);
    // The backward walk starts at arc length 2.5, so its second point is at 2.5 - 0.2 - 0.8 = 1.5.
    EXPECT_NEAR(backwardAt[1], 1.5, 1e-9);  // 0.8 on from the first point

    ArcPoints none;
    // A sweep of 1e-6 rad, and a start equal to the end, each leave both lists empty.
    DistributePointsOnArc({0, 0}, {1, 0}, 0.000001, none.points, none.angles);
    EXPECT_TRUE(none.points.IsEmpty());
    DistributePointsOnArc({1, 1}, {1, 1}, 1.0, none.points, none.angles);
    EXPECT_TRUE(none.points.IsEmpty());
}

}  // namespace
