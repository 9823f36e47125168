// Number texts, door and window symbols and their pairing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "geometry/GeometryLibrary.hpp"
#include "rebuild/WinDoorNames.hpp"
#include "geometry/Pi.hpp"

namespace {

// Builds a name text with only content, location and angle set; parsing fills in the rest.
WinDoorNameInfo Text(const char* content, API_Coord loc = {0, 0}, double angle = 0.0)
{
    WinDoorNameInfo t;
    t.content = content;
    t.loc = loc;
    t.angle = angle;
    return t;
}

// Cases feed ParseWinDoorNames one text at a time. A kept text's code is everything before the
// first digit, and four digits give width and height in decimetres, so "M0921" yields 09 → 0.9 and
// 21 → 2.1. Unsized texts come out with width 0 and height 1.5.
TEST(ParseWinDoorNames, CodeBeforeTheFirstDigitAndSizesInDecimetres)
{
    struct Case {
        const char* content;
        bool kept;
        const char* code;
        double width, height;
        bool sized;
    };
    RebuildSettings settings;
    // "DK" is added to the keyword list so that a text with no digits at all can still be kept.
    settings.wall.listWindoorKeyword.Push("DK");
    const Case cases[] = {
        {"M0921", true, "M", 0.9, 2.1, true},       {"TLM1824", true, "TLM", 1.8, 2.4, true},
        {"C1515", true, "C", 1.5, 1.5, true},       {"DK", true, "DK", 0.0, 1.5, false},  // no digits: unsized
        {"FM甲1021", true, "FM甲", 1.0, 2.1, true},                                       // listed by default
        {"FX1021", false, "", 0, 0, false},                                               // code not listed
        {"M1", true, "M", 0.0, 1.5, false},  // digits run short: unsized, nothing read past the end
        {"C15", true, "C", 0.0, 1.5, false},        {"0921", false, "", 0, 0, false},  // no code before the digits
    };
    for (const Case& c : cases) {
        GS::Array<WinDoorNameInfo> texts{Text(c.content)};
        ParseWinDoorNames(settings, texts);
        // Texts whose code is not listed, or that have no code, are removed from the array, not
        // just flagged.
        ASSERT_EQ(texts.GetSize(), c.kept ? 1u : 0u) << c.content;
        if (!c.kept)
            continue;
        EXPECT_EQ(texts[0].code, c.code) << c.content;
        EXPECT_NEAR(texts[0].width, c.width, 1e-6) << c.content;
        EXPECT_NEAR(texts[0].height, c.height, 1e-6) << c.content;
        EXPECT_EQ(texts[0].sized, c.sized) << c.content;
    }
}

TEST(ParseWinDoorNames, WidthIsTheSinglePrecisionValueWidened)
{
    RebuildSettings settings;
    GS::Array<WinDoorNameInfo> texts{Text("M0921")};
    ParseWinDoorNames(settings, texts);
    // The width is computed as 9.0f / 10.0f and then widened, which differs from the double 0.9.
    // EXPECT_EQ therefore pins the exact float-derived value.
    EXPECT_EQ(texts[0].width, double(9.0f / 10.0f));
}

// Two arcs meeting at one end merge into one symbol with twoLeaves 1 and size r1 + r2.
// unequalLeaves is set when the radii differ, as in 0.6 + 0.3, where the shared point is x = 0.6.
TEST(JoinDoubleLeafArcs, LeavesSharingAnEndBecomeOneDoubleLeafSymbol)
{
    struct Case {
        double r1, r2;
        double size;
        unsigned char unequal;
    };
    for (const Case& c : {Case{0.45, 0.45, 0.9, 0}, Case{0.6, 0.3, 0.9, 1}}) {
        // Two quarter arcs hinged at x = 0 and x = r1 + r2, closing at x = r1.
        GS::Array<WinDoorShapeInfo> symbols{ShapeOfArc({0, 0}, c.r1, 0, Pi / 2), ShapeOfArc({c.r1 + c.r2, 0}, c.r2, Pi / 2, Pi)};
        JoinDoubleLeafArcs(symbols);
        ASSERT_EQ(symbols.GetSize(), 1u);
        EXPECT_EQ(symbols[0].twoLeaves, 1);
        EXPECT_NEAR(symbols[0].size, c.size, 1e-12);
        EXPECT_EQ(symbols[0].unequalLeaves, c.unequal);
        EXPECT_NEAR(symbols[0].anchor.x, c.r1, 1e-9) << "the shared point";
    }
}

// A line keeps kind 0 and its length 1.5 as size. A lone arc of radius 0.86 is reported with size
// 0.9.
TEST(JoinDoubleLeafArcs, LoneLeavesAreRoundedAndLinesPassThrough)
{
    GS::Array<WinDoorShapeInfo> symbols{ShapeOfLine({0, 0}, {1.5, 0}), ShapeOfArc({5, 5}, 0.86, 0, Pi / 2)};
    JoinDoubleLeafArcs(symbols);
    ASSERT_EQ(symbols.GetSize(), 2u);
    EXPECT_EQ(symbols[0].kind, 0);
    EXPECT_NEAR(symbols[0].size, 1.5, 1e-12);
    EXPECT_NEAR(symbols[1].size, 0.9, 1e-12);
}

// Arcs centred at NaN, infinity or ±1e300 are never joined, not even the two identical NaN arcs;
// all six stay single leaves.
TEST(JoinDoubleLeafArcs, LeavesAtFarOrNonNumberPointsPassThroughAlone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    GS::Array<WinDoorShapeInfo> symbols{ShapeOfArc({nan, 0}, 0.45, 0, Pi / 2),   ShapeOfArc({nan, 0}, 0.45, 0, Pi / 2),
                                        ShapeOfArc({inf, 0}, 0.45, 0, Pi / 2),   ShapeOfArc({0, -inf}, 0.45, 0, Pi / 2),
                                        ShapeOfArc({1e300, 0}, 0.45, 0, Pi / 2), ShapeOfArc({-1e300, 1e300}, 0.45, 0, Pi / 2)};
    JoinDoubleLeafArcs(symbols);
    ASSERT_EQ(symbols.GetSize(), 6u);
    for (const WinDoorShapeInfo& symbol : symbols)
        EXPECT_EQ(symbol.twoLeaves, 0);
}

// Without texts, each symbol becomes a "DK" opening. The arc's radius 0.9 becomes the width, the
// line's opening gets height 2.1, and the symbols array ends up empty.
TEST(MatchWinDoorNames, WithoutTextsEverySymbolIsARectangularOpening)
{
    RebuildSettings settings;
    GS::Array<WinDoorNameInfo> texts;
    GS::Array<WinDoorShapeInfo> symbols{ShapeOfArc({0, 0}, 0.9, 0, Pi / 2), ShapeOfLine({3, 0}, {4.2, 0})};
    GS::Array<WinDoorInfo> openings;
    MatchWinDoorNames(settings, openings, texts, symbols);
    ASSERT_EQ(openings.GetSize(), 2u);
    EXPECT_EQ(openings[0].code, "DK");
    EXPECT_NEAR(openings[0].width, 0.9, 1e-12);
    EXPECT_NEAR(openings[1].height, 2.1, 1e-12);
    EXPECT_TRUE(symbols.IsEmpty());
}

// Openings follow the text order. The window text at (10,1) skips the nearer 1.0-long line because
// its length is not 1.5, takes the line from 9.5 to 11 (midpoint 10.25), and ignores the distant
// 1.5 line. The door takes the only arc.
TEST(MatchWinDoorNames, WindowTakesTheNearestLineOfItsWidthDoorTheNearestLeaf)
{
    RebuildSettings settings;
    GS::Array<WinDoorNameInfo> texts{Text("C1515", {10, 1}), Text("M0921", {0.5, 1})};
    ParseWinDoorNames(settings, texts);
    GS::Array<WinDoorShapeInfo> symbols{ShapeOfArc({0, 0}, 0.9, 0, Pi / 2),    // the door leaf, hinged at 0
                                        ShapeOfLine({9.8, 0.5}, {10.8, 0.5}),  // nearer the window, wrong length
                                        ShapeOfLine({9.5, 0}, {11, 0}),        // 1.5 long
                                        ShapeOfLine({20, 0}, {21.5, 0})};      // 1.5 long, far
    GS::Array<WinDoorInfo> openings;
    MatchWinDoorNames(settings, openings, texts, symbols);
    ASSERT_EQ(openings.GetSize(), 2u);
    EXPECT_EQ(openings[0].code, "C");
    EXPECT_NEAR(openings[0].position.x, 10.25, 1e-12);
    EXPECT_NEAR(openings[0].width, 1.5, 1e-6);
    EXPECT_EQ(openings[1].code, "M");
    // The leaf's begin angle 0 runs along the text: the middle of the closed leaf.
    EXPECT_NEAR(openings[1].position.x, 0.45, 1e-12);
    EXPECT_NEAR(openings[1].position.y, 0.0, 1e-12);
    EXPECT_EQ(openings[1].text, "M0921");
}

// Many symbols on a coarse grid (so that distances tie), of both kinds and of
// sizes at and beside the texts' widths, the first symbol of either kind: each
// text takes the symbol a scan of the list keeps, the first one to start with,
// replaced by every later fitting one strictly nearer.
TEST(MatchWinDoorNames, EachTextTakesTheSymbolAScanOfTheListKeeps)
{
    // A fixed seed makes every run draw the same symbols and texts.
    std::mt19937 random(7);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // 1.5 + 0.5e-5 lies within the 1e-5 tolerance of a 1.5 width and 1.5 + 2e-5 lies outside it;
    // 0.9 and 1.2 match the other texts' widths.
    const double sizes[] = {0.9, 1.5, 1.5 + 0.5e-5, 1.5 + 2e-5, 1.2};
    for (int round = 0; round < 20; ++round) {
        GS::Array<WinDoorShapeInfo> symbols;
        for (int i = 0; i < 400; ++i) {
            WinDoorShapeInfo s{};
            s.kind = static_cast<unsigned char>(pick(0, 1));
            // Anchors sit on a 0.5 grid and texts on a 0.25 grid, so many distances tie and the
            // strictly-nearer rule decides.
            s.anchor = API_Coord{0.5 * pick(0, 12), 0.5 * pick(0, 8)};
            // Each symbol gets begin.x = i, so the expected result names exactly one symbol: the
            // begin/end midpoint (i, 100.5) for a line, or secondPoint (i, 200) for an arc.
            s.begin = API_Coord{double(i), 100.0};  // a midpoint and second point of its own
            s.end = API_Coord{double(i), 101.0};
            s.secondPoint = API_Coord{double(i), 200.0};
            s.size = sizes[pick(0, 4)];
            s.twoLeaves = 1;
            symbols.Push(s);
        }
        if (round == 0)
            symbols[0].anchor = API_Coord{1e300 * 1e300, 0.0};  // nothing is nearer than infinitely far
        RebuildSettings settings;
        GS::Array<WinDoorNameInfo> texts;
        for (int t = 0; t < 60; ++t) {
            // "C" and "GC" texts need a straight symbol of matching size. "C0915" asks for width
            // 0.9, which also matches the 0.9 size drawn for arcs.
            const char* contents[] = {"C1515", "M0921", "GC1215", "C0915"};
            texts.Push(Text(contents[pick(0, 3)], API_Coord{0.25 * pick(0, 24), 0.25 * pick(0, 16)}));
        }
        ParseWinDoorNames(settings, texts);
        // Copies are taken before matching, since MatchWinDoorNames changes the symbols array (the
        // earlier test sees it emptied).
        const GS::Array<WinDoorNameInfo> parsed = texts;
        const GS::Array<WinDoorShapeInfo> listed = symbols;
        GS::Array<WinDoorInfo> openings;
        MatchWinDoorNames(settings, openings, texts, symbols);
        ASSERT_EQ(openings.GetSize(), parsed.GetSize());
        for (USize t = 0; t < parsed.GetSize(); ++t) {
            // Straight codes accept only kind 0 with size within 1e-5 of the width; any other code
            // accepts every kind 1 symbol whatever its size.
            const bool straight = parsed[t].code == "C" || parsed[t].code == "GC";
            USize best = 0;
            // Symbol 0 starts as the pick whatever its kind or size. Only a strictly smaller
            // distance replaces it, so on a tie the earlier symbol stays.
            double bestDistance = DistanceBetweenPoints(listed[0].anchor, parsed[t].loc);
            for (USize i = 1; i < listed.GetSize(); ++i) {
                const WinDoorShapeInfo& s = listed[i];
                if (straight ? s.kind != 0 || std::fabs(s.size - parsed[t].width) > 1e-5 : s.kind != 1)
                    continue;
                const double d = DistanceBetweenPoints(s.anchor, parsed[t].loc);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            const WinDoorShapeInfo& c = listed[best];
            const API_Coord expected = straight ? API_Coord{c.begin.x, 100.5} : c.secondPoint;
            EXPECT_EQ(openings[t].secondPoint.x, expected.x) << "round " << round << ", text " << t;
            EXPECT_EQ(openings[t].secondPoint.y, expected.y) << "round " << round << ", text " << t;
        }
    }
}

}  // namespace
