// The view frame of a section or elevation, and what the elevation pick
// dimensions compute from what they read: wall extents, the points of lines
// drawn in the view, and the overall line.
#include <gtest/gtest.h>

#include "annotation/ElevationPickPoints.hpp"
#include "annotation/ElevationViewFrame.hpp"
#include "geometry/Pi.hpp"

namespace {

ElevationViewFrame Frame(bool alongX, double sign)
{
    ElevationViewFrame frame;
    frame.looksAlongX = alongX;
    frame.sign = sign;
    return frame;
}

GS::Array<PickHotspot> Hotspots(std::initializer_list<PickHotspot> list)
{
    GS::Array<PickHotspot> result;
    for (const PickHotspot& h : list)
        result.Push(h);
    return result;
}

GS::Array<API_Coord> Coords(std::initializer_list<API_Coord> list)
{
    GS::Array<API_Coord> result;
    for (const API_Coord& p : list)
        result.Push(p);
    return result;
}

}  // namespace

TEST(ElevationViewFrame, TheViewingDirectionGivesTheAxisAcrossTheViewAndItsSign)
{
    struct Case {
        double dx, dy;
        ViewFrameStatus status;
        bool alongX;
        double sign;
    };
    const Case cases[] = {
        {21, 0, ViewFrameStatus::Ok, true, -1},    // looking along +X: h = -y
        {-3, 1e-5, ViewFrameStatus::Ok, true, 1},  // within the tolerance
        {0, 4, ViewFrameStatus::Ok, false, 1},     // looking along +Y: h = x
        {-1e-5, -4, ViewFrameStatus::Ok, false, -1},
        {5, 0.005, ViewFrameStatus::NotAxisParallel, false, 0},
        {1, 1, ViewFrameStatus::NotAxisParallel, false, 0},
        {0, 0, ViewFrameStatus::NotAxisParallel, false, 0},
    };
    for (const Case& c : cases) {
        ElevationViewFrame frame;
        EXPECT_EQ(ClassifyViewDirection(c.dx, c.dy, frame), c.status) << c.dx << ", " << c.dy;
        if (c.status != ViewFrameStatus::Ok)
            continue;
        EXPECT_EQ(frame.looksAlongX, c.alongX) << c.dx << ", " << c.dy;
        EXPECT_EQ(frame.sign, c.sign) << c.dx << ", " << c.dy;
    }
    // A wall across the view looking along X runs along Y.
    EXPECT_EQ(Frame(true, -1).FaceOnAngle(), Pi / 2.0);
    EXPECT_EQ(Frame(false, 1).FaceOnAngle(), 0.0);
    EXPECT_EQ(Frame(true, -1).H(API_Coord{7, 2}), -2.0);
    EXPECT_EQ(Frame(false, -1).H(API_Coord{7, 2}), -7.0);
}

TEST(ElevationPickPoints, AWallSpansItsCornerAndArcHotspotsFromItsThird)
{
    const ElevationViewFrame east = Frame(true, -1);
    struct Case {
        const char* name;
        GS::Array<PickHotspot> hotspots;
        bool found;
        double minH, maxH;
    };
    const Case cases[] = {
        {"corners span y 2 to 5", Hotspots({{1, {0, 2}}, {1, {0, 5}}, {2, {0.1, 2}}, {2, {0.1, 5}}, {3, {-0.1, 5}}}), true, -5,
         -2},
        // The reference line's ends (neig 1) count only as the third hotspot, the start.
        {"the third starts the range", Hotspots({{2, {0, 3}}, {2, {0, 4}}, {1, {0, 9}}}), true, -9, -3},
        {"arc middles count", Hotspots({{1, {0, 0}}, {1, {0, 1}}, {2, {0, 0.5}}, {69, {0, 1.5}}, {70, {0, -0.5}}}), true, -1.5,
         0.5},
        // Fewer than three: the first corner or arc hotspot starts it, or the wall gives nothing.
        {"two hotspots", Hotspots({{1, {0, 8}}, {3, {0, 6}}}), true, -6, -6},
        {"no corner", Hotspots({{1, {0, 8}}, {1, {0, 6}}}), false, 0, 0},
        {"no hotspot", Hotspots({}), false, 0, 0},
    };
    for (const Case& c : cases) {
        double minH = 0.0, maxH = 0.0;
        EXPECT_EQ(WallExtentAcross(c.hotspots, east, minH, maxH), c.found) << c.name;
        EXPECT_EQ(minH, c.minH) << c.name;
        EXPECT_EQ(maxH, c.maxH) << c.name;
    }
}

TEST(ElevationPickPoints, DrawnPathsGiveTheStartsOfTheirSegmentsAcrossTheChain)
{
    const GS::Array<API_Coord> path = Coords({{0, 0}, {0, 2}, {3, 2}, {3, 0}, {1, -1}, {-2, -1}});
    // A horizontal chain measures the vertical segments: up and down both count.
    const GS::Array<API_Coord> vertical = PickPathPoints(path, true);
    ASSERT_EQ(vertical.GetSize(), 2u);
    EXPECT_EQ(vertical[0], (API_Coord{0, 0}));
    EXPECT_EQ(vertical[1], (API_Coord{3, 2}));
    const GS::Array<API_Coord> horizontal = PickPathPoints(path, false);
    ASSERT_EQ(horizontal.GetSize(), 2u);
    EXPECT_EQ(horizontal[0], (API_Coord{0, 2}));
    EXPECT_EQ(horizontal[1], (API_Coord{1, -1}));
    // A segment that runs right and a hair down still counts as horizontal.
    EXPECT_EQ(PickPathPoints(Coords({{0, 0}, {5, -1e-6}}), false).GetSize(), 1u);
    EXPECT_TRUE(PickPathPoints(Coords({{0, 0}}), true).IsEmpty());
}

TEST(ElevationPickPoints, TheOverallLineLiesTheGapBeyondTheClickAwayFromThePoints)
{
    const GS::Array<API_Coord> points = Coords({{-3, 1}, {-9, 0}, {-1, 2}, {-9, 4}});
    OverallPickLine line;
    // Click below the points' mean height (1.75): the line goes lower still.
    ASSERT_TRUE(OverallPickDimensionLine(points, API_Coord{0, -1}, true, 0.25, line));
    EXPECT_EQ(line.first, (API_Coord{-9, 0}));  // the first of the least
    EXPECT_EQ(line.last, (API_Coord{-1, 2}));
    EXPECT_EQ(line.reference, (API_Coord{0, -1.25}));
    ASSERT_TRUE(OverallPickDimensionLine(points, API_Coord{0, 6}, true, 0.25, line));
    EXPECT_EQ(line.reference, (API_Coord{0, 6.25}));
    // Vertical: by height, left or right of the points' mean h (-5.5).
    ASSERT_TRUE(OverallPickDimensionLine(points, API_Coord{-8, 3}, false, 0.25, line));
    EXPECT_EQ(line.first, (API_Coord{-9, 0}));
    EXPECT_EQ(line.last, (API_Coord{-9, 4}));
    EXPECT_EQ(line.reference, (API_Coord{-8.25, 3}));
    // With the distances the other way round the gap is negative: the user's setting is kept.
    ASSERT_TRUE(OverallPickDimensionLine(points, API_Coord{0, 6}, true, -0.25, line));
    EXPECT_EQ(line.reference, (API_Coord{0, 5.75}));
    EXPECT_FALSE(OverallPickDimensionLine(Coords({{1, 1}}), API_Coord{0, 0}, true, 0.25, line));
}
