// The pure layouts of the mineral-wool ceiling: the laying start, the
// contour records read back from the object, and the explode's keels and
// panel cells.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "ceiling_mineral/KMBExplodeLayout.hpp"
#include "ceiling_mineral/KMBLayingStart.hpp"
#include "geometry/Pi.hpp"

namespace {

TEST(KMBLayingStart, OneGridLinePassesThroughTheClick)
{
    struct Case {
        const char* name;
        double click, anchor, defaultMin, pitch, lgMin, mMin;
    };
    const Case cases[] = {
        {"click inside", 1.2, 0, 0, 0.5, -0.3, 0.3},
        {"click left of the outline: more than one pitch", -0.4, 0, 0, 0.5, -0.9, 0.9},
        {"click on the minimum: one pitch before", 0.0, 0, 0, 0.5, -0.5, 0.5},
        {"exact multiple counts as exact", 1.5, 0, 0, 0.3, -0.3, 0.3},
        {"anchor and minimum taken off", 11.2, 10, -1.0, 0.6, -1.2, 0.2},
    };
    for (const Case& c : cases) {
        const KMBGridStart start = KMBLayingStart(c.click, c.anchor, c.defaultMin, c.pitch);
        EXPECT_NEAR(start.lgMin, c.lgMin, 1e-9) << c.name;
        EXPECT_NEAR(start.mMin, c.mMin, 1e-9) << c.name;
        const double k = (c.click - c.anchor - start.lgMin) / c.pitch;
        EXPECT_NEAR(k, std::round(k), 1e-9) << c.name;
    }
}

// The contour parameters of a rectangle from (0, 0) to (w, h) at the position, with optional holes.
KMBContourParams Rectangle(double w, double h, API_Coord position = {0, 0})
{
    KMBContourParams p;
    p.position = position;
    p.point = {0, 0, w, 0, w, h, 0, h, 0, 0};
    p.totalPoint = 4;
    return p;
}

TEST(KMBContourRecords, RecordsCloseEachContourAndCarryTheirArcs)
{
    KMBContourParams params = Rectangle(6, 4, {1, 1});
    KMBContourRecords plain = BuildKMBContourRecords(params);
    ASSERT_EQ(plain.records.size(), 5u);
    EXPECT_EQ(plain.closings, std::vector<Int32>{5});
    EXPECT_EQ(plain.records[4].closing, 1.0);
    EXPECT_EQ(plain.records[4].x, 1.0);
    EXPECT_EQ(plain.records[4].endX, 0.0);
    EXPECT_EQ(plain.records[1].endY, 5.0);

    // A hole: the outline's closing record leads to it; an arc on edge 2.
    params.holePoint = {2, 2, 3, 2, 3, 3, 2, 3, 2, 2};
    params.holeP = {1, 5};
    params.pends = 1;
    params.polyAngle = {Pi};
    params.arcP = {2};
    params.totalArcp = 1;
    KMBContourRecords holed = BuildKMBContourRecords(params);
    ASSERT_EQ(holed.records.size(), 10u);
    EXPECT_EQ(holed.closings, (std::vector<Int32>{5, 10}));
    EXPECT_EQ(holed.records[4].endX, 3.0);
    EXPECT_EQ(holed.records[4].endY, 3.0);
    EXPECT_NEAR(holed.records[1].centreX, 7.0, 1e-9);
    EXPECT_NEAR(holed.records[1].centreY, 3.0, 1e-9);
    EXPECT_NEAR(holed.records[1].radius, 2.0, 1e-9);
    EXPECT_EQ(holed.records[0].radius, 0.0);

    // The hole runs the same way as the outline: the polygon turns it.
    const KMBOutline outline = MakeOutline(holed);
    ASSERT_EQ(outline.contours.size(), 2u);
    EXPECT_TRUE(IsCounterClockwise(outline.contours[0]));
    EXPECT_FALSE(IsCounterClockwise(outline.contours[1]));
    EXPECT_NEAR(outline.sweeps[0][1], Pi, 1e-12);
}

TEST(KMBContourRecords, CountsPastTheArraysAreClamped)
{
    KMBContourParams params = Rectangle(6, 4);
    params.totalPoint = 40;     // more than "point" holds
    params.pends = 3;           // no hole ends stored
    params.arcP = {99, 0, -3};  // no such records
    params.polyAngle = {1, 1, 1};
    params.totalArcp = 3;
    const KMBContourRecords records = BuildKMBContourRecords(params);
    EXPECT_EQ(records.records.size(), 6u);  // the five stored pairs, then the missing row read as the position
    EXPECT_EQ(records.closings, std::vector<Int32>{6});
    EXPECT_TRUE(records.arcs.empty());
}

// The outline's box bounds the explode's estimate: a shallow arc adds its
// sagitta, not its circle; an arc past half a turn adds its circle.
TEST(KMBContourRecords, TheBoxHoldsTheArcsAndNoMore)
{
    KMBContourParams params = Rectangle(10, 4);
    params.polyAngle = {0.001};
    params.arcP = {1};  // the edge along y = 0, bowed
    params.totalArcp = 1;
    API_Coord min, max;
    ASSERT_TRUE(KMBRecordsBox(BuildKMBContourRecords(params), min, max));
    // Grown by the sagitta (about chord x angle / 8) every way.
    const double sagitta = 10.0 * 0.001 / 8.0;
    EXPECT_NEAR(min.x, -sagitta, 1e-6);
    EXPECT_NEAR(max.x, 10.0 + sagitta, 1e-6);
    EXPECT_NEAR(min.y, -sagitta, 1e-6);
    EXPECT_NEAR(max.y, 4.0, 1e-9);

    params.polyAngle = {1.5 * Pi};
    ASSERT_TRUE(KMBRecordsBox(BuildKMBContourRecords(params), min, max));
    const double radius = 5.0 / std::sin(0.75 * Pi);
    EXPECT_LE(min.y, -radius - std::sqrt(radius * radius - 25.0) + 1e-9);
    EXPECT_LT(max.x - min.x, 2.0 * radius + 1e-9);
    EXPECT_FALSE(KMBRecordsBox(KMBContourRecords(), min, max));
}

KMBExplodeValues Explodable(double w, double h)
{
    KMBExplodeValues v;
    v.xLgMax = w;
    v.yLgMax = h;
    v.xGap = v.yGap = 0.5;
    v.typeLG = 1;
    v.ddType = 0;
    v.lgGap = 1.0;
    v.djGap = 0.7;
    v.dgL = 0.8;
    v.lgH = 0.05;
    v.czlgType = 0;
    v.czlgType1 = 1;
    return v;
}

std::map<std::string, std::vector<const KMBPlacement*>> ByPart(const std::vector<KMBPlacement>& placements)
{
    std::map<std::string, std::vector<const KMBPlacement*>> parts;
    for (const KMBPlacement& p : placements)
        parts[p.part.ToCStr().Get()].push_back(&p);
    return parts;
}

double Real(const KMBPlacement& p, const char* name)
{
    for (const auto& entry : p.reals)
        if (std::string(entry.first) == name)
            return entry.second;
    ADD_FAILURE() << "no " << name;
    return NAN;
}

TEST(KMBExplodeKeels, RectangleWithCarryingKeelsAlongY)
{
    const KMBExplodeValues v = Explodable(3, 2);
    std::vector<KMBPlacement> placed;
    LayKMBKeels(BuildKMBContourRecords(Rectangle(3, 2)), v, placed);
    auto parts = ByPart(placed);

    ASSERT_EQ(parts[KMBExplodePart::OuterSideKeel].size(), 1u);
    EXPECT_EQ(Real(*parts[KMBExplodePart::OuterSideKeel][0], "numbersofpoint"), 4.0);
    EXPECT_EQ(parts[KMBExplodePart::OuterSideKeel][0]->arrays[0].second, (std::vector<double>{0, 0, 3, 3, 0, 0}));

    // Carrying lines x = 0.2, 1.2, 2.2 and 2.8 (3.2 meets nothing), each from y = 0 to 2.
    const auto& keels = parts[KMBExplodePart::CarryingKeel];
    ASSERT_EQ(keels.size(), 4u);
    const double xs[] = {0.2, 1.2, 2.2, 2.8};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(keels[i]->pos.x, xs[i], 1e-9);
        EXPECT_NEAR(keels[i]->pos.y, 0.0, 1e-9);
        EXPECT_NEAR(Real(*keels[i], "length"), 2.0, 1e-9);
        EXPECT_NEAR(keels[i]->level, 0.05, 1e-12);
    }
    // On x = 0.2: hangers at 0.2 and 1.8 ("bol" 0), then 0.9 ("bol" 1) and 1.6 ("bol" 0).
    const auto& hangers = parts[KMBExplodePart::Hanger];
    ASSERT_EQ(hangers.size(), 16u);
    const double hy[] = {0.2, 1.8, 0.9, 1.6};
    const double bol[] = {0, 0, 1, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(hangers[i]->pos.y, hy[i], 1e-9);
        EXPECT_EQ(Real(*hangers[i], "bol"), bol[i]);
    }
    EXPECT_NEAR(hangers[0]->level, 0.05 + 0.04424, 1e-12);  // hanger type 1: U profile 2
    // DT hangers at y = 0.5, 1.0, 1.5 and 2.0 on each line.
    const auto& dt = parts[KMBExplodePart::DTHanger];
    ASSERT_EQ(dt.size(), 16u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(dt[i]->pos.y, 0.5 * double(i + 1), 1e-9);

    // Minor lines x = 0.5 .. 3.0 (3.0 runs along the edge); four pieces of 0.5 each, no piece of length 0.
    const auto& minors = parts[KMBExplodePart::MinorKeel];
    ASSERT_EQ(minors.size(), 6u * 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(minors[i]->pos.y, 0.5 * double(i), 1e-9);
        EXPECT_NEAR(Real(*minors[i], "x_2"), 0.5, 1e-9);
    }
    // Main lines y = 0.5, 1.0, 1.5 and 2.0 (along the edge), one keel of 3 from x = 0, turned to +x.
    const auto& mains = parts[KMBExplodePart::MainKeel];
    ASSERT_EQ(mains.size(), 4u);
    EXPECT_NEAR(mains[3]->pos.y, 2.0, 1e-9);
    EXPECT_NEAR(Real(*mains[0], "x_2"), 3.0, 1e-9);
    EXPECT_NEAR(mains[0]->angle, -Pi / 2, 1e-12);
}

TEST(KMBExplodeKeels, KeelLinesOnTheOutlineBelongToTheCeilingOnEverySide)
{
    // A 4 x 3 m ceiling whose grid, shifted by one module, puts keel lines on
    // x = 0 and 4 and on y = 0 and 3.
    struct Case {
        const char* name;
        double typeLG;
        const char* acrossX;  // the part laid on the lines x = const
        const char* acrossY;  // the part laid on the lines y = const
    };
    const Case cases[] = {
        {"carrying keels along y: minor keels on x, main keels on y", 1, KMBExplodePart::MinorKeel, KMBExplodePart::MainKeel},
        {"carrying keels along x: main keels on x, minor keels on y", 0, KMBExplodePart::MainKeel, KMBExplodePart::MinorKeel},
    };
    for (const Case& c : cases) {
        KMBExplodeValues v = Explodable(4, 3);
        v.typeLG = c.typeLG;
        v.mMinX = v.mMinY = 0.5;
        std::vector<KMBPlacement> placed;
        LayKMBKeels(BuildKMBContourRecords(Rectangle(4, 3)), v, placed);
        auto parts = ByPart(placed);
        std::set<double> xs, ys;
        for (const KMBPlacement* p : parts[c.acrossX])
            xs.insert(std::round(p->pos.x * 1e6) / 1e6);
        for (const KMBPlacement* p : parts[c.acrossY])
            ys.insert(std::round(p->pos.y * 1e6) / 1e6);
        for (double edge : {0.0, 4.0})
            EXPECT_EQ(xs.count(edge), 1u) << c.name << ": x = " << edge;
        for (double edge : {0.0, 3.0})
            EXPECT_EQ(ys.count(edge), 1u) << c.name << ": y = " << edge;
        EXPECT_EQ(xs.size(), 9u) << c.name;
        EXPECT_EQ(ys.size(), 7u) << c.name;
    }
}

TEST(KMBExplodeKeels, ShortRunsGetNoKeels)
{
    struct Case {
        const char* name;
        double w, h, djGap;
        std::size_t carrying, hangers;
    };
    const Case cases[] = {
        {"carrying run of 0.3 gets nothing", 1.0, 0.3, 0.7, 0, 0},
        {"len - 0.4 below the spacing: two end hangers each", 0.5, 1.0, 0.7, 2, 4},
    };
    for (const Case& c : cases) {
        KMBExplodeValues v = Explodable(c.w, c.h);
        v.djGap = c.djGap;
        std::vector<KMBPlacement> placed;
        LayKMBKeels(BuildKMBContourRecords(Rectangle(c.w, c.h)), v, placed);
        auto parts = ByPart(placed);
        EXPECT_EQ(parts[KMBExplodePart::CarryingKeel].size(), c.carrying) << c.name;
        EXPECT_EQ(parts[KMBExplodePart::Hanger].size(), c.hangers) << c.name;
    }
}

TEST(KMBExplodeKeels, WithoutCarryingKeelsOnlyDTHangers)
{
    KMBExplodeValues v = Explodable(3, 2);
    v.ddType = 1;
    std::vector<KMBPlacement> placed;
    LayKMBKeels(BuildKMBContourRecords(Rectangle(3, 2)), v, placed);
    auto parts = ByPart(placed);
    EXPECT_TRUE(parts[KMBExplodePart::CarryingKeel].empty());
    EXPECT_TRUE(parts[KMBExplodePart::Hanger].empty());
    // Lines x = 0.2, 1.2, 2.2 and 3.2, no line at max - 0.2.
    ASSERT_EQ(parts[KMBExplodePart::DTHanger].size(), 12u);
    EXPECT_EQ(Real(*parts[KMBExplodePart::DTHanger][0], "type_dt"), 4.0);
    EXPECT_NEAR(parts[KMBExplodePart::DTHanger][0]->level, 0.05 + 0.0085, 1e-12);
}

TEST(KMBExplodeKeels, PassThroughVertexKeepsKeelsInsideTheOutline)
{
    // Main keel lines y = 0.5, 1.0, 1.5 and 2.0 ("type_LG" 1, 0.5 m panels).
    // Each line's crossings, sorted along x, are taken in pairs; a line
    // through a vertex finds it once for each of the vertex's two edges.
    struct MainRun {
        double x, y, length;
    };
    struct Case {
        const char* name;
        KMBContourParams outline;
        double minX, maxX;
        std::vector<MainRun> mains;
    };
    KMBContourParams diamond;
    diamond.point = {0, 0, 1, 1, 0, 2, -1, 1, 0, 0};
    diamond.totalPoint = 4;
    KMBContourParams holed = Rectangle(4, 2);
    holed.holePoint = {1, 1, 2, 0.6, 3, 1, 2, 1.4, 1, 1};
    holed.holeP = {1, 5};
    holed.pends = 1;
    const Case cases[] = {
        // y = 1 crosses at -1, -1, 1, 1 and y = 2 at 0, 0: pairs of no length, no keel.
        {"a diamond: the lines through its side vertices and its top get no keel",
         diamond,
         -1,
         1,
         {{-0.5, 0.5, 1.0}, {-0.5, 1.5, 1.0}}},
        // y = 1 crosses at 0, 1, 1, 3, 3, 4: the pairs 0-1 and 3-4 are laid,
        // the pair 1-3 lies in the hole and is not.
        {"a diamond hole whose side vertices lie on a line: no keel across the hole",
         holed,
         0,
         4,
         {{0.0, 0.5, 4.0}, {0.0, 1.0, 1.0}, {3.0, 1.0, 1.0}, {0.0, 1.5, 4.0}, {0.0, 2.0, 4.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KMBExplodeValues v = Explodable(c.maxX, 2);
        v.defaultMinX = c.minX;
        v.ddType = 1;
        std::vector<KMBPlacement> placed;
        LayKMBKeels(BuildKMBContourRecords(c.outline), v, placed);
        const auto mains = ByPart(placed)[KMBExplodePart::MainKeel];
        ASSERT_EQ(mains.size(), c.mains.size());
        for (std::size_t i = 0; i < mains.size(); ++i) {
            EXPECT_NEAR(mains[i]->pos.x, c.mains[i].x, 1e-9) << i;
            EXPECT_NEAR(mains[i]->pos.y, c.mains[i].y, 1e-9) << i;
            EXPECT_NEAR(Real(*mains[i], "x_2"), c.mains[i].length, 1e-9) << i;
        }
    }
}

TEST(KMBPanelCells, GridBeyondSixtyModulesIsLaidWhole)
{
    // 40 x 1 m at 0.6 m: columns 0 .. 67, rows 0 .. 2; cells past the stored 60 x 60 are plain panels.
    KMBExplodeValues v = Explodable(40, 1);
    v.xGap = v.yGap = 0.6;
    v.panelColumns = v.panelRows = 60;
    v.typePanel.assign(3600, 1.0);
    v.typePanel[1 * 60 + 0] = 2;  // column 1, row 0: a lamp
    v.typePanel[2 * 60 + 0] = 5;  // nothing
    v.typePanel[3 * 60 + 0] = 6;  // the first custom panel
    v.typePanel[4 * 60 + 0] = 7;  // past the custom names: nothing
    v.typePanel[5 * 60 + 0] = -2;
    v.customNames = {GS::UniString("我的面板")};
    const std::vector<KMBPanelCell> cells = KMBPanelCells(v);
    ASSERT_EQ(cells.size(), 68u * 3u);
    EXPECT_EQ(cells[1].part, GS::UniString(KMBExplodePart::Lamp));
    EXPECT_TRUE(cells[2].part.IsEmpty());
    EXPECT_EQ(cells[3].part, GS::UniString("我的面板"));
    EXPECT_EQ(cells[3].kind, 6);
    EXPECT_TRUE(cells[4].part.IsEmpty());
    EXPECT_TRUE(cells[5].part.IsEmpty());
    EXPECT_EQ(cells[67].part, GS::UniString(KMBExplodePart::Panel));
    EXPECT_NEAR(cells[67].x, 67 * 0.6 + 0.004, 1e-9);
    EXPECT_NEAR(cells[68].y, 0.6 + 0.004, 1e-9);  // the second row starts
}

TEST(KMBExplodeValues, ZeroOrNegativeSpacingsAreRefused)
{
    double KMBExplodeValues::*const fields[] = {&KMBExplodeValues::xGap, &KMBExplodeValues::yGap, &KMBExplodeValues::lgGap,
                                                &KMBExplodeValues::djGap};
    EXPECT_EQ(CheckKMBExplodeValues(Explodable(3, 2)), "");
    for (auto field : fields)
        for (double bad : {0.0, -0.5, double(NAN)}) {
            KMBExplodeValues v = Explodable(3, 2);
            v.*field = bad;
            EXPECT_NE(CheckKMBExplodeValues(v), "");
        }
}

}  // namespace
