// Beam name texts, sizes and IDs, and size sharing between beams.
#include <gtest/gtest.h>

#include "rebuild/BeamLabels.hpp"

namespace {

TEST(BeamNames, ConcentratedAndInPlaceReading)
{
    const GS::Array<GS::UniString> keywords{"KL", "L"};
    struct Case {
        const char* text;
        bool concentrated;
        bool taken;
        const char* name;
    };
    const Case cases[] = {
        {"KL12(3) 300x700", true, true, "KL"},
        {"L5 250x500", true, true, "L"},
        {"KL 12", true, false, ""},           // the keyword is not directly followed by the number
        {"WKL3 200x400", true, true, "WKL"},  // the longest keyword found, KL, runs into the number
        {"300x600", false, false, ""},        // in place: no name
        {"B7 200x400", false, true, "B"},
    };
    for (const Case& c : cases) {
        GS::UniString name;
        const bool taken =
            c.concentrated ? ParseConcentratedBeamName(c.text, keywords, name) : ParseInPlaceBeamName(c.text, name);
        EXPECT_EQ(taken, c.taken) << c.text;
        if (c.taken) {
            EXPECT_EQ(name, GS::UniString(c.name)) << c.text;
        }
    }
}

TEST(BeamNames, SizesAndIds)
{
    struct Case {
        const char* text;
        const char* name;
        bool sized;
        double width, height;
        const char* id;
    };
    const Case cases[] = {
        {"KL12(3) 300x700", "KL", true, 0.3, 0.7, "KL12"},
        {"L5 250X500", "L", true, 0.25, 0.5, "L5"},
        {"KL1 1200x800", "KL", true, 0.2, 0.8, "KL1"},  // only the three characters before the separator
        {"KL2", "KL", false, 0, 0, "KL2"},
        {"x5", "", false, 0, 0, "0"},  // the separator too early: no size read before the text
    };
    for (const Case& c : cases) {
        double w = 0, h = 0;
        EXPECT_EQ(ReadBeamSize(c.text, w, h), c.sized) << c.text;
        if (c.sized) {
            EXPECT_NEAR(w, c.width, 1e-12) << c.text;
            EXPECT_NEAR(h, c.height, 1e-12) << c.text;
        }
        if (*c.name != 0) {
            EXPECT_EQ(BeamIdOf(c.text, c.name), GS::UniString(c.id)) << c.text;
        }
    }
}

ParallelLines Pair(API_Coord b, API_Coord e, double width)
{
    ParallelLines p{};
    p.centreBegin = b;
    p.centreEnd = e;
    p.centreMiddle = {(b.x + e.x) / 2, (b.y + e.y) / 2};
    p.width = width;
    return p;
}

TEST(MatchBeamLabels, TextsBelongToPairsByTheirLeaderAndShareSizes)
{
    RebuildSettings settings;
    // Three beams in a row along y = 0, and a fourth apart; a labelled text on the first.
    const GS::Array<ParallelLines> pairs{Pair({0, 0}, {4, 0}, 0.3), Pair({4, 0}, {8, 0}, 0.3), Pair({0, 5}, {4, 5}, 0.25),
                                         Pair({0, 9}, {4, 9}, 0.25)};
    BeamNameInfo text;
    text.name = "KL";
    text.text = "KL1 300x600";
    text.loc = {2, 1.2};
    BeamNameInfo second;
    second.name = "KL";
    second.text = "KL1";
    second.loc = {2, 6.2};
    GS::Array<BeamNameInfo> names{text, second};
    const GS::Array<BeamConnectLine> leaders{BeamConnectLine{{2, 0.05}, {2, 1}, {2, 0.525}, {0, 1}, {}},
                                             BeamConnectLine{{2, 5.1}, {2, 6}, {2, 5.55}, {0, 1}, {}}};
    GS::Array<BeamInfo> beams;
    MatchBeamLabels(settings, pairs, names, beams, leaders);
    ASSERT_EQ(beams.GetSize(), 4u);
    EXPECT_EQ(beams[0].id, GS::UniString("KL1"));
    EXPECT_TRUE(beams[0].recognised);
    EXPECT_NEAR(beams[0].height, 0.6, 1e-12);
    EXPECT_EQ(beams[1].id, GS::UniString("KL1")) << "in line with a recognised beam: its size and ID";
    EXPECT_NEAR(beams[1].width, 0.3, 1e-12);
    EXPECT_EQ(beams[2].id, GS::UniString("KL1")) << "same ID, no size of its own";
    EXPECT_NEAR(beams[2].height, 0.6, 1e-12);
    EXPECT_EQ(beams[3].id, GS::UniString(UnrecognisedBeamId));
    EXPECT_FALSE(beams[3].recognised);
    EXPECT_NEAR(beams[3].height, 0.5, 1e-12);
}

TEST(IsBeamWidthAccepted, LimitAndPresets)
{
    RebuildBeamSettings s;
    s.maxBeamthick = 0.5;
    EXPECT_FALSE(IsBeamWidthAccepted(s, 0.6));
    EXPECT_FALSE(IsBeamWidthAccepted(s, 0.33));
    EXPECT_TRUE(IsBeamWidthAccepted(s, 0.3));
    s.listBeamThicks.Clear();
    EXPECT_TRUE(IsBeamWidthAccepted(s, 0.33));
}

}  // namespace
