// Beam name texts, sizes and IDs, and size sharing between beams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "rebuild/BeamLabels.hpp"
#include "rebuild/RegionDetection.hpp"
#include "rebuild/WallBuilding.hpp"

namespace {

// Checks the beam label readers against tables of cases: name parsing of concentrated and in-place
// texts, and size and ID reading. It then checks MatchBeamLabels, first on a small plan laid out
// by hand and then against MatchByScan over shuffled random plans. MatchByScan restates the
// matching by brute force. It gives each text its nearest leader and turns each pair reached by
// leaders into one beam per text. It then sizes unsized beams in two passes, first by equal ID and
// then by being in line. The random test needs MatchBeamLabels to give the same texts, beams and
// order. The last test covers IsBeamWidthAccepted's limit and preset list.
TEST(BeamNames, ConcentratedAndInPlaceReading)
{
    // Only KL and L are listed, yet the WKL3 case expects the name WKL, so the name taken reaches
    // back over letters written before a keyword.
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
    // Concentrated cases go through the keyword reader; in-place cases go through the reader that
    // takes no keywords.
    for (const Case& c : cases) {
        GS::UniString name;
        const bool taken =
            c.concentrated ? ParseConcentratedBeamName(c.text, keywords, name) : ParseInPlaceBeamName(c.text, name);
        EXPECT_EQ(taken, c.taken) << c.text;
        // A refused text's name is not checked, only the refusal itself.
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
        // A text with no size must still be refused; width and height are compared only when a
        // size is read.
        EXPECT_EQ(ReadBeamSize(c.text, w, h), c.sized) << c.text;
        if (c.sized) {
            EXPECT_NEAR(w, c.width, 1e-12) << c.text;
            EXPECT_NEAR(h, c.height, 1e-12) << c.text;
        }
        // BeamIdOf runs only for cases with a name, so the x5 case's expected ID "0" is never
        // checked.
        if (*c.name != 0) {
            EXPECT_EQ(BeamIdOf(c.text, c.name), GS::UniString(c.id)) << c.text;
        }
    }
}

// Sets only the centre line, its midpoint and the width; every other field keeps the
// value-initialised zero of p{}.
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
    // The first leader starts at y 0.05, within 0.15 of the first beam at y 0, and its middle lies
    // nearest the first text. The second leader starts at y 5.1, within 0.15 of the third beam at
    // y 5, under the second text.
    const GS::Array<BeamConnectLine> leaders{BeamConnectLine{{2, 0.05}, {2, 1}, {2, 0.525}, {0, 1}, {}},
                                             BeamConnectLine{{2, 5.1}, {2, 6}, {2, 5.55}, {0, 1}, {}}};
    GS::Array<BeamInfo> beams;
    MatchBeamLabels(settings, pairs, names, beams, leaders);
    ASSERT_EQ(beams.GetSize(), 4u);
    EXPECT_EQ(beams[0].id, GS::UniString("KL1"));
    EXPECT_TRUE(beams[0].recognised);
    EXPECT_NEAR(beams[0].height, 0.6, 1e-12);
    // The second beam has no text and gets its size and ID from the first beam, whose end it
    // shares.
    EXPECT_EQ(beams[1].id, GS::UniString("KL1")) << "in line with a recognised beam: its size and ID";
    EXPECT_NEAR(beams[1].width, 0.3, 1e-12);
    // The third beam's text gives an ID but no size, so its height comes from the recognised beam
    // with the same ID.
    EXPECT_EQ(beams[2].id, GS::UniString("KL1")) << "same ID, no size of its own";
    EXPECT_NEAR(beams[2].height, 0.6, 1e-12);
    // No leader reaches the fourth beam, so it keeps the unrecognised ID and stays unrecognised.
    EXPECT_EQ(beams[3].id, GS::UniString(UnrecognisedBeamId));
    EXPECT_FALSE(beams[3].recognised);
    EXPECT_NEAR(beams[3].height, 0.5, 1e-12);
}

// The matching as the scans it is defined by: every leader for each text,
// every text for each pair, every beam for each beam not sized.
bool InLineByScan(const BeamInfo& a, const BeamInfo& b)
{
    // Two beams are in line only when parallel and either share an end, or the foot from a's
    // middle onto b's line lies within 0.1501 of that middle.
    const lines la = MakeDrawingLine(a.begin, a.end);
    const lines lb = MakeDrawingLine(b.begin, b.end);
    if (!AreLinesParallel(la, lb))
        return false;
    for (const API_Coord& p : {a.begin, a.end})
        for (const API_Coord& q : {b.begin, b.end})
            if (ArePointsEqual(p, q))
                return true;
    return DistanceBetweenPoints(PerpendicularFoot(la.middle, lb.begin, lb.end), la.middle) <= 0.1501;
}

// Fills each text's leader fields, then appends beams in pair order and, within a pair, in text
// order.
void MatchByScan(const GS::Array<ParallelLines>& pairs, GS::Array<BeamNameInfo>& names, GS::Array<BeamInfo>& beams,
                 const GS::Array<BeamConnectLine>& leaders)
{
    for (BeamNameInfo& n : names) {
        double best = 0.0;
        for (const BeamConnectLine& l : leaders) {
            const double d = DistanceBetweenPoints(l.middle, n.loc);
            // A text without a leader takes the first one. Later leaders replace it only when
            // strictly nearer, so of two equally near leaders the earlier in the array wins.
            if (n.hasLeader && d >= best)
                continue;
            best = d;
            n.hasLeader = true;
            n.leaderBegin = l.begin;
            n.leaderEnd = l.end;
            n.leaderMiddle = l.middle;
            n.leaderDirection = l.direction;
        }
    }
    for (const ParallelLines& pair : pairs) {
        const SegmentEnds mid{pair.centreBegin, pair.centreEnd};
        bool any = false;
        for (const BeamNameInfo& n : names) {
            // A text belongs to a pair when either end of its leader is within 0.15 of the pair's
            // centre line, so one text can give beams on several pairs.
            if (!n.hasLeader || !(IsPointNearSegment(n.leaderBegin, mid, 0.15) || IsPointNearSegment(n.leaderEnd, mid, 0.15)))
                continue;
            any = true;
            BeamInfo b;
            b.begin = pair.centreBegin;
            b.end = pair.centreEnd;
            b.width = pair.width;
            b.leaderBegin = n.leaderBegin;
            b.leaderEnd = n.leaderEnd;
            b.name = n.name;
            // Size and ID are read from the text's C-string bytes, not from the UniString.
            const std::string bytes = n.text.ToCStr().Get();
            double w = 0.0, h = 0.0;
            // A size read from the text replaces the drawn width of the pair and marks the beam
            // recognised.
            if (ReadBeamSize(bytes, w, h)) {
                b.width = w;
                b.height = h;
                b.recognised = true;
            }
            b.id = BeamIdOf(bytes, n.name);
            beams.Push(b);
        }
        // A pair that no leader reaches still gives one beam, with its drawn width and the
        // unrecognised ID.
        if (!any) {
            BeamInfo b;
            b.begin = pair.centreBegin;
            b.end = pair.centreEnd;
            b.width = pair.width;
            b.id = UnrecognisedBeamId;
            beams.Push(b);
        }
    }
    // Pass 0 copies the size from a recognised beam with the same ID. Pass 1 copies size and ID
    // from a recognised beam in line. A beam sized in either pass counts as recognised at once, so
    // it can size beams later in the array, and any beam sized in pass 0 can size others in pass
    // 1.
    for (int pass = 0; pass < 2; ++pass)
        for (BeamInfo& i : beams) {
            if (i.recognised)
                continue;
            for (const BeamInfo& j : beams) {
                if (!j.recognised || &i == &j || !(pass == 0 ? i.id == j.id : InLineByScan(i, j)))
                    continue;
                i.width = j.width;
                i.height = j.height;
                if (pass == 1)
                    i.id = j.id;
                i.recognised = true;
                // The first matching beam in array order wins, so order is part of what
                // MatchBeamLabels must repeat.
                break;
            }
        }
}

// Compares bytes, so a NaN equals its own copy and 0.0 differs from -0.0; the results must be the
// very same values, not merely near.
bool Same(const API_Coord& a, const API_Coord& b) { return std::memcmp(&a, &b, sizeof(API_Coord)) == 0; }

// A structural plan drawn as users draw them, shuffled: beams in rows and
// columns of spans, some a little askew, beside a row at 0.15 to 0.16, far
// along a row, reversed, near vertical, shorter than 0.1 or not finite;
// texts with leaders touching a mid-line at up to 0.15 or just beyond, on
// IDs that repeat with and without sizes, some equally near two leaders.
TEST(MatchBeamLabels, TextsAndSizesGoAsScansOfEveryLeaderTextAndBeamGiveThem)
{
    // A fixed seed makes every run build the same three plans.
    std::mt19937 random(29);
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int round = 0; round < 3; ++round) {
        GS::Array<ParallelLines> pairs;
        GS::Array<BeamNameInfo> names;
        GS::Array<BeamConnectLine> leaders;
        const auto beam = [&](API_Coord b, API_Coord e) {
            // Widths are 0.25, 0.3 or 0.35, and one pair in five is stored reversed.
            ParallelLines p = Pair(b, e, 0.25 + 0.05 * pick(0, 2));
            if (pick(0, 4) == 0)
                std::swap(p.centreBegin, p.centreEnd);
            pairs.Push(p);
        };
        // Lays a leader from touch to touch plus (dx, dy) and puts its text 0.3 and 0.2 past the
        // leader's far end. The name is the first letter for L forms and the first two letters
        // otherwise, so XL texts are named XL.
        const auto label = [&](API_Coord touch, double dx, double dy) {
            const char* forms[] = {"KL%d 300x600", "KL%d", "L%d 250x500", "XL%d", "KL%d(2) 200x400"};
            char text[64];
            std::snprintf(text, sizeof text, forms[pick(0, 4)], pick(1, 6));
            const API_Coord end{touch.x + dx, touch.y + dy};
            const lines l = MakeDrawingLine(touch, end);
            leaders.Push(BeamConnectLine{l.begin, l.end, l.middle, l.direction, {}});
            BeamNameInfo n;
            n.text = text;
            n.name = GS::UniString(text).GetSubstring(0, text[0] == 'L' ? 1 : 2);
            n.loc = {end.x + 0.3, end.y + 0.2};
            names.Push(n);
        };
        // An 8 by 8 grid of spans, 8 wide and 6 high, with a horizontal and a vertical beam in
        // each.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const double x = 8.0 * c, y = 6.0 * r;
                // One horizontal in six is skewed, its end raised by up to 7.5 x 0.005 = 0.0375.
                const double skew = pick(0, 5) == 0 ? uniform(-0.005, 0.005) : 0.0;
                beam({x + 0.25, y}, {x + 7.75, y + 7.5 * skew});
                beam({x, y + 0.25}, {x + (pick(0, 5) == 0 ? uniform(-0.001, 0.001) : 0.0), y + 5.75});
                // The leader's touch point is up to 0.15 off the row, right at the reach of the
                // leader test.
                if (pick(0, 2) == 0)
                    label({x + 4.0, y + uniform(-0.15, 0.15)}, 0.0, 1.0);
                // Up to 0.16 off the column, so some leaders fall just beyond 0.15 and reach no
                // beam.
                if (pick(0, 3) == 0)
                    label({x + uniform(-0.16, 0.16), y + 3.0}, 1.0, 0.0);
                // A short beam 0.14 to 0.17 off the row, on both sides of the 0.1501 in-line
                // distance.
                if (pick(0, 9) == 0)
                    beam({x + 1.0, y + uniform(0.14, 0.17)}, {x + 3.0, y + uniform(0.14, 0.17)});
                if (pick(0, 3) == 0) {
                    // A labelled beam shorter than 0.1 in line with one unlabelled.
                    beam({x + 2.0, y + 3.0}, {x + 2.06, y + 3.0});
                    label({x + 2.03, y + 3.0}, 0.0, 0.5);
                    beam({x + 4.0, y + 3.0}, {x + 7.0, y + 3.0});
                }
            }
        // These beams cover cases far along a row, slightly askew, shorter than 0.1, not finite,
        // and sharing the end (7.75, 0) with the first row beam.
        beam({500.0, 0.0}, {520.0, 0.0});
        beam({500.0, 6.001}, {510.0, 6.0});
        beam({1.0, 1.0}, {1.05, 1.02});
        beam({nan, 0.0}, {4.0, 0.0});
        beam({7.75, 0.0}, {9.0, 0.0002});
        // A text equally near two leaders.
        label({20.0, 12.0}, 0.0, 1.0);
        label({20.0, 13.6}, 0.0, -1.0);
        // Both texts sit at (20, 12.8), 0.3 from the leader middles (20, 12.5) and (20, 13.1), so
        // the choice rests on how near ties are settled.
        names[names.GetSize() - 1].loc = names[names.GetSize() - 2].loc = {20.0, 12.8};
        // Shuffling makes the results depend on array order as both matchings define it, not on
        // the order in which the plan was built.
        std::shuffle(pairs.begin(), pairs.end(), random);
        std::shuffle(names.begin(), names.end(), random);
        std::shuffle(leaders.begin(), leaders.end(), random);

        // Both matchings write leader fields into the texts, so each gets its own copy.
        GS::Array<BeamNameInfo> expectedNames = names;
        GS::Array<BeamInfo> beams, expected;
        MatchByScan(pairs, expectedNames, expected, leaders);
        MatchBeamLabels(RebuildSettings(), pairs, names, beams, leaders);
        ASSERT_EQ(names.GetSize(), expectedNames.GetSize());
        for (USize k = 0; k < names.GetSize(); ++k) {
            ASSERT_EQ(names[k].hasLeader, expectedNames[k].hasLeader) << "text " << k;
            ASSERT_TRUE(Same(names[k].leaderBegin, expectedNames[k].leaderBegin)) << "text " << k;
        }
        ASSERT_EQ(beams.GetSize(), expected.GetSize()) << "round " << round;
        int sharedInLine = 0;
        for (USize k = 0; k < beams.GetSize(); ++k) {
            const BeamInfo& b = beams[k];
            const BeamInfo& e = expected[k];
            // The beams must come in the same order with bitwise equal ends, which checks pair and
            // text order as well.
            ASSERT_TRUE(Same(b.begin, e.begin) && Same(b.end, e.end) && Same(b.leaderBegin, e.leaderBegin)) << "beam " << k;
            ASSERT_EQ(b.id, e.id) << "round " << round << ", beam " << k;
            ASSERT_EQ(b.name, e.name) << "beam " << k;
            ASSERT_EQ(b.recognised, e.recognised) << "beam " << k;
            ASSERT_EQ(b.width, e.width) << "beam " << k;
            ASSERT_EQ(b.height, e.height) << "beam " << k;
            // A recognised beam with an empty name got its size from another beam.
            sharedInLine += b.recognised && b.name.IsEmpty() ? 1 : 0;
        }
        // Makes sure the random plans exercise sharing from beams in line, and not only by equal
        // ID.
        EXPECT_GT(sharedInLine, 20) << "round " << round << ": beams with no text of their own sized in line";
    }
}

TEST(IsBeamWidthAccepted, LimitAndPresets)
{
    RebuildBeamSettings s;
    s.maxBeamthick = 0.5;
    EXPECT_FALSE(IsBeamWidthAccepted(s, 0.6));
    // 0.33 is under the 0.5 limit yet refused while 0.3 passes, so the default preset list rules
    // it out; once the list is cleared, 0.33 passes.
    EXPECT_FALSE(IsBeamWidthAccepted(s, 0.33));
    EXPECT_TRUE(IsBeamWidthAccepted(s, 0.3));
    s.listBeamThicks.Clear();
    EXPECT_TRUE(IsBeamWidthAccepted(s, 0.33));
}

}  // namespace
