// Wall building from drawing lines: pairs, gaps, merging across openings,
// corners and the brick and concrete pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "rebuild/KdTree.hpp"
#include "rebuild/WallBuilding.hpp"
#include "rebuild/detail/SegmentCells.hpp"

namespace {

using Segment = std::vector<double>;

GS::Array<lines> Lines(const std::vector<Segment>& segments)
{
    GS::Array<lines> out;
    for (const Segment& s : segments)
        out.Push(MakeDrawingLine({s[0], s[1]}, {s[2], s[3]}));
    return out;
}

ColumnPolyinfo Box(double x0, double y0, double x1, double y1)
{
    ColumnPolyinfo o;
    o.points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return o;
}

// A 7 m straight wall 0.2 thick along y = 0 .. 0.2 with a 0.9 gap from x = 3 to 3.9.
std::vector<Segment> WallWithGap()
{
    return {{0, 0, 3, 0},   {0, 0.2, 3, 0.2}, {3.9, 0, 7, 0},     {3.9, 0.2, 7, 0.2},
            {0, 0, 0, 0.2}, {3, 0, 3, 0.2},   {3.9, 0, 3.9, 0.2}, {7, 0, 7, 0.2}};
}

WinDoorInfo Door(double x, double y, double width)
{
    WinDoorInfo d;
    d.code = d.text = "M";
    d.position = {x, y};
    d.secondPoint = {x, y + 1};
    d.width = width;
    d.height = 2.1;
    return d;
}

TEST(PlanRebuildWalls, WallPiecesBesideADoorBecomeOneWallThroughTheGap)
{
    RebuildSettings settings;
    WallDrawing drawing;
    drawing.wallLines = Lines(WallWithGap());
    drawing.openings.Push(Door(3.45, 0.1, 0.9));
    const WallPlan plan = PlanRebuildWalls(settings, drawing);
    ASSERT_EQ(plan.walls.GetSize(), 1u);
    const RebuildWallPiece& w = plan.walls[0];
    EXPECT_NEAR(std::fabs(w.end.x - w.begin.x), 7.0, 1e-9);
    EXPECT_NEAR(w.begin.y, 0.1, 1e-9);
    EXPECT_NEAR(w.thickness, 0.2, 1e-9);
    EXPECT_FALSE(w.concrete);
    ASSERT_EQ(plan.openings.GetSize(), 1u);
    EXPECT_NEAR(plan.openings[0].position.x, 3.45, 1e-9);
    EXPECT_NEAR(plan.openings[0].width, 0.9, 1e-9);
}

TEST(PlanRebuildWalls, ThicknessPresetsAndLimitFilterPairs)
{
    struct Case {
        const char* rule;
        std::vector<double> presets;
        double max;
        size_t walls;
    };
    const Case cases[] = {
        {"no presets, the maximum holds it", {}, 0.2, 1},
        {"presets without 0.2: no wall", {0.1, 0.15}, 0.3, 0},
        {"over the maximum", {}, 0.19, 0},
    };
    for (const Case& c : cases) {
        RebuildSettings settings;
        settings.wall.listWallThicks = GS::Array<double>(c.presets);
        settings.wall.maxWallthick = c.max;
        WallDrawing drawing;
        drawing.wallLines = Lines({{0, 0, 4, 0}, {0, 0.2, 4, 0.2}});
        EXPECT_EQ(PlanRebuildWalls(settings, drawing).walls.GetSize(), c.walls) << c.rule;
    }
}

TEST(PlanRebuildWalls, PairsThatAreNoWallsAreLeftOut)
{
    RebuildSettings settings;
    settings.wall.listWallThicks.Clear();
    struct Case {
        const char* rule;
        std::vector<Segment> segments;
    };
    const Case cases[] = {
        {"faces differing in length by more than 0.5", {{0, 0, 4, 0}, {0, 0.2, 3.4, 0.2}}},
        {"a line drawn twice is no wall of width 0", {{0, 0, 4, 0}, {0, 0, 4, 0}}},
        {"faces that do not overlap", {{0, 0, 3, 0}, {3.9, 0.2, 7, 0.2}}},
    };
    for (const Case& c : cases) {
        WallDrawing drawing;
        drawing.wallLines = Lines(c.segments);
        EXPECT_EQ(PlanRebuildWalls(settings, drawing).walls.GetSize(), 0u) << c.rule;
    }
}

TEST(MergeWallsAcrossOpenings, NearlyMeetingEndsMoveToACornerWithinTheirReach)
{
    // Two walls 0.2 wide whose mid-line ends lie 0.14 apart: the closing reach is 0.20101.
    struct Case {
        const char* boundary;
        API_Coord aBegin, aEnd, bBegin, bEnd;
        API_Coord aBeginAfter, bBeginAfter;
    };
    const Case cases[] = {
        {"a corner 0.1 from both ends: both move there", {0.1, 0}, {5, 0}, {0, 0.1}, {0, 5}, {0, 0}, {0, 0}},
        {"nearly parallel mid-lines meeting 10 m away: no corner, the ends stay",
         {10, 0},
         {0, 0},
         {10.1, 0.1},
         {20, 0.05},
         {10, 0},
         {10.1, 0.1}},
        {"a corner 0.05 from one end and 0.215 from the other: the ends stay",
         {0.3, 0},
         {5, 0},
         {0.35, 0.19},
         {1.35, 2.09},
         {0.3, 0},
         {0.35, 0.19}},
    };
    for (const Case& c : cases) {
        ParallelLines a{}, b{};
        a.index = b.index = -1;
        a.width = b.width = 0.2;
        a.centreBegin = c.aBegin;
        a.centreEnd = c.aEnd;
        b.centreBegin = c.bBegin;
        b.centreEnd = c.bEnd;
        GS::Array<ParallelLines> pairs{a, b};
        GS::Array<Paralinedoorinfo> openings;
        MergeWallsAcrossOpenings(openings, pairs);
        ASSERT_EQ(pairs.GetSize(), 2u) << c.boundary;
        EXPECT_NEAR(pairs[0].centreBegin.x, c.aBeginAfter.x, 1e-12) << c.boundary;
        EXPECT_NEAR(pairs[0].centreBegin.y, c.aBeginAfter.y, 1e-12) << c.boundary;
        EXPECT_NEAR(pairs[1].centreBegin.x, c.bBeginAfter.x, 1e-12) << c.boundary;
        EXPECT_NEAR(pairs[1].centreBegin.y, c.bBeginAfter.y, 1e-12) << c.boundary;
        EXPECT_NEAR(DistanceBetweenPoints(pairs[0].centreEnd, c.aEnd), 0.0, 1e-12) << c.boundary;
        EXPECT_NEAR(DistanceBetweenPoints(pairs[1].centreEnd, c.bEnd), 0.0, 1e-12) << c.boundary;
        EXPECT_TRUE(pairs[0].rebuildFlag);
    }
}

// The corner pass as a scan of every later wall for each wall in list order,
// each join seeing the ends moved by the joins before it.
void CloseCornersByScan(GS::Array<ParallelLines>& pairs)
{
    const auto end = [](ParallelLines& p, int which) -> API_Coord& { return which == 0 ? p.centreBegin : p.centreEnd; };
    const auto mid = [](const ParallelLines& p) { return MakeDrawingLine(p.centreBegin, p.centreEnd); };
    for (USize a = 0; a < pairs.GetSize(); ++a)
        for (USize b = a + 1; b < pairs.GetSize(); ++b)
            for (int combo = 0; combo < 4; ++combo) {
                ParallelLines& pa = pairs[a];
                ParallelLines& pb = pairs[b];
                const int ea = combo / 2, eb = combo % 2;
                const double d = DistanceBetweenPoints(end(pa, ea), end(pb, eb));
                const double closing = (pa.width + pb.width) / 2.0 + 0.001 + 1e-5;
                API_Coord x{};
                if (!(d > 1e-5 && d < closing) || !IntersectLines(mid(pa), mid(pb), x))
                    continue;
                if (!(DistanceBetweenPoints(x, end(pa, ea)) < closing && DistanceBetweenPoints(x, end(pb, eb)) < closing))
                    continue;
                if (!IsPointOnSegment(x, mid(pa)))
                    end(pa, ea) = x;
                if (!IsPointOnSegment(x, mid(pb)))
                    end(pb, eb) = x;
            }
    for (ParallelLines& p : pairs) {
        p.rebuildFlag = true;
        p.centreMiddle = {(p.centreBegin.x + p.centreEnd.x) / 2.0, (p.centreBegin.y + p.centreEnd.y) / 2.0};
        p.centreDirection = UnitDirection(p.centreBegin, p.centreEnd);
    }
}

bool SameBits(const API_Coord& a, const API_Coord& b) { return std::memcmp(&a, &b, sizeof(API_Coord)) == 0; }

// A face pair of the given width whose mid-line runs from b to e.
void AddFacePair(GS::Array<ParallelLines>& pairs, API_Coord b, API_Coord e, double width)
{
    ParallelLines p{};
    p.index = -1;
    p.width = width;
    p.centreBegin = b;
    p.centreEnd = e;
    pairs.Push(p);
}

// Walls on a grid of rooms whose ends stop short of, reach or pass the
// corners by up to a wall width, some askew, some nearly parallel and in
// rows, a few with ends far away or not finite: the same ends as the scan,
// bit for bit.
TEST(MergeWallsAcrossOpenings, CornersCloseAsAScanOfEveryCoupleClosesThem)
{
    std::mt19937 random(17);
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const double widths[] = {0.1, 0.2, 0.24, 0.3};
    for (int round = 0; round < 4; ++round) {
        GS::Array<ParallelLines> pairs;
        const auto add = [&](API_Coord b, API_Coord e, double width) { AddFacePair(pairs, b, e, width); };
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) {
                const double x = 4.0 * i, y = 3.0 * j;
                const double w = widths[(i + j + round) % 4];
                // In the first round every end stops half a width short of its corner.
                const auto jitter = [&] { return round == 0 ? w / 2 : uniform(-w, w); };
                add({x + jitter(), y + (round == 0 ? 0.0 : jitter() * 0.3)}, {x + 4.0 - jitter(), y + jitter() * 0.3}, w);
                add({x + jitter() * 0.3, y + jitter()}, {x + (round == 0 ? 0.0 : jitter() * 0.3), y + 3.0 - jitter()}, w);
                if ((i * 12 + j) % 7 == round)
                    add({x + 0.5, y + 0.5}, {x + 0.5 + uniform(-0.2, 0.2), y + 2.5}, w);
            }
        const double nan = std::numeric_limits<double>::quiet_NaN();
        add({nan, 0}, {0, 0.1}, 0.2);
        add({1e300, 1e300}, {0.1, 0}, 0.2);
        add({4.0, 3.0}, {4.0, 3.0}, 0.2);
        std::shuffle(pairs.begin(), pairs.end(), random);

        const GS::Array<ParallelLines> given = pairs;
        GS::Array<ParallelLines> expected = pairs;
        CloseCornersByScan(expected);
        GS::Array<Paralinedoorinfo> noOpenings;
        MergeWallsAcrossOpenings(noOpenings, pairs);
        ASSERT_EQ(pairs.GetSize(), expected.GetSize());
        int moved = 0;
        for (USize k = 0; k < pairs.GetSize(); ++k) {
            ASSERT_TRUE(SameBits(pairs[k].centreBegin, expected[k].centreBegin)) << "round " << round << ", wall " << k;
            ASSERT_TRUE(SameBits(pairs[k].centreEnd, expected[k].centreEnd)) << "round " << round << ", wall " << k;
            ASSERT_TRUE(SameBits(pairs[k].centreMiddle, expected[k].centreMiddle)) << "round " << round << ", wall " << k;
            ASSERT_TRUE(SameBits(pairs[k].centreDirection, expected[k].centreDirection)) << "round " << round << ", wall " << k;
            ASSERT_TRUE(pairs[k].rebuildFlag);
        }
        for (USize k = 0; k < pairs.GetSize(); ++k)
            moved +=
                SameBits(pairs[k].centreBegin, given[k].centreBegin) && SameBits(pairs[k].centreEnd, given[k].centreEnd) ? 0 : 1;
        EXPECT_GT(moved, 100) << "round " << round << ": the corners close";
    }
}

// A thick wall's end creeps along a row of thin cross walls, one joint each,
// until it lies far beyond where it started: every later cross wall still
// meets it there, as in the scan.
TEST(MergeWallsAcrossOpenings, AnEndMovedFarFromWhereItStartedStillCloses)
{
    GS::Array<ParallelLines> pairs;
    const auto add = [&](API_Coord b, API_Coord e, double width) { AddFacePair(pairs, b, e, width); };
    constexpr int crossWalls = 8;
    for (int k = 1; k <= crossWalls; ++k) {
        const double side = k % 2 == 0 ? -1.0 : 1.0;
        add({0.2 * k, 0.1 * side}, {0.2 * k, 5.0 * side}, 0.02);
    }
    add({-10.0, 0.0}, {0.0, 0.0}, 0.5);

    GS::Array<ParallelLines> expected = pairs;
    CloseCornersByScan(expected);
    GS::Array<Paralinedoorinfo> noOpenings;
    MergeWallsAcrossOpenings(noOpenings, pairs);
    ASSERT_EQ(pairs.GetSize(), expected.GetSize());
    for (USize k = 0; k < pairs.GetSize(); ++k) {
        EXPECT_TRUE(SameBits(pairs[k].centreBegin, expected[k].centreBegin)) << "wall " << k;
        EXPECT_TRUE(SameBits(pairs[k].centreEnd, expected[k].centreEnd)) << "wall " << k;
    }
    EXPECT_NEAR(pairs.GetLast().centreEnd.x, 0.2 * crossWalls, 1e-9);
    EXPECT_NEAR(pairs.GetLast().centreEnd.y, 0.0, 1e-9);
}

// An outline whose boundary crosses y = 0 only along an edge nearly parallel to it.
ColumnPolyinfo ShallowExit()
{
    ColumnPolyinfo o;
    o.points = {{-1, -1}, {0.02, -1}, {0.02, -3e-4}, {-0.01, 3e-4}, {-0.01, 1}, {-1, 1}};
    return o;
}

struct PieceCase {
    const char* rule;
    double begin, end;  // the mid-line along y = 0
    std::vector<ColumnPolyinfo> concrete;
    std::vector<std::vector<double>> pieces;  // begin x, end x, concrete (0/1), thickness
};

class ConcretePieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ConcretePieces, SplitsAsTheOutlinesCutIt)
{
    const PieceCase& c = GetParam();
    GS::Array<RebuildWallPiece> pieces;
    PlanPairWalls({c.begin, 0}, {c.end, 0}, 0.25, GS::Array<ColumnPolyinfo>(c.concrete), pieces);
    ASSERT_EQ(pieces.GetSize(), c.pieces.size()) << c.rule;
    for (USize i = 0; i < pieces.GetSize(); ++i) {
        EXPECT_NEAR(pieces[i].begin.x, c.pieces[i][0], 1e-9) << c.rule << " piece " << i;
        EXPECT_NEAR(pieces[i].end.x, c.pieces[i][1], 1e-9) << c.rule << " piece " << i;
        EXPECT_EQ(pieces[i].concrete, c.pieces[i][2] != 0) << c.rule << " piece " << i;
        EXPECT_NEAR(pieces[i].thickness, c.pieces[i][3], 1e-12) << c.rule << " piece " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, ConcretePieces,
    ::testing::Values(
        PieceCase{"no concrete: one brick wall", 0, 5, {}, {{0, 5, 0, 0.25}}},
        PieceCase{"ends 0.1 inside two outlines: one brick wall",
                  -0.1,
                  5.1,
                  {Box(-1, -1, 0, 1), Box(5, -1, 6, 1)},
                  {{-0.1, 5.1, 0, 0.25}}},
        PieceCase{"ends 0.5 inside: concrete, brick, concrete",
                  -0.5,
                  5.5,
                  {Box(-1, -1, 0, 1), Box(5, -1, 6, 1)},
                  {{-0.5, 0, 1, 0.25}, {0, 5, 0, 0.25}, {5, 5.5, 1, 0.25}}},
        PieceCase{"an end exactly 0.155 inside counts as near",
                  -0.155,
                  5.5,
                  {Box(-1, -1, 0, 1), Box(5, -1, 6, 1)},
                  {{-0.155, 5, 0, 0.25}, {5, 5.5, 1, 0.25}}},
        PieceCase{"begin in concrete leaving it 1.0 later: a 0.2 concrete piece, then brick",
                  -1,
                  4,
                  {Box(-2, -1, 0, 1)},
                  {{-1, 0, 1, 0.2}, {0, 4, 0, 0.25}}},
        PieceCase{
            "end in concrete: brick, then a 0.2 concrete piece", 0, 5, {Box(4, -1, 6, 1)}, {{0, 4, 0, 0.25}, {4, 5, 1, 0.2}}},
        PieceCase{"crossing an outline in the middle: brick, concrete, brick",
                  0,
                  6,
                  {Box(2, -1, 3, 1)},
                  {{0, 2, 0, 0.25}, {2, 3, 1, 0.25}, {3, 6, 0, 0.25}}},
        PieceCase{"both ends in one outline: one concrete wall", 1, 2.5, {Box(0, -1, 3, 1)}, {{1, 2.5, 1, 0.25}}},
        PieceCase{"the begin in concrete and no crossing found (it leaves along a shallow edge): a wall, no failure",
                  0,
                  0.012,
                  {ShallowExit()},
                  {{0, 0.012, 0, 0.25}}}),
    [](const ::testing::TestParamInfo<PieceCase>& info) { return "case" + std::to_string(info.index); });

TEST(OpeningGapIndex, NearestGapOfTheWantedWidthWithinTheRadius)
{
    const auto gap = [](double x, double width) { return OpeningGapIndex::Gap{{x, 0}, width}; };
    const OpeningGapIndex index({gap(0, 0.9), gap(1, 1.2), gap(2, 0.9), gap(10, 0.9)});
    Int32 found = -1;
    index.FindOpeningGap({1.9, 0}, 0.9, 2.5, found);
    EXPECT_EQ(found, 2);
    found = -1;
    index.FindOpeningGap({6, 0}, 0.9, 2.5, found);
    EXPECT_EQ(found, -1) << "nothing within the radius";
}

// Gaps on a coarse grid, many at one point and many at equal distances from
// the positions asked about: each answer is the point index's, walking its
// hits and keeping the strictly nearer gap of the wanted width.
TEST(OpeningGapIndex, TiesGoAsThePointIndexMeetsThem)
{
    std::mt19937 random(5);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 10; ++round) {
        std::vector<OpeningGapIndex::Gap> gaps;
        for (int i = 0; i < 300; ++i) {
            const API_Coord middle{0.5 * pick(0, 16), 0.5 * pick(0, 10)};
            gaps.push_back({middle, pick(0, 2) == 0 ? 1.2 : 0.9});
        }
        KdTree* tree = KdTreeCreate(2);
        for (const OpeningGapIndex::Gap& g : gaps) {
            const double point[2] = {g.middle.x, g.middle.y};
            KdTreeInsert(tree, point, const_cast<OpeningGapIndex::Gap*>(&g));
        }
        const OpeningGapIndex index(gaps);
        for (int q = 0; q < 200; ++q) {
            const API_Coord at{0.25 * pick(0, 32), 0.25 * pick(0, 20)};
            const double width = pick(0, 1) == 0 ? 1.2 : 0.9;
            const double radius = q % 3 == 0 ? 1.0 : 2.5;
            Int32 expected = -1;
            const double query[2] = {at.x, at.y};
            KdResult* hits = KdTreeInRange(tree, query, radius);
            double best = radius;
            for (; !KdResultEnd(hits); KdResultNext(hits)) {
                const OpeningGapIndex::Gap* g = static_cast<const OpeningGapIndex::Gap*>(KdResultItem(hits, nullptr));
                const double d = DistanceBetweenPoints(g->middle, at);
                if (d < best && std::fabs(g->width - width) <= 0.001) {
                    best = d;
                    expected = Int32(g - &gaps[0]);
                }
            }
            KdResultFree(hits);
            Int32 found = -1;
            index.FindOpeningGap(at, width, radius, found);
            ASSERT_EQ(found, expected) << "round " << round << ", query " << q;
        }
        KdTreeFree(tree);
    }
}

// An index that places only the gaps of the widths asked for answers as the
// index of every gap: gaps of nearly those widths (within 0.001 and just
// beyond), ties at one point and at distinct points, a width not given, a
// position that cannot be placed. Each gap is made once, when it is placed;
// the others only when the point index of every gap is needed.
TEST(OpeningGapIndex, PlacingOnlyTheWidthsAskedForAnswersAsTheWholeIndex)
{
    std::mt19937 random(8);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const double widthChoices[] = {0.9, 1.2, 0.9009, 1.2011, 1.5, std::numeric_limits<double>::quiet_NaN()};
    for (int round = 0; round < 10; ++round) {
        std::vector<OpeningGapIndex::Gap> gaps;
        for (int i = 0; i < 400; ++i)
            gaps.push_back({{0.5 * pick(0, 16), 0.5 * pick(0, 10)}, widthChoices[pick(0, 5)]});
        const OpeningGapIndex whole(gaps);
        std::size_t made = 0;
        const OpeningGapIndex some(
            gaps.size(), [&](std::size_t i) { return gaps[i].width; },
            [&](std::size_t i) {
                ++made;
                return gaps[i];
            },
            {1.2, 0.9, 0.9});
        EXPECT_LT(made, gaps.size()) << "round " << round;
        for (int q = 0; q < 200; ++q) {
            const API_Coord at = q == 7 ? API_Coord{std::numeric_limits<double>::quiet_NaN(), 1.0}
                                        : API_Coord{0.25 * pick(0, 32), 0.25 * pick(0, 20)};
            const double width = q % 17 == 0 ? 1.5 : pick(0, 1) == 0 ? 1.2 : 0.9;
            const double radius = q % 3 == 0 ? 1.0 : 2.5;
            Int32 expected = -1, found = -1;
            whole.FindOpeningGap(at, width, radius, expected);
            some.FindOpeningGap(at, width, radius, found);
            ASSERT_EQ(found, expected) << "round " << round << ", query " << q;
        }
    }
}

// Points on a 0.25 grid, so that many lie on box edges, and some that cannot
// be placed; boxes of short and long segments, one across the whole drawing
// and one that is not finite: the couples are those a scan of every point and
// every box finds.
TEST(BoxesHoldingPoints, EveryPointInEveryBoxAsAScanFindsThem)
{
    std::mt19937 random(3);
    const auto grid = [&](int hi) { return 0.25 * std::uniform_int_distribution<int>(0, hi)(random); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<API_Coord> points;
    for (int i = 0; i < 3000; ++i)
        points.push_back({grid(200), grid(200)});
    points.push_back({nan, 5.0});
    points.push_back({2e15, 5.0});
    points.push_back({-1e300, 1e300});
    std::vector<rebuild_detail::SegmentBox> boxes;
    for (std::size_t i = 0; i < 2000; ++i) {
        const API_Coord a{grid(200), grid(200)};
        const API_Coord b = i % 3 == 0 ? API_Coord{a.x + grid(40), a.y} : API_Coord{a.x, a.y + grid(8)};
        boxes.emplace_back(a, b, i % 2 == 0 ? 0.0 : rebuild_detail::OnSegmentReach(a, b), i);
    }
    boxes.emplace_back(API_Coord{-1e16, 50.0}, API_Coord{1e16, 50.0}, 0.0, 2000);
    boxes.emplace_back(API_Coord{0.0, nan}, API_Coord{100.0, 5.0}, 1.0, 2001);

    std::vector<std::pair<std::size_t, std::size_t>> expected;
    for (std::size_t p = 0; p < points.size(); ++p)
        for (const rebuild_detail::SegmentBox& box : boxes)
            if (box.IsFinite() && box.Holds(points[p]))
                expected.emplace_back(p, box.item);
    EXPECT_GT(expected.size(), 1000u);
    EXPECT_EQ(rebuild_detail::BoxesHoldingPoints(points, boxes), expected);
}

// Boxes of short and long segments added between the questions, some of them
// over many cells or not finite, and points on a 0.25 grid: each question
// finds the boxes added so far that hold the point, as a scan of them does.
TEST(SegmentCells, FindsTheBoxesHoldingAPointAsAScanOfThemDoes)
{
    std::mt19937 random(4);
    const auto grid = [&](int hi) { return 0.25 * std::uniform_int_distribution<int>(0, hi)(random); };
    rebuild_detail::SegmentCells cells(1.0);
    std::vector<rebuild_detail::SegmentBox> added;
    for (std::size_t i = 0; i < 3000; ++i) {
        const API_Coord a{grid(200), grid(200)};
        const API_Coord b = i % 500 == 0   ? API_Coord{a.x + 1e5, a.y}
                            : i % 777 == 0 ? API_Coord{std::numeric_limits<double>::quiet_NaN(), a.y}
                            : i % 2 == 0   ? API_Coord{a.x + grid(16), a.y}
                                           : API_Coord{a.x, a.y + grid(16)};
        const rebuild_detail::SegmentBox box(a, b, rebuild_detail::OnSegmentReach(a, b), i);
        cells.Add(box);
        added.push_back(box);
        const API_Coord p{grid(200), grid(200)};
        std::vector<std::size_t> expected, found;
        for (const rebuild_detail::SegmentBox& b : added)
            if (b.IsFinite() && b.Holds(p))
                expected.push_back(b.item);
        cells.Containing(p, found);
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found, expected) << "after box " << i;
    }
}

}  // namespace
