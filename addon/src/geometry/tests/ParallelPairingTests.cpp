// Parallel line pairing and cleaning on small drawings whose pairs are known.
#include <gtest/gtest.h>

#include "GeometryTestSupport.hpp"

namespace {

// What one pairing call returns.
struct Pairing {
    GS::Array<ParallelLines> faces;
    GS::Array<ParallelLines> openings;
};

// Uses the one drawing as all three lists, with its whole size as the count.
Pairing Pair(const GS::Array<lines>& drawing, double maximumWidth)
{
    Pairing result;
    PairParallelLines(drawing, drawing, drawing, Int32(drawing.GetSize()), result.faces, result.openings, maximumWidth);
    return result;
}

void ExpectPoint(const API_Coord& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

TEST(PairParallelLines, FacePairRecord)
{
    const Pairing same = Pair({MakeLine(0, 0, 10, 0), MakeLine(0, 0.2, 10, 0.2)}, 0.2);
    ASSERT_EQ(same.faces.GetSize(), 1u);
    const ParallelLines& face = same.faces[0];
    EXPECT_EQ(face.index, -1);
    EXPECT_NEAR(face.width, 0.2, 1e-12);
    ExpectPoint(face.centreBegin, 0, 0.1);
    ExpectPoint(face.centreEnd, 10, 0.1);
    ExpectPoint(face.centreMiddle, 5, 0.1);
    ExpectPoint(face.centreDirection, 1, 0);
    EXPECT_FALSE(face.rebuildFlag);
    EXPECT_TRUE(same.openings.IsEmpty());

    // With the second line reversed, the record's first line comes out running from 10 to 0 as the
    // second does, and so does the centre line.
    const Pairing opposite = Pair({MakeLine(0, 0, 10, 0), MakeLine(10, 0.2, 0, 0.2)}, 0.2);
    ASSERT_EQ(opposite.faces.GetSize(), 1u);
    ExpectPoint(opposite.faces[0].first.begin, 10, 0);
    ExpectPoint(opposite.faces[0].first.end, 0, 0);
    ExpectPoint(opposite.faces[0].first.direction, -1, 0);
    ExpectPoint(opposite.faces[0].second.begin, 10, 0.2);
    ExpectPoint(opposite.faces[0].centreBegin, 10, 0.1);
    ExpectPoint(opposite.faces[0].centreEnd, 0, 0.1);
}

TEST(PairParallelLines, LinesRunningAlikeButSlightlyAskewKeepTheirDirection)
{
    // The unit directions differ by 0.00015: the first line still runs with
    // the second, and the centre line runs along the wall.
    const Pairing askew = Pair({MakeLine(0, 0, 10, 0), MakeLine(0, 0.2, 10, 0.2015)}, 0.3);
    // The second line rises 0.0015 over 10 m, so the centre line ends at (10, (0 + 0.2015) / 2) =
    // (10, 0.10075).
    ASSERT_EQ(askew.faces.GetSize(), 1u);
    ExpectPoint(askew.faces[0].first.begin, 0, 0);
    ExpectPoint(askew.faces[0].centreBegin, 0, 0.1);
    ExpectPoint(askew.faces[0].centreEnd, 10, 0.10075);
}

TEST(PairParallelLines, FaceWidthAndLengthRules)
{
    // The second line starts at x = 20, beyond the first's end, and lies offset above it.
    const struct {
        const char* name;
        double offset;
        double secondLength;
        double maximumWidth;
        bool paired;
    } cases[] = {
        {"not a whole centimetre", 0.2035, 10, 1.0, false},         {"above one metre", 1.004, 10, 5.0, false},
        {"just within the maximum width", 0.200005, 10, 0.2, true}, {"beyond the maximum width", 0.2001, 10, 0.2, false},
        {"length difference 0.3 of 0.401", 0.2, 9.7, 0.3, true},    {"length difference 0.5 of 0.601", 0.2, 9.5, 0.3, true},
        {"length difference 0.7 of 0.601", 0.2, 9.3, 0.3, false},   {"collinear lines of equal length", 0.0, 10, 0.3, true},
    };
    for (const auto& c : cases) {
        // offset sets the width and secondLength the length difference from the first's 10 m.
        const Pairing result =
            Pair({MakeLine(0, 0, 10, 0), MakeLine(20, c.offset, 20 + c.secondLength, c.offset)}, c.maximumWidth);
        // 0.200005 still pairs under a 0.2 limit but 0.2001 does not. 0.2035 fails even under a 1
        // m limit, and 1.004 fails under 5 m. Length differences of 0.3 and 0.5 pair, and 0.7 does
        // not.
        EXPECT_EQ(result.faces.GetSize(), c.paired ? 1u : 0u) << c.name;
    }
}

TEST(PairParallelLines, FacesPairAcrossTheirLineWhateverTheGapAlongIt)
{
    // The width is the least distance, which includes the distance from the
    // first line's begin to the second's infinite line.
    const Pairing result = Pair({MakeLine(0, 0, 1, 0), MakeLine(100, 0.2, 101, 0.2)}, 0.3);
    // The width is 0.2 though the lines are about 99 m apart along x.
    ASSERT_EQ(result.faces.GetSize(), 1u);
    EXPECT_NEAR(result.faces[0].width, 0.2, 1e-12);
}

TEST(PairParallelLines, OpeningsFromBothLoops)
{
    // Two 0.2 m jambs 0.9 apart with a 0.3 limit: no face, one opening from each loop (indexes 0
    // and 1), each 0.9 wide. The first centre line begins midway, at (0.45, 0).
    const Pairing narrow = Pair({MakeLine(0, 0, 0, 0.2), MakeLine(0.9, 0, 0.9, 0.2)}, 0.3);
    EXPECT_TRUE(narrow.faces.IsEmpty());
    ASSERT_EQ(narrow.openings.GetSize(), 2u);
    EXPECT_EQ(narrow.openings[0].index, 0);
    EXPECT_NEAR(narrow.openings[0].width, 0.9, 1e-12);
    EXPECT_EQ(narrow.openings[1].index, 1);
    EXPECT_NEAR(narrow.openings[1].width, 0.9, 1e-12);
    ExpectPoint(narrow.openings[0].centreBegin, 0.45, 0);

    // A 1.5 limit lets the same couple pair as a face too, and the openings stay.
    const Pairing wide = Pair({MakeLine(0, 0, 0, 0.2), MakeLine(0.9, 0, 0.9, 0.2)}, 1.5);
    ASSERT_EQ(wide.faces.GetSize(), 1u);
    EXPECT_NEAR(wide.faces[0].width, 0.9, 1e-12);
    EXPECT_EQ(wide.openings.GetSize(), 2u);

    // Jambs 0.33 long give one opening. Jambs 0.3 apart or 10.5 apart give none.
    EXPECT_EQ(Pair({MakeLine(0, 0, 0, 0.33), MakeLine(0.9, 0, 0.9, 0.33)}, 0.3).openings.GetSize(), 1u);
    EXPECT_TRUE(Pair({MakeLine(0, 0, 0, 0.2), MakeLine(0.3, 0, 0.3, 0.2)}, 0.3).openings.IsEmpty());
    EXPECT_TRUE(Pair({MakeLine(0, 0, 0, 0.2), MakeLine(10.5, 0, 10.5, 0.2)}, 0.3).openings.IsEmpty());
}

TEST(PairParallelLines, OpeningNumberingContinuesAcrossLoopsAndListsAreKept)
{
    // Jambs of two doors: the pair loop numbers its openings first, then the
    // opening loop goes on from there; openings is appended to.
    const GS::Array<lines> drawing{MakeLine(0, 0, 0, 0.2), MakeLine(0.9, 0, 0.9, 0.2), MakeLine(5, 0, 5, 0.2),
                                   MakeLine(6, 0, 6, 0.2)};
    // Both outputs start with one record. faces ends up empty, so it is replaced, while openings
    // keeps its record 77 and gains the new ones after it.
    GS::Array<ParallelLines> faces{ParallelLines{}};
    GS::Array<ParallelLines> openings{ParallelLines{}};
    openings[0].index = 77;
    PairParallelLines(drawing, drawing, drawing, 4, faces, openings, 0.3);
    EXPECT_TRUE(faces.IsEmpty());
    ASSERT_GT(openings.GetSize(), 2u);
    EXPECT_EQ(openings[0].index, 77);
    // New openings are numbered 0, 1, 2 and so on in order, after the kept record.
    for (USize i = 1; i < openings.GetSize(); ++i)
        EXPECT_EQ(openings[i].index, Int32(i - 1));
}

TEST(PairParallelLines, EmptyShortAndOversizedCounts)
{
    const GS::Array<lines> two{MakeLine(0, 0, 10, 0), MakeLine(0, 0.2, 10, 0.2)};
    // A count of zero, one or below zero pairs nothing, and still clears the faces output.
    for (Int32 n : {0, 1, -5}) {
        GS::Array<ParallelLines> faces{ParallelLines{}}, openings;
        PairParallelLines(two, two, two, n, faces, openings, 0.3);
        EXPECT_TRUE(faces.IsEmpty()) << n;
    }
    GS::Array<ParallelLines> faces, openings;
    PairParallelLines({}, {}, {}, 0, faces, openings, 0.3);
    EXPECT_TRUE(faces.IsEmpty());
    EXPECT_TRUE(openings.IsEmpty());
    // A count beyond the lists visits only the lines that are there.
    PairParallelLines(two, two, {}, 1000, faces, openings, 0.3);
    // The count of 1000 runs past all three lists; the first two lines still make their one face.
    EXPECT_EQ(faces.GetSize(), 1u);
}

// Builds one face record from two lines, with a 1 m limit and an empty third list. A default
// record comes back if the call does not give exactly one face.
ParallelLines FacePair(const lines& a, const lines& b)
{
    GS::Array<ParallelLines> faces, openings;
    PairParallelLines({a, b}, {a, b}, {}, 2, faces, openings, 1.0);
    EXPECT_EQ(faces.GetSize(), 1u);
    return faces.IsEmpty() ? ParallelLines{} : faces[0];
}

// Four parallel lines of equal extent, 0.2 apart.
const lines A = MakeLine(0, 0, 10, 0), B = MakeLine(0, 0.2, 10, 0.2);
const lines C = MakeLine(0, 0.4, 10, 0.4), D = MakeLine(0, 0.6, 10, 0.6);

TEST(RefineParallelLines, DropsAPairThatEnclosesAnotherPairsLine)
{
    // A–D encloses B and C, so it goes, and A–B and C–D stay in order.
    GS::Array<ParallelLines> pairs{FacePair(A, B), FacePair(A, D), FacePair(C, D)};
    RefineParallelLines(pairs);
    ASSERT_EQ(pairs.GetSize(), 2u);
    EXPECT_NEAR(pairs[0].second.begin.y, 0.2, 1e-12);
    EXPECT_NEAR(pairs[1].first.begin.y, 0.4, 1e-12);
}

TEST(RefineParallelLines, DropsAPairThatOnlyBridgesTwoOthers)
{
    // B–C only joins A–B to C–D, so it goes.
    GS::Array<ParallelLines> pairs{FacePair(A, B), FacePair(B, C), FacePair(C, D)};
    RefineParallelLines(pairs);
    ASSERT_EQ(pairs.GetSize(), 2u);
    EXPECT_NEAR(pairs[0].first.begin.y, 0.0, 1e-12);
    EXPECT_NEAR(pairs[1].first.begin.y, 0.4, 1e-12);
}

TEST(RefineParallelLines, JoinsCentreLinesAtASharedCorner)
{
    // Two 5 m walls meeting at the origin, whose centre lines cross at (0.1, 0.1).
    const ParallelLines horizontal = FacePair(MakeLine(0, 0, 5, 0), MakeLine(0, 0.2, 5, 0.2));
    const ParallelLines vertical = FacePair(MakeLine(0, 0, 0, 5), MakeLine(0.2, 0, 0.2, 5));
    EXPECT_EQ(CountSharedCorners(horizontal, vertical), 1);
    // A pair compared with itself shares at least four corners.
    EXPECT_GE(CountSharedCorners(horizontal, horizontal), 4);
    GS::Array<ParallelLines> pairs{horizontal, vertical};
    // Both centre lines are moved to begin at the crossing, (0.1, 0.1), and keep their far ends.
    RefineParallelLines(pairs);
    ASSERT_EQ(pairs.GetSize(), 2u);
    ExpectPoint(pairs[0].centreBegin, 0.1, 0.1);
    ExpectPoint(pairs[0].centreEnd, 5, 0.1);
    ExpectPoint(pairs[1].centreBegin, 0.1, 0.1);
    ExpectPoint(pairs[1].centreEnd, 0.1, 5);
    ExpectPoint(pairs[0].centreMiddle, 2.5, 0.1);  // not updated
}

TEST(RefineParallelLines, LineBetweenPair)
{
    // A band from y = 0 to y = 0.4, running from x = 0 to 10.
    const ParallelLines pair = FacePair(MakeLine(0, 0, 10, 0), MakeLine(0, 0.4, 10, 0.4));
    EXPECT_TRUE(IsLineBetweenPair(MakeLine(2, 0.2, 4, 0.2), pair));
    EXPECT_FALSE(IsLineBetweenPair(MakeLine(2, 0.5, 4, 0.5), pair));    // outside the band
    EXPECT_FALSE(IsLineBetweenPair(MakeLine(2, 0.4, 4, 0.4), pair));    // on a face
    EXPECT_FALSE(IsLineBetweenPair(MakeLine(11, 0.2, 13, 0.2), pair));  // beyond its ends
    EXPECT_FALSE(IsLineBetweenPair(MakeLine(3, 0.1, 3, 0.3), pair));    // not parallel
}

}  // namespace
