// Number texts, door and window symbols and their pairing.
#include <gtest/gtest.h>

#include <cmath>

#include "rebuild/WinDoorNames.hpp"
#include "geometry/Pi.hpp"

namespace {

WinDoorNameInfo Text(const char* content, API_Coord loc = {0, 0}, double angle = 0.0)
{
    WinDoorNameInfo t;
    t.content = content;
    t.loc = loc;
    t.angle = angle;
    return t;
}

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
    settings.wall.listWindoorKeyword.Push("DK");
    const Case cases[] = {
        {"M0921", true, "M", 0.9, 2.1, true},
        {"TLM1824", true, "TLM", 1.8, 2.4, true},
        {"C1515", true, "C", 1.5, 1.5, true},
        {"DK", true, "DK", 0.0, 1.5, false},        // no digits: unsized
        {"FM甲1021", true, "FM甲", 1.0, 2.1, true},  // listed by default
        {"FX1021", false, "", 0, 0, false},          // code not listed
        {"M1", true, "M", 0.0, 1.5, false},          // digits run short: unsized, nothing read past the end
        {"C15", true, "C", 0.0, 1.5, false},
        {"0921", false, "", 0, 0, false},            // no code before the digits
    };
    for (const Case& c : cases) {
        GS::Array<WinDoorNameInfo> texts{Text(c.content)};
        ParseWinDoorNames(settings, texts);
        ASSERT_EQ(texts.GetSize(), c.kept ? 1u : 0u) << c.content;
        if (!c.kept) continue;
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
    EXPECT_EQ(texts[0].width, double(9.0f / 10.0f));
}

TEST(JoinDoubleLeafArcs, LeavesSharingAnEndBecomeOneDoubleLeafSymbol)
{
    struct Case {
        double r1, r2;
        double size;
        unsigned char unequal;
    };
    for (const Case& c : {Case{0.45, 0.45, 0.9, 0}, Case{0.6, 0.3, 0.9, 1}}) {
        // Two quarter arcs hinged at x = 0 and x = r1 + r2, closing at x = r1.
        GS::Array<WinDoorShapeInfo> symbols{ShapeOfArc({0, 0}, c.r1, 0, Pi / 2),
                                            ShapeOfArc({c.r1 + c.r2, 0}, c.r2, Pi / 2, Pi)};
        JoinDoubleLeafArcs(symbols);
        ASSERT_EQ(symbols.GetSize(), 1u);
        EXPECT_EQ(symbols[0].twoLeaves, 1);
        EXPECT_NEAR(symbols[0].size, c.size, 1e-12);
        EXPECT_EQ(symbols[0].unequalLeaves, c.unequal);
        EXPECT_NEAR(symbols[0].anchor.x, c.r1, 1e-9) << "the shared point";
    }
}

TEST(JoinDoubleLeafArcs, LoneLeavesAreRoundedAndLinesPassThrough)
{
    GS::Array<WinDoorShapeInfo> symbols{ShapeOfLine({0, 0}, {1.5, 0}), ShapeOfArc({5, 5}, 0.86, 0, Pi / 2)};
    JoinDoubleLeafArcs(symbols);
    ASSERT_EQ(symbols.GetSize(), 2u);
    EXPECT_EQ(symbols[0].kind, 0);
    EXPECT_NEAR(symbols[0].size, 1.5, 1e-12);
    EXPECT_NEAR(symbols[1].size, 0.9, 1e-12);
}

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

TEST(MatchWinDoorNames, WindowTakesTheNearestLineOfItsWidthDoorTheNearestLeaf)
{
    RebuildSettings settings;
    GS::Array<WinDoorNameInfo> texts{Text("C1515", {10, 1}), Text("M0921", {0.5, 1})};
    ParseWinDoorNames(settings, texts);
    GS::Array<WinDoorShapeInfo> symbols{ShapeOfArc({0, 0}, 0.9, 0, Pi / 2),      // the door leaf, hinged at 0
                                        ShapeOfLine({9.8, 0.5}, {10.8, 0.5}),     // nearer the window, wrong length
                                        ShapeOfLine({9.5, 0}, {11, 0}),           // 1.5 long
                                        ShapeOfLine({20, 0}, {21.5, 0})};         // 1.5 long, far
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

}  // namespace
