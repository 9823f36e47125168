// The grid records of the align, stretch and renumber tools: groups, ends and
// crossings, the moves of align and stretch, and the labels of renumbering.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/GridRecords.hpp"
#include "geometry/Pi.hpp"

namespace {

// Wraps MakeGridRecord with a null GUID and hands back the horizontal flag through the reference.
AxisRearrang Record(API_Coord origin, double angle, double length, bool mirrored, bool& horizontal)
{
    return MakeGridRecord(origin, angle, length, mirrored, API_Guid{}, horizontal);
}

// Wraps a single record in the array that the align and stretch functions take.
GS::Array<AxisRearrang> One(API_Coord origin, double angle, double length, bool mirrored = false)
{
    bool horizontal = false;
    return GS::Array<AxisRearrang>{Record(origin, angle, length, mirrored, horizontal)};
}

}  // namespace

TEST(GridRecords, GroupsEndsAndCrossingsByRotation)
{
    struct Case {
        const char* name;
        API_Coord origin;
        double angle, length;
        bool mirrored;
        bool horizontal;
        Int32 kind;
        API_Coord end;
    };
    // Kind 1 is expected on an axis, including within 5e-6 of 0 or 2π, and 0 at 80° and 100°; 80°
    // still groups as horizontal and 100° as vertical. Mirroring reverses the end: from (2, 1),
    // length 3 ends at (-1, 1).
    const Case cases[] = {
        {"at 0", {0, 1}, 0.0, 5, false, true, 1, {5, 1}},
        {"just under 2π counts as 0", {0, 1}, 2 * Pi - 5e-6, 5, false, true, 1, {5, 1}},
        {"just over 0", {0, 1}, 5e-6, 5, false, true, 1, {5, 1}},
        {"mirrored at 0 runs backwards", {2, 1}, 0.0, 3, true, true, 1, {-1, 1}},
        {"at π", {5, 0}, Pi, 5, false, true, 1, {0, 0}},
        {"at π/2", {3, 0}, Pi / 2, 4, false, false, 1, {3, 4}},
        {"80° is horizontal, ahead of its origin",
         {0, 0},
         80 * Pi / 180,
         1,
         false,
         true,
         0,
         {std::cos(80 * Pi / 180), std::sin(80 * Pi / 180)}},
        {"100° is vertical", {0, 0}, 100 * Pi / 180, 1, false, false, 0, {std::cos(100 * Pi / 180), std::sin(100 * Pi / 180)}},
        {"a negative rotation is brought into range", {0, 0}, -Pi / 2, 2, false, false, 1, {0, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool horizontal = false;
        const AxisRearrang r = Record(c.origin, c.angle, c.length, c.mirrored, horizontal);
        EXPECT_EQ(horizontal, c.horizontal);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_NEAR(r.end.x, c.end.x, 1e-12);
        EXPECT_NEAR(r.end.y, c.end.y, 1e-12);
    }
    bool horizontal = false;
    EXPECT_EQ(Record({3, 2}, 0.0, 0.0, false, horizontal).crossing.y, 2.0);  // no length: its begin point
    // A grid at π/4 through (3, 2) meets x = 0 at y = 2 - 3 = -1.
    EXPECT_EQ(Record({3, 2}, Pi / 4, std::sqrt(2.0), false, horizontal).crossing.y, -1.0);
}

TEST(GridRecords, AlignAndStretchMoveTheNearerEnd)
{
    struct Case {
        const char* name;
        API_Coord origin;
        double angle, length;
        bool stretch;
        double first, second;  // align: the click; stretch: the line's two x
        double beginX, newLength;
    };
    // Align moves the end nearer the click, or the origin on a tie. At π from (5, 0) the end lies
    // at x 0, so clicking -1 gives length 6. Stretch moves the end nearer the first x by the
    // second minus the first: 5.1 to 8 lengthens 0 to 5 by 2.9.
    const Case cases[] = {
        {"align beyond the end", {0, 0}, 0.0, 5, false, 7, 0, 0, 7},
        {"align before the origin", {0, 0}, 0.0, 5, false, -2, 0, -2, 7},
        {"align on a tie moves the origin", {0, 0}, 0.0, 5, false, 2.5, 0, 2.5, 2.5},
        {"align a grid at π", {5, 0}, Pi, 5, false, -1, 0, 5, 6},
        {"stretch the end", {0, 0}, 0.0, 5, true, 5.1, 8, 0, 7.9},
        {"stretch the origin", {0, 0}, 0.0, 5, true, 0.2, -1, -1.2, 6.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GS::Array<AxisRearrang> records = One(c.origin, c.angle, c.length);
        if (c.stretch)
            StretchRecordsBy(records, c.first, c.second, true);
        else
            AlignRecordsTo(records, c.first, true);
        EXPECT_NEAR(records[0].begin.x, c.beginX, 1e-12);
        EXPECT_NEAR(records[0].length, c.newLength, 1e-12);
    }
}

TEST(GridRecords, LabelsFollowTheCrossingsWithTheirStartOrderAndPrefix)
{
    auto labels = [](AxisToolSettings settings, std::vector<double> ys) {
        GS::Array<AxisRearrang> records;
        for (double y : ys) {
            bool horizontal = false;
            records.Push(MakeGridRecord({0, y}, 0.0, 5, false, API_Guid{}, horizontal));
        }
        LabelGridsByCrossing(settings, records, true);
        std::vector<std::string> out;
        for (const AxisRearrang& r : records)
            out.push_back(r.label);
        return out;
    };
    AxisToolSettings numeric;
    numeric.startText = "1";
    numeric.prefix = "P";
    // Labels follow the crossing order, not the input order: y 0, 6, 3 ascending give P1, P3, P2.
    EXPECT_EQ(labels(numeric, {0, 6, 3}), (std::vector<std::string>{"P1", "P3", "P2"}));
    numeric.ascending = false;
    EXPECT_EQ(labels(numeric, {0, 6, 3}), (std::vector<std::string>{"P3", "P1", "P2"}));
    numeric.ascending = true;
    numeric.startText = "12A";
    numeric.prefix = "%d";
    // Start text 12A starts at 12 and the prefix stays literal. Equal crossings share a label and
    // the next one counts every record before it: y 0, 0, 5 give 12, 12, 14.
    EXPECT_EQ(labels(numeric, {0, 0, 5}), (std::vector<std::string>{"%d12", "%d12", "%d14"}));

    AxisToolSettings letters;
    letters.startText = "A";
    std::vector<double> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(i);
    EXPECT_EQ(labels(letters, ten), (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H", "J", "K"}));
    letters.startText = "I";
    EXPECT_EQ(labels(letters, {0, 1})[0], "J");
    letters.startText = "Y";
    // After Z, labels go on with two letters.
    EXPECT_EQ(labels(letters, {0, 1, 2, 3}), (std::vector<std::string>{"Y", "Z", "AA", "AB"}));

    // Only the codes of 'I' and 'O' are passed over, whatever the start.
    struct LetterCase {
        const char* start;
        std::vector<std::string> expected;  // on grids at y = 0, 1, 2, ...
    };
    // Lowercase starts go on in lowercase and keep i and o, and '@' runs on into A.
    const LetterCase letterCases[] = {
        {"h", {"h", "i", "j"}},
        {"n", {"n", "o", "p"}},
        {"i", {"i", "j"}},
        {"y", {"y", "z", "aa"}},
        {"@", {"@", "A", "B", "C", "D", "E", "F", "G", "H", "J"}},
        {"M", {"M", "N", "P"}},
    };
    for (const LetterCase& c : letterCases) {
        letters.startText = c.start;
        std::vector<double> ys;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            ys.push_back(double(i));
        EXPECT_EQ(labels(letters, ys), c.expected) << "start " << c.start;
    }

    AxisToolSettings cut;
    cut.startText = "10";
    cut.prefix = "ABCDEFGH";
    // Labels are cut to nine bytes: an eight-byte prefix leaves room for one digit of 10.
    EXPECT_EQ(labels(cut, {0})[0], "ABCDEFGH1");
    cut.prefix = "轴号轴";  // nine bytes of UTF-8: the number does not fit
    EXPECT_EQ(labels(cut, {0})[0], "轴号轴");
    cut.prefix = "AB轴号轴";
    // The cut keeps whole UTF-8 characters: the third ideograph would reach eleven bytes, so eight
    // remain.
    EXPECT_EQ(labels(cut, {0})[0], "AB轴号");
}

TEST(GridRecords, LetterLabelsGoOnWithTwoLetters)
{
    EXPECT_EQ(LetterLabel(0, false), "A");
    EXPECT_EQ(LetterLabel(8, false), "J");   // no I
    EXPECT_EQ(LetterLabel(13, false), "O");  // O kept for grids from walls
    EXPECT_EQ(LetterLabel(24, false), "Z");
    EXPECT_EQ(LetterLabel(25, false), "AA");
    // With true, O is passed over as well, so Z comes one index earlier and AA follows at 24.
    EXPECT_EQ(LetterLabel(23, true), "Z");
    EXPECT_EQ(LetterLabel(24, true), "AA");
}
