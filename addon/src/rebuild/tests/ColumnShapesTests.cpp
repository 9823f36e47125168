// The column outline test: rectangles, their ratio, and profiled shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "rebuild/ColumnShapes.hpp"
#include "geometry/Pi.hpp"

namespace {

// Tests JudgeColumnOutline on closed outlines. Rectangles are columns up to a side ratio of 3;
// longer ones are columns only with the special flag, and other shapes become profiles only with
// it. A rectangle's width, depth, centre and rotation are checked as well. Rectangle gives a w by
// d outline from the origin, its first point repeated last.
GS::Array<API_Coord> Rectangle(double w, double d) { return {{0, 0}, {w, 0}, {w, d}, {0, d}, {0, 0}}; }

TEST(JudgeColumnOutline, RectanglesByRatioAndOtherShapesByTheSpecialFlag)
{
    struct Case {
        const char* rule;
        GS::Array<API_Coord> outline;
        bool special;
        ColumnShape::Kind kind;
    };
    // An L of six corners, closed by repeating its first point.
    const GS::Array<API_Coord> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}};
    const Case cases[] = {
        {"0.4 by 0.6", Rectangle(0.4, 0.6), false, ColumnShape::Rectangle},
        {"ratio 3 is a column", Rectangle(0.2, 0.6), false, ColumnShape::Rectangle},
        {"ratio 3.5 is nothing", Rectangle(0.2, 0.7), false, ColumnShape::Nothing},
        {"ratio 3.5 with special is a rectangle, not a profile", Rectangle(0.2, 0.7), true, ColumnShape::Rectangle},
        {"an L is nothing", lShape, false, ColumnShape::Nothing},
        {"an L with special is profiled", lShape, true, ColumnShape::Profiled},
        {"a triangle with its closing point goes straight to the profile",
         {{0, 0}, {1, 0}, {0, 1}, {0, 0}},
         true,
         ColumnShape::Profiled},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeColumnOutline(c.outline, c.special).kind, c.kind) << c.rule;
}

TEST(JudgeColumnOutline, RectangleSizePositionAndRotation)
{
    const ColumnShape s = JudgeColumnOutline(Rectangle(0.4, 0.6), false);
    EXPECT_NEAR(s.width, 0.4, 1e-12);
    EXPECT_NEAR(s.depth, 0.6, 1e-12);
    EXPECT_NEAR(s.position.x, 0.2, 1e-12);
    EXPECT_NEAR(s.position.y, 0.3, 1e-12);
    EXPECT_NEAR(s.rotation, 0.0, 1e-12);
    // The 0.4 by 0.6 rectangle drawn with its first side along y, which must give a quarter-turn
    // rotation.
    const GS::Array<API_Coord> upright{{0, 0}, {0, 0.4}, {-0.6, 0.4}, {-0.6, 0}, {0, 0}};
    EXPECT_NEAR(JudgeColumnOutline(upright, false).rotation, Pi / 2, 1e-12);
}

}  // namespace
