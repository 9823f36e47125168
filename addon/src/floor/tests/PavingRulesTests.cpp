// The pure rules of floor paving: the record, the contour list with its arcs,
// box and origin, area, holes, rotation, the start-point rule, the keel
// layout, the wave-line path and the contour parameters.
#include <gtest/gtest.h>

#include <cmath>

#include "floor/ContourParams.hpp"
#include "floor/FloorPaving.hpp"
#include "floor/KeelLayout.hpp"
#include "floor/PavingContour.hpp"
#include "floor/StartPointRule.hpp"
#include "floor/WaveLinePath.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/Pi.hpp"

namespace {

// A polygon of closed rings (first vertex repeated), with arcs by 1-based begin index.
SourcePolygon Polygon(const std::vector<std::vector<API_Coord>>& rings, const std::vector<API_PolyArc>& arcs = {})
{
    SourcePolygon p;
    for (const auto& ring : rings) {
        for (const API_Coord& c : ring)
            p.coords.push_back(c);
        p.coords.push_back(ring.front());
        p.ends.push_back(Int32(p.coords.size()));
    }
    p.arcs = arcs;
    return p;
}

ContourList ListOf(const SourcePolygon& polygon)
{
    ContourList list = ContourListFromPolygon(polygon);
    FillArcData(list, Int32(list.GetSize()), polygon.arcs);
    return list;
}

TEST(FloorPavingRecord, DefaultsAndDeepCopies)
{
    FloorPaving record;
    EXPECT_EQ(record.layerElev.title, GS::UniString("设置标高与图层"));
    EXPECT_EQ(record.layerElev.layer, 4);
    EXPECT_EQ(record.layerElev.elevation, 0.0);
    EXPECT_EQ(record.keel.floorLayer, 4);
    EXPECT_EQ(record.keel.keelLayer, 5);
    EXPECT_EQ(record.keel.keelWidth, 0.03);
    EXPECT_EQ(record.keel.keelHeight, 0.03);
    EXPECT_EQ(record.keel.keelSpacing, 0.4);
    EXPECT_EQ(record.material, 24);
    EXPECT_EQ(record.kind, 0);
    EXPECT_TRUE(record.widths.IsEmpty());
    EXPECT_FALSE(record.customPanelOn);

    record.widths = {0.3, 0.4, 0.5};
    record.materials = {3, 4};
    FloorPaving copy = record;
    copy.widths[0] = 9.0;
    EXPECT_EQ(record.widths[0], 0.3);
    // A tab loaded from an object keeps its own title, layer and keel values.
    FloorPavingValues loaded;
    loaded.length = 0.6;
    copy.layerElev.layer = 7;
    copy.SetValues(loaded);
    EXPECT_EQ(copy.length, 0.6);
    EXPECT_TRUE(copy.widths.IsEmpty());
    EXPECT_EQ(copy.layerElev.layer, 7);
}

TEST(PavingContour, EndFlagsAndOriginOfRingsWithHoles)
{
    // The left side is shared by two vertices; the first of them is the origin.
    ContourList rect = ListOf(Polygon({{{2, 0}, {6, 0}, {6, 3}, {2, 3}}}));
    ASSERT_EQ(rect.GetSize(), 5u);
    for (USize i = 0; i < 5; ++i)
        EXPECT_EQ(rect[i].endFlag, i == 4 ? 1.0 : 0.0) << i;
    API_Coord min, max, origin;
    ContourBoundsAndOrigin(rect, 5, min, max, origin);
    EXPECT_EQ(origin.x, 2.0);
    EXPECT_EQ(origin.y, 0.0);
    EXPECT_EQ(rect[0].x, 0.0);
    EXPECT_EQ(max.x, 4.0);
    EXPECT_EQ(max.y, 3.0);

    // A hole further left than the outline does not become the origin.
    ContourList holed = ListOf(Polygon({{{0, 0}, {8, 0}, {8, 6}, {0, 6}}, {{-1, 2}, {1, 2}, {1, 3}, {-1, 3}}}));
    ASSERT_EQ(holed.GetSize(), 10u);
    EXPECT_EQ(holed[4].endFlag, 1.0);
    EXPECT_EQ(holed[5].endFlag, 0.0);
    EXPECT_EQ(holed[9].endFlag, 1.0);
    ContourBoundsAndOrigin(holed, 10, min, max, origin);
    EXPECT_EQ(origin.x, 0.0);
    EXPECT_EQ(origin.y, 0.0);
    EXPECT_EQ(min.x, -1.0);  // the box holds every entry
}

TEST(PavingContour, HalfCircleArcData)
{
    // A semicircle on the bottom side of a 4 x 2 rectangle, bulging down.
    const double halfTurn = Pi;
    ContourList list = ListOf(Polygon({{{0, 0}, {4, 0}, {4, 2}, {0, 2}}}, {{1, 2, halfTurn}}));
    EXPECT_DOUBLE_EQ(list[0].radius, 2.0);
    EXPECT_DOUBLE_EQ(list[0].centreX, 2.0);
    EXPECT_DOUBLE_EQ(list[0].centreY, 0.0);
    EXPECT_EQ(list[0].arcEndX, 4.0);
    API_Coord min, max, origin;
    ContourBoundsAndOrigin(list, 5, min, max, origin);
    EXPECT_NEAR(min.y, -2.0, 1e-12);
    EXPECT_NEAR(max.y, 2.0, 1e-12);
}

TEST(PavingContour, AxisCrossingsOfSweeps)
{
    const double deg = Pi / 180.0;
    struct Case {
        double from, to;
        std::vector<int> passed;
    } cases[] = {
        {80, 100, {1}},                                // up only
        {350, 10, {0}},                                // right only
        {50, 40, {0, 1, 2, 3}},                        // same quadrant, all the way round
        {10, 40, {}},           {100, 10, {2, 3, 0}},  // quadrant 1 to 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArcAxisCrossings(c.from * deg, c.to * deg), c.passed) << c.from << " -> " << c.to;
}

TEST(PavingContour, AnInwardArcWidensTheBoxOnlyWhereItReaches)
{
    // A clockwise 4 x 4 square whose top side is a half circle bulging into it
    // (down to y = 2): the box stays the square, on every side.
    const double inward = Pi;  // counter-clockwise about (2, 4) from (0, 4) to (4, 4): bulging down
    ContourList list = ListOf(Polygon({{{0, 0}, {0, 4}, {4, 4}, {4, 0}}}, {{2, 3, inward}}));
    ASSERT_TRUE(IsContourClockwise(list));
    API_Coord min, max, origin;
    ContourBoundsAndOrigin(list, 5, min, max, origin);
    EXPECT_NEAR(min.x, 0.0, 1e-12);
    EXPECT_NEAR(min.y, 0.0, 1e-12);
    EXPECT_NEAR(max.x, 4.0, 1e-12);
    EXPECT_NEAR(max.y, 4.0, 1e-12);
}

TEST(PavingContour, PolylineAreaCountsArcsByTheirBulge)
{
    // Clockwise 4 x 2 rectangle, bottom side a half circle bulging out (down).
    ContourList outward = ListOf(Polygon({{{0, 0}, {0, 2}, {4, 2}, {4, 0}}}, {{4, 5, -Pi}}));
    ASSERT_TRUE(IsContourClockwise(outward));
    EXPECT_NEAR(PolylineContourArea(outward, 5), 8.0 + Pi * 2.0, 1e-9);
    // Counter-clockwise with the same side bulging in (up).
    ContourList inward = ListOf(Polygon({{{0, 0}, {4, 0}, {4, 2}, {0, 2}}}, {{1, 2, -Pi}}));
    ASSERT_FALSE(IsContourClockwise(inward));
    EXPECT_NEAR(PolylineContourArea(inward, 5), 8.0 - Pi * 2.0, 1e-9);
}

TEST(PavingContour, HolesInsideAndOutside)
{
    ContourList outer = ListOf(Polygon({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}));
    struct Case {
        const char* what;
        std::vector<API_Coord> hole;
        bool inside;
    } cases[] = {
        {"wholly inside", {{2, 2}, {4, 2}, {4, 4}, {2, 4}}, true},
        {"wholly outside", {{12, 2}, {14, 2}, {14, 4}, {12, 4}}, false},
        {"crossing the outline", {{8, 2}, {12, 2}, {12, 4}, {8, 4}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHoleInside(ListOf(Polygon({c.hole})), outer), c.inside) << c.what;
    // Inside the bulge of an arc side only: the arc's points count.
    ContourList bulged = ListOf(Polygon({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {{2, 3, Pi}}));
    EXPECT_TRUE(IsHoleInside(ListOf(Polygon({{{10.5, 4.5}, {11, 4.5}, {11, 5.5}, {10.5, 5.5}}})), bulged));
}

TEST(PavingContour, RotationTurnsVerticesAndArcsAboutTheCentre)
{
    ContourList list = ListOf(Polygon({{{0, 0}, {2, 0}, {2, 1}, {0, 1}}}, {{2, 3, Pi}}));
    RotateContour(list, Pi / 2.0, API_Coord{0, 0});
    EXPECT_NEAR(list[1].x, 0.0, 1e-12);
    EXPECT_NEAR(list[1].y, 2.0, 1e-12);
    EXPECT_NEAR(list[1].centreX, -0.5, 1e-12);  // (2, 0.5) turned
    EXPECT_NEAR(list[1].centreY, 2.0, 1e-12);
    EXPECT_NEAR(list[1].arcEndX, list[2].x, 1e-12);
    EXPECT_NEAR(list[1].arcEndY, list[2].y, 1e-12);
}

TEST(PavingStartPoint, ModulesOfEachPattern)
{
    const API_Coord position{10, 20};
    struct Case {
        const char* what;
        PavingPattern pattern;
        API_Coord click;
        API_Coord expected;  // the new origin, from (0, 0)
    } cases[] = {
        // Type 3, 0.6 modules, a click 1.0 right and 0.5 up: 0.2 left and 0.1 down.
        {"square module", {3, 0.6, 0.6, 0, 0, 1, 0, {}}, {11.0, 20.5}, {-0.2, -0.1}},
        // Type 1 inside the first module moves by 2 L - u.
        {"stagger, first module", {1, 0.6, 0.3, 0, 0, 2, 0, {}}, {10.2, 20.1}, {-1.0, -(2 * 0.3 * 2 - 0.1)}},
        // Type 7 with widths 0.3 and 0.2, cycle 0.5: D = (2 * 1 + 1) mod 2 = 1.
        {"width combination", {7, 0.6, 0, 0, 0.2, 2, 2, {0.3, 0.2}}, {11.0, 20.1}, {-0.2, -0.4}},
        // D = 0 shifts u by (brk - 1) stagger distances first.
        {"width combination, shifted row", {7, 0.6, 0, 0, 0.2, 2, 1, {0.5}}, {11.0, 20.1}, {-0.6, -0.4}},
        {"another type", {9, 0.6, 0.6, 0, 0, 1, 0, {}}, {11.0, 20.5}, {0, 0}},
    };
    for (const Case& c : cases) {
        API_Coord origin{0, 0};
        ASSERT_TRUE(ShiftStartPoint(c.pattern, position, origin, c.click)) << c.what;
        EXPECT_NEAR(origin.x, c.expected.x, 1e-9) << c.what;
        EXPECT_NEAR(origin.y, c.expected.y, 1e-9) << c.what;
    }
}

TEST(PavingStartPoint, ZeroDivisorsLeaveTheOriginUnchanged)
{
    const PavingPattern refused[] = {
        {3, 0, 0.6, 0, 0, 1, 0, {}},                                      // zero module length
        {1, 0.6, 0.6, 0, 0, 0, 0, {}},                                    // a stagger count below 1
        {7, 0.6, 0, 0, 0.2, 0, 1, {0.3}}, {7, 0.6, 0, 0, 0.2, 2, 0, {}},  // no widths: an empty cycle
        {2, 0.6, 0, 0, 0, 1, 0, {}},                                      // zero width module
    };
    for (const PavingPattern& p : refused) {
        API_Coord origin{0.25, 0.5};
        EXPECT_FALSE(ShiftStartPoint(p, API_Coord{0, 0}, origin, API_Coord{1, 1})) << p.type;
        EXPECT_EQ(origin.x, 0.25);
        EXPECT_EQ(origin.y, 0.5);
    }
}

TEST(PavingStartPoint, AnchorsAndRotatedClicks)
{
    API_Coord origin{0, 0};
    ShiftForAnchor(AnchorTopRight, 0.003, origin);
    EXPECT_DOUBLE_EQ(origin.x, 0.003);
    EXPECT_DOUBLE_EQ(origin.y, 0.003);
    origin = {0, 0};
    ShiftForAnchor(AnchorBottomLeft, 0.003, origin);
    EXPECT_EQ(origin.x, 0.0);
    const API_Coord turned = ClickInObjectFrame(API_Coord{1, 2}, API_Coord{1, 1}, Pi / 2.0);
    EXPECT_NEAR(turned.x, 2.0, 1e-12);
    EXPECT_NEAR(turned.y, 1.0, 1e-12);
}

// Keels on the polygon in plan coordinates, for a direction picked from s to e.
int Keels(const SourcePolygon& polygon, double spacing, API_Coord s, API_Coord e)
{
    ContourList list = ListOf(polygon);
    API_Coord min, max, origin;
    ContourBoundsAndOrigin(list, Int32(list.GetSize()), min, max, origin);
    TranslateContour(list, origin);
    min.x += origin.x, min.y += origin.y, max.x += origin.x, max.y += origin.y;
    return CountKeelPieces(list, min, max, spacing, AngleOfPoints(s, e, false));
}

TEST(FloorKeelLayout, PiecesOnRectanglesNotchesAndHoles)
{
    const SourcePolygon rect = Polygon({{{0, 0}, {4, 0}, {4, 3}, {0, 3}}});
    struct Case {
        const char* what;
        SourcePolygon polygon;
        double spacing;
        API_Coord s, e;
        int pieces;
    } cases[] = {
        {"horizontal: 3 / 0.4 = 7.5 lines", rect, 0.4, {0, 0}, {1, 0}, 7},
        {"picked right to left", rect, 0.4, {1, 0}, {0, 0}, 7},
        // The tenth line lies on the right side and meets the top and bottom at their ends only.
        {"vertical: the last line on the edge", rect, 0.4, {0, 0}, {0, 1}, 9},
        // y = 3 crosses the notch's sides: four crossings, two pieces.
        {"a notch", Polygon({{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}}), 1.0, {0, 0}, {1, 0}, 4},
        {"a hole: two pieces a line across it",
         Polygon({{{0, 0}, {6, 0}, {6, 4}, {0, 4}}, {{2, 1}, {4, 1}, {4, 3}, {2, 3}}}),
         1.0,
         {0, 0},
         {1, 0},
         4},
        // 45 degrees: the extent across is 3.5 sqrt 2, nine lines from the corner (4, 0).
        {"oblique", rect, 0.5, {0, 0}, {1, 1}, 9},
        // A half-circle side: the vertical lines meet the arc within its sweep.
        {"an arc side", Polygon({{{0, 0}, {4, 0}, {4, 2}, {0, 2}}}, {{1, 2, Pi}}), 1.0, {0, 0}, {0, 1}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Keels(c.polygon, c.spacing, c.s, c.e), c.pieces) << c.what;
    EXPECT_EQ(KeelDirection(API_Coord{1, 0}, API_Coord{0, 0}), 0.0);
    EXPECT_EQ(KeelDirection(API_Coord{0, 0}, API_Coord{1, 0}), 0.0);
    EXPECT_NEAR(KeelDirection(API_Coord{1, 1}, API_Coord{0, 0}), Pi / 4.0, 1e-12);
}

TEST(FloorKeelLayout, CrossingsCloserThanACentimetreAreNoPiece)
{
    // A sliver 0.005 wide: every line crosses it twice, too close for a piece.
    EXPECT_EQ(Keels(Polygon({{{0, 0}, {0.005, 0}, {0.005, 3}, {0, 3}}}), 0.4, {0, 0}, {1, 0}), 0);
}

TEST(WaveLinePathParams, ClosedAndOpenPaths)
{
    const WaveLineParamValues closed = BuildWaveLineParams({{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}}, {});
    EXPECT_EQ(closed.numbersOfPoint, 4.0);
    EXPECT_EQ(closed.closed, 1.0);
    EXPECT_EQ(closed.x, (std::vector<double>{0, 0, 4, 4, 0, 0}));
    EXPECT_EQ(closed.y, (std::vector<double>{0, 0, 0, 3, 3, 0}));
    EXPECT_EQ(closed.startVect, (std::vector<double>{0, 0, 0}));

    const WaveLineParamValues open = BuildWaveLineParams({{0, 0}, {2, 0}, {2, 1}}, {{1, 2, 0.5}, {3, 4, 0.2}});
    EXPECT_EQ(open.numbersOfPoint, 2.0);
    EXPECT_EQ(open.closed, 0.0);
    EXPECT_EQ(open.x, (std::vector<double>{0, 0, 2, 2, 2}));
    EXPECT_EQ(open.y, (std::vector<double>{0, 0, 0, 1, 0}));
    EXPECT_EQ(open.startVect, (std::vector<double>{-0.1, 0, 0}));
    EXPECT_EQ(open.endVect, (std::vector<double>{0, 0.1, 0}));
    // The arc from point 1 is kept; one starting at the last point has no edge.
    EXPECT_EQ(open.angle, (std::vector<double>{0, 0.5, 0, 0}));
}

ContourParamValues ParamsOf(const SourcePolygon& polygon)
{
    ContourList list = ListOf(polygon);
    API_Coord min, max, origin;
    ContourBoundsAndOrigin(list, Int32(list.GetSize()), min, max, origin);
    return BuildContourParams(list, OuterContourFromPolygon(polygon), Int32(list.GetSize()), min, max, 12.0, origin);
}

TEST(PavingContourParams, RectangleHoleAndArcOrder)
{
    const ContourParamValues rect = ParamsOf(Polygon({{{1, 1}, {5, 1}, {5, 4}, {1, 4}}}));
    EXPECT_EQ(rect.totalPoint, 5.0);
    EXPECT_EQ(rect.hole, (std::vector<double>(5, 0.0)));
    EXPECT_EQ(rect.angle, (std::vector<double>(5, 0.0)));
    EXPECT_EQ(rect.radius, (std::vector<double>(5, 0.0)));
    EXPECT_EQ(rect.backlineNum, 5.0);
    EXPECT_EQ(rect.polyCoords[0], 0.0);
    EXPECT_EQ(rect.polyCoords[1], 0.0);
    EXPECT_EQ(rect.edge, (std::vector<double>{0, 0, 4, 3}));
    EXPECT_EQ(rect.area, 12.0);

    const ContourParamValues holed = ParamsOf(Polygon({{{0, 0}, {8, 0}, {8, 6}, {0, 6}}, {{2, 2}, {3, 2}, {3, 3}, {2, 3}}}));
    EXPECT_EQ(holed.hole[4], 1.0);
    EXPECT_EQ(holed.hole[9], 0.0);
    EXPECT_EQ(holed.backPolyCoords.size(), 20u);

    // Counter-clockwise with an arc on the bottom side: written clockwise, the
    // arc's centre on (4, 0), which starts that side in the new order, and its
    // angle's sign turned.
    const ContourParamValues ccw = ParamsOf(Polygon({{{0, 0}, {4, 0}, {4, 2}, {0, 2}}}, {{1, 2, -Pi / 2.0}}));
    ASSERT_EQ(ccw.backlineNum, 5.0);
    EXPECT_DOUBLE_EQ(ccw.backPolyCoords[12], 4.0);
    EXPECT_DOUBLE_EQ(ccw.backPolyCoords[13], 0.0);
    EXPECT_DOUBLE_EQ(ccw.backPolyCoords[14], 2.0);  // the quarter circle's centre (2, -2)
    EXPECT_DOUBLE_EQ(ccw.backPolyCoords[15], -2.0);
    EXPECT_NEAR(ccw.backAngle[3], Pi / 2.0, 1e-12);
    for (std::size_t i = 0; i < 5; ++i)
        if (i != 3) {
            EXPECT_EQ(ccw.backAngle[i], 0.0) << i;
        }
    // Read back, the stored lists are what was written.
    const ContourList full = StoredFullList(ccw);
    ASSERT_EQ(full.GetSize(), 5u);
    EXPECT_DOUBLE_EQ(full[0].arcAngle, -Pi / 2.0);
    EXPECT_EQ(StoredOuterList(ccw).GetSize(), 5u);
}

TEST(PavingContourParams, StoredCountsAreBoundedByTheArrays)
{
    ContourParamValues values;
    values.totalPoint = 1e12;
    values.polyCoords = {1, 2, 0, 0, 3, 4, 0, 0};
    values.backlineNum = -3;
    EXPECT_EQ(StoredFullList(values).GetSize(), 2u);
    EXPECT_EQ(StoredOuterList(values).GetSize(), 0u);
}

}  // namespace
