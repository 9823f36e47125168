// The indexed pairing and cleaning against the all-couples reference, on
// random drawings built to hit the tests' boundaries: walls at whole and
// nearly whole centimetre widths, collinear runs, door jambs, near-vertical and
// nearly parallel lines, tiny lines, reversed lines and stored middles or
// directions that do not match the ends.
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "AllCouplesReference.hpp"
#include "GeometryTestSupport.hpp"
#include "geometry/Pi.hpp"

namespace {

// Builds random drawings from a seeded std::mt19937, so one seed always gives the same drawing;
// each helper draws from the one engine, so the order of the calls fixes every value.
class RandomDrawing {
public:
    explicit RandomDrawing(unsigned seed) : random(seed) {}

    // Each pass of the loop adds one shape of one to six lines: about 35% walls, 15% jambs, 10%
    // collinear runs, 10% near-vertical pairs and 30% noise, by the ranges of kind.
    GS::Array<lines> Make(int count, double extent)
    {
        GS::Array<lines> drawing;
        while (int(drawing.GetSize()) < count) {
            const double kind = Uniform(0, 1);
            if (kind < 0.35)
                AddWall(drawing, extent);
            else if (kind < 0.5)
                AddJambs(drawing, extent);
            else if (kind < 0.6)
                AddCollinearRun(drawing, extent);
            else if (kind < 0.7)
                AddNearVertical(drawing, extent);
            else
                AddNoise(drawing, extent);
        }
        // The last shape can overshoot the count (a wall with a door adds six lines), so the array
        // is cut back to exactly count lines.
        drawing.SetSize(USize(count));
        return drawing;
    }

private:
    // A new distribution is made on each call; only the engine carries state between draws.
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    // Snapped to a grid of 5 mm so that many values coincide.
    double Snap(double x) { return std::round(x / 0.005) * 0.005; }

    // Half the lines are stored with their ends swapped, and one line in 41 gets its stored middle
    // moved up to 0.5 m along x. Another one in 41 gets a random direction that need not be a unit
    // vector. Either way the stored fields no longer match the ends.
    void Push(GS::Array<lines>& drawing, double x1, double y1, double x2, double y2)
    {
        lines line = Pick(0, 1) ? MakeLine(x1, y1, x2, y2) : MakeLine(x2, y2, x1, y1);
        if (Pick(0, 40) == 0)
            line.middle.x += Uniform(-0.5, 0.5);
        if (Pick(0, 40) == 0)
            line.direction = API_Coord{Uniform(-1, 1), Uniform(-1, 1)};
        drawing.Push(line);
    }

    // Both faces of a wall along a random direction, sometimes broken by a
    // door whose jambs close the wall ends.
    void AddWall(GS::Array<lines>& drawing, double extent)
    {
        // Axis-aligned, 30 degrees, 0.0004 rad off vertical and 0.003 rad off horizontal.
        const double angles[] = {0.0, Pi / 2, Pi / 6, Pi / 2 + 0.0004, 0.003};
        const double angle = angles[Pick(0, 4)];
        // Whole centimetres, near misses such as 0.2035 and 0.2001, and widths around and above
        // one metre.
        const double widths[] = {0.1, 0.2, 0.24, 0.2035, 0.3, 0.37, 0.2001, 0.5, 0.99, 1.004};
        const double width = widths[Pick(0, 9)];
        const double x = Snap(Uniform(0, extent)), y = Snap(Uniform(0, extent));
        const double length = Snap(Uniform(0.3, 12));
        // n is u turned a quarter turn counter-clockwise, so the second face lies width to the
        // left of the wall's direction.
        const double ux = std::cos(angle), uy = std::sin(angle), nx = -uy, ny = ux;
        auto face = [&](double from, double to, double offset) {
            Push(drawing, x + ux * from + nx * offset, y + uy * from + ny * offset, x + ux * to + nx * offset,
                 y + uy * to + ny * offset);
        };
        // One wall in three gets a second face up to 0.8 m longer or shorter, on both sides of the
        // 0.5 m length rule in KeepsWallFace.
        const double otherLength = length + (Pick(0, 2) == 0 ? Uniform(-0.8, 0.8) : 0.0);
        // Half the walls have no door: just two faces.
        if (Pick(0, 1) == 0) {
            face(0, length, 0);
            face(0, otherLength, width);
            return;
        }
        const double door = Snap(Uniform(0.6, 1.2));
        const double at = Snap(Uniform(0, length));
        face(0, at, 0);
        face(0, at, width);
        // The part past the door starts at at + door and ends at length + door, so the door
        // lengthens the wall rather than cutting into it.
        face(at + door, length + door, 0);
        face(at + door, length + door, width);
        // A jamb crosses the wall from the first face to the second at the given distance along
        // it.
        auto jamb = [&](double along) {
            Push(drawing, x + ux * along, y + uy * along, x + ux * along + nx * width, y + uy * along + ny * width);
        };
        jamb(at);
        jamb(at + door);
    }

    // Short lines facing each other across a gap of 0.3 to 11 m.
    void AddJambs(GS::Array<lines>& drawing, double extent)
    {
        const double x = Snap(Uniform(0, extent)), y = Snap(Uniform(0, extent));
        // Half the time the length is 0.2 and the gap 0.9 exactly, so many pairs repeat the same
        // numbers.
        const double length = Pick(0, 1) ? Snap(Uniform(0.03, 0.4)) : 0.2;
        const double gap = Pick(0, 1) ? Snap(Uniform(0.3, 11)) : 0.9;
        // One time in four the second jamb slips up to 2 mm along its line. Separately, one
        // vertical second jamb in four is made 0.8 mm longer.
        const double slip = Pick(0, 3) == 0 ? Uniform(-0.002, 0.002) : 0.0;
        if (Pick(0, 1)) {
            Push(drawing, x, y, x, y + length);
            Push(drawing, x + gap, y + slip, x + gap, y + slip + length + (Pick(0, 3) == 0 ? 0.0008 : 0.0));
        } else {
            Push(drawing, x, y, x + length, y);
            Push(drawing, x + slip, y + gap, x + slip + length, y + gap);
        }
    }

    // Segments on one line or at whole-centimetre offsets, far apart along it.
    void AddCollinearRun(GS::Array<lines>& drawing, double extent)
    {
        const double y = Snap(Uniform(0, extent));
        const double length = Snap(Uniform(0.5, 4));
        const int pieces = Pick(2, 6);
        for (int i = 0; i < pieces; ++i) {
            const double x = Snap(Uniform(0, extent));
            // Offsets are whole centimetres from 0 to 0.4 m.
            const double offset = 0.01 * Pick(0, 40);
            // Half the pieces change length by up to 0.6 m, snapped to 5 mm.
            Push(drawing, x, y + offset, x + length + (Pick(0, 1) ? 0.0 : Snap(Uniform(-0.6, 0.6))), y + offset);
        }
    }

    // Lines within 0.001 of vertical by their x extent, short and long, whose
    // direction may be far from vertical.
    void AddNearVertical(GS::Array<lines>& drawing, double extent)
    {
        const double x = Snap(Uniform(0, extent)), y = Snap(Uniform(0, extent));
        const double dx = Uniform(-0.001, 0.001);
        // One time in three dy is within 3 mm, so the line is hardly longer than its x drift and
        // may point far from vertical.
        const double dy = Pick(0, 2) == 0 ? Uniform(-0.003, 0.003) : Snap(Uniform(0.05, 6));
        Push(drawing, x, y, x + dx, y + dy);
        // The second line starts a whole number of centimetres (up to 0.6 m) to the side and up to
        // 2 m lower or higher, but ends at the same y + dy offset.
        Push(drawing, x + 0.01 * Pick(0, 60), y + Snap(Uniform(-2, 2)), x + 0.01 * Pick(0, 60) + Uniform(-0.001, 0.001), y + dy);
    }

    void AddNoise(GS::Array<lines>& drawing, double extent)
    {
        // Noise is not snapped, so its values seldom coincide with the others.
        const double x = Uniform(0, extent), y = Uniform(0, extent);
        const int shape = Pick(0, 3);
        if (shape == 0) {
            Push(drawing, x, y, x + Uniform(-3, 3), y + Uniform(-3, 3));
        } else if (shape == 1) {
            Push(drawing, x, y, x + Uniform(-0.00002, 0.00002), y + Uniform(-0.00002, 0.00002));  // tiny
        } else if (shape == 2) {
            const double slope = Uniform(-0.2, 0.2);
            Push(drawing, x, y, x + 4, y + 4 * slope);
            // The two slopes differ by up to 0.011.
            Push(drawing, x, y + 0.2, x + 4, y + 0.2 + 4 * (slope + Uniform(-0.011, 0.011)));  // nearly parallel
        } else {
            Push(drawing, x, y, x + 0.3, y);  // a column
            Push(drawing, x + 0.3, y, x + 0.3, y + 0.3);
            Push(drawing, x + 0.3, y + 0.3, x, y + 0.3);
            Push(drawing, x, y + 0.3, x, y);
        }
    }

    std::mt19937 random;
};

// Compares the stored bits. A NaN matches a NaN with the same bits, while 0.0 and -0.0 do not
// match.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; }

// Every coordinate of the ends, the middle and the direction must match.
bool SameLine(const lines& a, const lines& b)
{
    return SameBits(a.begin.x, b.begin.x) && SameBits(a.begin.y, b.begin.y) && SameBits(a.end.x, b.end.x) &&
           SameBits(a.end.y, b.end.y) && SameBits(a.middle.x, b.middle.x) && SameBits(a.middle.y, b.middle.y) &&
           SameBits(a.direction.x, b.direction.x) && SameBits(a.direction.y, b.direction.y);
}

// Every field of the record must match, its index and rebuildFlag included.
bool SamePair(const ParallelLines& a, const ParallelLines& b)
{
    return a.index == b.index && SameLine(a.first, b.first) && SameLine(a.second, b.second) && SameBits(a.width, b.width) &&
           SameBits(a.centreBegin.x, b.centreBegin.x) && SameBits(a.centreBegin.y, b.centreBegin.y) &&
           SameBits(a.centreEnd.x, b.centreEnd.x) && SameBits(a.centreEnd.y, b.centreEnd.y) &&
           SameBits(a.centreMiddle.x, b.centreMiddle.x) && SameBits(a.centreMiddle.y, b.centreMiddle.y) &&
           SameBits(a.centreDirection.x, b.centreDirection.x) && SameBits(a.centreDirection.y, b.centreDirection.y) &&
           a.rebuildFlag == b.rebuildFlag;
}

void ExpectSameList(const GS::Array<ParallelLines>& actual, const GS::Array<ParallelLines>& expected, const char* what)
{
    // Sizes are checked first; the assertion stops at the first differing record.
    ASSERT_EQ(actual.GetSize(), expected.GetSize()) << what;
    for (USize i = 0; i < actual.GetSize(); ++i)
        ASSERT_TRUE(SamePair(actual[i], expected[i])) << what << " #" << i;
}

// What a caller of the overlapping search might keep besides overlap: the
// rebuild's own condition.
bool KeepsWallFace(const ParallelLines& pair)
{
    // Keeps a face only if its width is at least 0.01 and its two lines' lengths differ by at most
    // 0.5.
    return pair.width >= 0.01 && std::fabs(DistanceBetweenPoints(pair.first.begin, pair.first.end) -
                                           DistanceBetweenPoints(pair.second.begin, pair.second.end)) <= 0.5;
}

// The overlapping search gives the reference's faces that overlap and that
// the caller keeps, in the same order, and the same openings.
void ExpectOverlappingFacesOfReference(const GS::Array<lines>& first, const GS::Array<lines>& second,
                                       const GS::Array<lines>& third, Int32 n, double maximumWidth,
                                       const GS::Array<ParallelLines>& expectedFaces,
                                       const GS::Array<ParallelLines>& expectedOpenings, const char* what)
{
    // Filtering keeps the reference's order.
    GS::Array<ParallelLines> expected;
    for (const ParallelLines& face : expectedFaces)
        if (DoFacesOverlap(face) && KeepsWallFace(face))
            expected.Push(face);
    GS::Array<ParallelLines> faces, openings;
    PairOverlappingParallelLines(first, second, third, n, faces, openings, maximumWidth, KeepsWallFace);
    ExpectSameList(faces, expected, what);
    ExpectSameList(openings, expectedOpenings, what);

    // The openings as couples make the same records, and their middles are the records' bit for bit.
    std::vector<OpeningCouple> couples{OpeningCouple{}};
    // couples starts with one default entry and faces still holds the first call's result. The
    // checks below pass only if this call replaces the contents of both rather than appending to
    // them.
    PairOverlappingParallelLines(first, second, third, n, faces, couples, maximumWidth, KeepsWallFace);
    ExpectSameList(faces, expected, what);
    GS::Array<ParallelLines> made;
    for (const OpeningCouple& couple : couples) {
        made.Push(MakeOpeningPair(couple));
        const API_Coord middle = OpeningCentreMiddle(couple);
        // OpeningCentreMiddle must give the same bits as the centreMiddle of the record that
        // MakeOpeningPair builds.
        ASSERT_TRUE(SameBits(middle.x, made.GetLast().centreMiddle.x) && SameBits(middle.y, made.GetLast().centreMiddle.y))
            << what << " opening #" << made.GetSize() - 1;
    }
    ExpectSameList(made, expectedOpenings, what);
}

// One random run: its seed, the side of the square the lines are drawn in, the width limit for
// faces, and whether the three lists are drawn separately.
struct Scenario {
    const char* name;
    unsigned seed;
    double extent;
    // A negative limit leaves no face passing.
    double maximumWidth;
    bool separateLists;
};

TEST(ParallelPairingAgainstAllCouples, RandomDrawingsGiveExactlyTheAllCouplesResult)
{
    const Scenario scenarios[] = {
        {"dense, walls up to 0.3", 11, 40.0, 0.3, false},   {"dense, any width", 12, 40.0, 1.5, false},
        {"sparse, walls up to 0.5", 13, 150.0, 0.5, false}, {"three different lists, short count", 14, 40.0, 0.4, true},
        {"no face can pass", 15, 40.0, -1.0, false},
    };
    for (const Scenario& s : scenarios) {
        RandomDrawing random(s.seed);
        const GS::Array<lines> first = random.Make(2000, s.extent);
        // Without separate lists, all three lists are the same 2000 lines.
        const GS::Array<lines> second = s.separateLists ? random.Make(1800, s.extent) : first;
        const GS::Array<lines> third = s.separateLists ? random.Make(1500, s.extent) : first;
        // 1700 is fewer lines than the first two lists hold but more than the third, so the count
        // runs past the end of one list.
        const Int32 n = s.separateLists ? 1700 : Int32(first.GetSize());

        GS::Array<ParallelLines> faces, openings, expectedFaces, expectedOpenings;
        PairParallelLines(first, second, third, n, faces, openings, s.maximumWidth);
        reference::PairParallelLines(first, second, third, n, expectedFaces, expectedOpenings, s.maximumWidth);
        // Guards against a drawing too sparse to test anything: faces are required only when a
        // width can pass, but openings are expected in every scenario.
        if (s.maximumWidth > 0) {
            EXPECT_GT(expectedFaces.GetSize(), 100u) << s.name;
        }
        EXPECT_GT(expectedOpenings.GetSize(), 50u) << s.name;
        ExpectSameList(faces, expectedFaces, s.name);
        ExpectSameList(openings, expectedOpenings, s.name);
        ExpectOverlappingFacesOfReference(first, second, third, n, s.maximumWidth, expectedFaces, expectedOpenings, s.name);

        // The reference cleaning visits every couple of pairs: a few thousand.
        GS::Array<ParallelLines> sample = expectedFaces;
        // The reference cleaning's cost grows with every couple of faces, so it gets at most the
        // first 2000.
        if (sample.GetSize() > 2000)
            sample.SetSize(2000);
        GS::Array<ParallelLines> refined = sample, expectedRefined = sample;
        RefineParallelLines(refined);
        reference::RefineParallelLines(expectedRefined);
        if (s.maximumWidth > 0) {
            // The cleaning must drop some faces, or the comparison would prove little.
            EXPECT_LT(expectedRefined.GetSize(), sample.GetSize()) << s.name;
        }
        ExpectSameList(refined, expectedRefined, s.name);
    }
}

TEST(ParallelPairingAgainstAllCouples, IllFormedLinesAreComparedWithEveryLine)
{
    RandomDrawing random(21);
    // 600 lines in 20 m give many close neighbours for the bad lines.
    GS::Array<lines> drawing = random.Make(600, 20.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    drawing[5].begin.x = nan;
    drawing[17].middle.y = inf;
    drawing[40].direction.x = nan;
    drawing[41] = MakeLine(0, 0, inf, 0);
    drawing[42] = MakeLine(1e300, 0, 1e300, 0.2);
    drawing[43] = MakeLine(0, 0.2, 1e16, 0.2);

    GS::Array<ParallelLines> faces, openings, expectedFaces, expectedOpenings;
    PairParallelLines(drawing, drawing, drawing, Int32(drawing.GetSize()), faces, openings, 0.5);
    reference::PairParallelLines(drawing, drawing, drawing, Int32(drawing.GetSize()), expectedFaces, expectedOpenings, 0.5);
    ExpectSameList(faces, expectedFaces, "faces");
    ExpectSameList(openings, expectedOpenings, "openings");
    ExpectOverlappingFacesOfReference(drawing, drawing, drawing, Int32(drawing.GetSize()), 0.5, expectedFaces, expectedOpenings,
                                      "overlapping faces");

    GS::Array<ParallelLines> refined = faces, expectedRefined = faces;
    // The same NaN goes into both copies, so the two cleanings start from identical input.
    refined[0].first.begin.y = nan;
    expectedRefined[0].first.begin.y = nan;
    RefineParallelLines(refined);
    reference::RefineParallelLines(expectedRefined);
    ExpectSameList(refined, expectedRefined, "refined");
}

}  // namespace
