// Orientation of contours: decided by the signed area with the arcs counted,
// and reversal that keeps every arc on its edge.
#include <gtest/gtest.h>

#include "GeometryTestSupport.hpp"

namespace {

// All four values per vertex are compared, so arc values and their signs are checked as well as x
// and y.
void ExpectVertices(const FlatContour& actual, const FlatContour& expected)
{
    ASSERT_EQ(actual.GetSize(), expected.GetSize());
    for (USize i = 0; i < actual.GetSize(); ++i)
        EXPECT_DOUBLE_EQ(actual[i], expected[i]) << "value " << i;
}

// The empty contour counts as not counter-clockwise. The two half-circle cases have chords that
// cancel to zero area, so the sign of the arc values decides, with -180 counted as
// counter-clockwise.
TEST(ContourOrientation, CounterClockwiseTest)
{
    const struct {
        const char* name;
        FlatContour contour;
        bool counterClockwise;
    } cases[] = {
        {"square", MakeContour({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), true},
        {"square with its first vertex repeated", MakeContour({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}), true},
        {"square the other way", MakeContour({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}), false},
        // Two half circles: the chords enclose nothing, the arcs decide.
        {"circle, counter-clockwise arcs", MakeContour({{1, 0, -180}, {-1, 0, -180}, {1, 0, 0}}), true},
        {"circle, clockwise arcs", MakeContour({{1, 0, 180}, {-1, 0, 180}, {1, 0, 0}}), false},
        {"empty", FlatContour(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsContourCounterClockwise(c.contour), c.counterClockwise) << c.name;
}

TEST(ContourOrientation, ReversalMovesEachArcToTheVertexThatStartsItsEdge)
{
    FlatContour square = MakeContour({{0, 0, 10}, {1, 0, 20}, {1, 1, 30}, {0, 1, 40}});
    // Vertices come back in reverse order. Each edge's value moves to the vertex that now starts
    // that edge, with its sign flipped. For example, edge (0,0) to (1,0) with 10 becomes edge
    // (1,0) to (0,0), so (1,0) gets -10.
    MakeContourClockwise(square);
    // The closing edge from (0,1) back to (0,0) keeps its arc, now on the last vertex.
    ExpectVertices(square, MakeContour({{0, 1, -30}, {1, 1, -20}, {1, 0, -10}, {0, 0, -40}}));

    FlatContour closed = MakeContour({{0, 0, 10}, {1, 0, 20}, {1, 1, 30}, {0, 1, 40}, {0, 0, 0}});
    // With a closing repeat, (0,0) stays first and the repeat keeps its 0 at the end. The closing
    // edge's 40 lands on the new first vertex as -40.
    MakeContourClockwise(closed);
    ExpectVertices(closed, MakeContour({{0, 0, -40}, {0, 1, -30}, {1, 1, -20}, {1, 0, -10}, {0, 0, 0}}));
    EXPECT_FALSE(IsContourCounterClockwise(closed));
}

TEST(ContourOrientation, MakeClockwise)
{
    const struct {
        const char* name;
        FlatContour contour;
        bool reversed;
    } cases[] = {
        {"counter-clockwise, rightmost vertex first and repeated", MakeContour({{2, 0, 0}, {0, 1, 0}, {0, -1, 0}, {2, 0, 0}}),
         true},
        // The first rightmost vertex has a straight turn.
        {"counter-clockwise, straight turn at the rightmost vertex",
         MakeContour({{1, 0.5, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0.5, 0}}), true},
        {"counter-clockwise circle of two arcs", MakeContour({{1, 0, -180}, {-1, 0, -180}, {1, 0, 0}}), true},
        {"already clockwise", MakeContour({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}), false},
        {"two vertices", MakeContour({{0, 0, 0}, {1, 0, 0}}), false},
        {"three vertices, counter-clockwise", MakeContour({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), true},
    };
    for (const auto& c : cases) {
        FlatContour contour = c.contour;
        MakeContourClockwise(contour);
        // A reversal changes the values, so a contour left alone (already clockwise, or two
        // vertices) compares equal.
        EXPECT_EQ(contour != c.contour, c.reversed) << c.name;
        // Orientation is checked only above two vertices; two vertices are left as they are.
        if (FlatVertexCount(contour) > 2) {
            EXPECT_FALSE(IsContourCounterClockwise(contour)) << c.name;
        }
    }
    FlatContour circle = MakeContour({{1, 0, -180}, {-1, 0, -180}, {1, 0, 0}});
    MakeContourClockwise(circle);
    // Reversing this circle brings the same vertices back in the same order, so only the arc signs
    // flip.
    ExpectVertices(circle, MakeContour({{1, 0, 180}, {-1, 0, 180}, {1, 0, 0}}));
}

}  // namespace
