// The layout rules by tables of cases: rows, end pieces, hangers, drop-edge
// points and LED strips.
#include "CeilingFixture.hpp"
#include "ceiling_gypsum/KeelRowRules.hpp"

namespace {

using ceilingtest::ExpectAllNear;

// Tables of cases for the keel layout rules: row positions across a span, the pieces of a cut row,
// cross end pieces, hanger spots along a keel, drop-edge spots and LED strip offsets. Each test
// gives one rule plain numbers, with no model or session, and compares the result with
// ExpectAllNear or EXPECT_EQ, naming a failing case by its text.
TEST(KeelRowRules, RowsCloseAtTheFarEdgeAndAddARowForALargeRemainder)
{
    struct Case {
        const char* what;
        double width, d, s, threshold;
        std::vector<double> rows;
    };
    // Rows step from 0.2 by the spacing and the last row closes at width − 0.2. At width 3.0 the
    // regular row 2.6 would leave only 0.2 to the closing row 2.8, which is below 0.25, so 2.6 is
    // dropped. At width 3.1 the gap from 2.6 to 2.9 is 0.3, so both rows stay.
    const Case cases[] = {
        {"remainder 0.2 below 0.25", 3.0, 0.2, 0.6, 0.25, {0.2, 0.8, 1.4, 2.0, 2.8}},
        {"remainder 0.3 reaches 0.25", 3.1, 0.2, 0.6, 0.25, {0.2, 0.8, 1.4, 2.0, 2.6, 2.9}},
        {"main remainder 0.31 adds a row", 2.91, 0.2, 1.1, 0.3, {0.2, 1.3, 2.4, 2.71}},
        {"main remainder 0.29 does not", 2.89, 0.2, 1.1, 0.3, {0.2, 1.3, 2.69}},
        {"an exact 0.3 counts although the double is below", 4.0, 0.2, 1.1, 0.3, {0.2, 1.3, 2.4, 3.5, 3.8}},
        {"an exact multiple", 1.6, 0.2, 0.6, 0.25, {0.2, 0.8, 1.4}},
        {"a span too short for a regular row", 0.3, 0.2, 0.6, 0.25, {0.1}},
        {"a negative span of more than a spacing", -1.0, 0.2, 0.6, 0.25, {}},
        {"no spacing", 3.0, 0.2, 0.0, 0.25, {}},
    };
    for (const Case& c : cases)
        ExpectAllNear(RowPositions(0.0, c.width, c.d, c.s, c.threshold), c.rows, c.what);
}

TEST(KeelRowRules, ZeroLengthPiecesOfARowCutThroughAVertexAreDropped)
{
    // The points pair up as (0,0)-(0,0), (1,0)-(3,0) and a lone (4,0); only the piece from 1 to 3
    // is expected back, as its two end points.
    const GS::Array<API_Coord> points{{0, 0}, {0, 0}, {1, 0}, {3, 0}, {4, 0}};
    const GS::Array<API_Coord> segments = RowSegments(points);
    ASSERT_EQ(segments.GetSize(), 2u);
    EXPECT_EQ(segments[0].x, 1.0);
    EXPECT_EQ(segments[1].x, 3.0);
}

TEST(KeelRowRules, CrossEndPiecesReachFromTheBoundaryToTheNearestMinorKeel)
{
    // Minor rows at 0.2 + 0.6 j over a level box 0..6.
    struct Case {
        const char* what;
        double x0, x1;
        std::vector<double> starts, lengths;
    };
    // Each piece stops 0.025 away from the row it reaches: 0.1 + 0.075 = 0.175 = 0.2 − 0.025, 0.5
    // + 0.275 = 0.775 = 0.8 − 0.025, and at the hole 2.625 = 2.6 + 0.025.
    const Case cases[] = {
        {"start 0.1 before the first minor row", 0.1, 5.9, {0.1, 5.825}, {0.075, 0.075}},
        {"start beyond the first row: head up to the next", 0.5, 5.9, {0.5, 5.825}, {0.275, 0.075}},
        {"a segment ending at a hole", 0.006, 3.0, {0.006, 2.625}, {0.169, 0.375}},
    };
    for (const Case& c : cases) {
        const std::vector<EndPiece> pieces = CrossEndPieces({c.x0, 1.0}, {c.x1, 1.0}, 0.0, 6.0, 0.2, 0.6);
        std::vector<double> starts, lengths;
        for (const EndPiece& piece : pieces) {
            starts.push_back(piece.start.x);
            lengths.push_back(piece.length);
        }
        ExpectAllNear(starts, c.starts, c.what);
        ExpectAllNear(lengths, c.lengths, c.what);
    }
}

TEST(KeelRowRules, HangersSitAtTheEndsAndEverySpacingBetween)
{
    struct Case {
        const char* what;
        double L;
        std::vector<double> at;
        std::vector<bool> mirrored;
    };
    // The ends sit 0.2 in and the inner spots step 1.0 from 1.2. For 2.5 m the spot at 2.2 would
    // be 0.1 from the end at 2.3 and is dropped; for 3.4 m the next step lands on 3.2 and is not
    // added twice. Only the first inner spot is expected mirrored.
    const Case cases[] = {
        {"3.0 m: remainder 0.6", 3.0, {0.2, 2.8, 1.2, 2.2}, {false, false, true, false}},
        {"2.5 m: remainder 0.1 drops one", 2.5, {0.2, 2.3, 1.2}, {false, false, true}},
        {"0.5 m: one in the middle", 0.5, {0.25}, {false}},
        {"3.4 m: an exact remainder of 0", 3.4, {0.2, 3.2, 1.2, 2.2}, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        std::vector<double> at;
        std::vector<bool> mirrored;
        for (const HangerSpot& spot : HangerSpots(c.L, 0.2, 1.0)) {
            at.push_back(spot.at);
            mirrored.push_back(spot.mirrored);
        }
        ExpectAllNear(at, c.at, c.what);
        EXPECT_EQ(mirrored, c.mirrored) << c.what;
    }
}

TEST(KeelRowRules, DropEdgePointsAndLedStrips)
{
    // Spots step 0.8 from 0.2. On a 2.4 m edge a last spot at 2.4 − 0.2 = 2.2 is added after 1.8;
    // with false the step at 1.8 is listed twice.
    ExpectAllNear(DropEdgeSpots(2.0, true), {0.2, 1.0, 1.8}, "2.0 m, remainder 0 below 0.2");
    ExpectAllNear(DropEdgeSpots(2.4, true), {0.2, 1.0, 1.8, 2.2}, "2.4 m, remainder 0.4");
    ExpectAllNear(DropEdgeSpots(2.0, false), {0.2, 1.0, 1.8, 1.8}, "trough sides keep every step");
    // Offsets are centred on the edge and 0.7 apart; 0.48 = 0.5 − 0.02 is the shortest edge that
    // takes one strip.
    ExpectAllNear(LedStripOffsets(3.0, 0.5), {0.0, 0.7, -0.7}, "3.0 m edge, 500 mm strips");
    ExpectAllNear(LedStripOffsets(0.47, 0.5), {}, "an edge shorter than the strip less 0.02");
    ExpectAllNear(LedStripOffsets(0.48, 0.5), {0.0}, "just long enough for one");
}

}  // namespace
