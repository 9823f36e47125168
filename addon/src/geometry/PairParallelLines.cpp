// Pairing of parallel drawing lines. The specified result is that of visiting
// every couple of lines in list order; on whole-floor drawings that is far too
// slow, so the couples that can pass a test are found through indexes (by
// direction and offset for faces, by position for openings), tested with the
// same tests, and put back into list order before the records are made.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/ParallelLines.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/detail/DirectionStripIndex.hpp"
#include "geometry/detail/ParallelPairSteps.hpp"
#include "geometry/detail/PointGrid.hpp"

using namespace ParallelPairSteps;

namespace {

// A couple that passed a test: positions of its earlier and later line, and
// the width the test found.
struct CoupleHit {
    Int32 e;
    Int32 q;
    double width;
};

// Lines whose values are all finite and of a placeable size take part in the
// indexed search; the few others are tried against every line.
bool IsWellFormed(const lines& line)
{
    constexpr double limit = 1e15;
    for (double value : {line.begin.x, line.begin.y, line.end.x, line.end.y, line.middle.x, line.middle.y,
                         line.direction.x, line.direction.y}) {
        if (!(std::fabs(value) <= limit)) return false;
    }
    return true;
}

double LineLength(const lines& line) { return DistanceBetweenPoints(line.begin, line.end); }

// A face pair needs the distance of E's middle from Q's line within 0.001 of
// the pair width, which is at most 1.003 (a whole centimetre up to 1.00) and
// at most the maximum width: no middle farther than this can pair as a face.
double FaceReach(double maximumWidth) { return std::min(1.003, maximumWidth + 0.00001) + 0.001; }

// An opening needs E's middle within 10 of the foot on Q's line and that foot
// within 0.001 of Q's middle.
constexpr double OpeningReach = OpeningMaxDistance + OpeningPairLoopFootTolerance + 1e-6;

// Lengths an opening's later line may have, loosely bounded: the tests decide.
bool MayBeOpeningPartner(const lines& q, double maxLength)
{
    const double length = LineLength(q);
    return length > OpeningMinLength - OpeningLengthDifference - 1e-6 &&
           length <= maxLength + OpeningLengthDifference + 1e-6;
}

bool MayBeOpeningSide(const lines& e, double maxLength)
{
    const double length = LineLength(e);
    return length > OpeningMinLength - 1e-6 && length <= maxLength + 1e-6;
}

struct PairLoopTester {
    const lines* first;
    const lines* second;
    double maximumWidth;
    std::vector<CoupleHit>& faceHits;
    std::vector<CoupleHit>& openingHits;

    void TestFace(Int32 a, const lines& e, Int32 k, const lines& q) const
    {
        if (!AreLinesParallel(e, q)) return;
        double width = 0.0;
        if (PassesFaceTest(e, q, maximumWidth, width)) faceHits.push_back(CoupleHit{a, k, width});
    }
    void TestFace(Int32 a, Int32 k) const { TestFace(a, first[a], k, second[k]); }
    void TestOpening(Int32 a, Int32 k) const
    {
        if (!AreLinesParallel(first[a], second[k])) return;
        double width = 0.0;
        if (PassesPairLoopOpeningTest(first[a], second[k], width)) openingHits.push_back(CoupleHit{a, k, width});
    }
};

void CollectPairLoopHits(const lines* first, Int32 firstCount, const lines* second, Int32 secondCount,
                         double maximumWidth, std::vector<CoupleHit>& faceHits, std::vector<CoupleHit>& openingHits)
{
    const PairLoopTester tester{first, second, maximumWidth, faceHits, openingHits};
    const double faceReach = FaceReach(maximumWidth);
    const bool facesPossible = faceReach >= 0.0;

    std::vector<Int32> indexed;
    std::vector<Int32> oddFirst;
    std::vector<Int32> openingSides;
    std::vector<API_Coord> openingMiddles;
    for (Int32 a = 0; a < firstCount; ++a) {
        if (!IsWellFormed(first[a])) {
            oddFirst.push_back(a);
            continue;
        }
        indexed.push_back(a);
        if (MayBeOpeningSide(first[a], PairLoopOpeningMaxLength)) {
            openingSides.push_back(a);
            openingMiddles.push_back(first[a].middle);
        }
    }
    const DirectionStripIndex faceIndex(first, facesPossible ? indexed : std::vector<Int32>());
    const PointGrid openingGrid(openingMiddles, OpeningReach);

    for (Int32 k = 1; k < secondCount; ++k) {
        const lines& q = second[k];
        if (!IsWellFormed(q)) {
            for (Int32 a = 0; a < std::min(k, firstCount); ++a) {
                tester.TestFace(a, k);
                tester.TestOpening(a, k);
            }
            continue;
        }
        if (facesPossible) {
            faceIndex.ForEachNearLine(q, faceReach, [&](Int32 a, const lines& e) {
                if (a < k) tester.TestFace(a, e, k, q);
            });
        }
        if (MayBeOpeningPartner(q, PairLoopOpeningMaxLength)) {
            openingGrid.ForEachInBox(q.middle.x - OpeningReach, q.middle.y - OpeningReach, q.middle.x + OpeningReach,
                                     q.middle.y + OpeningReach, [&](Int32 id) {
                                         const Int32 a = openingSides[id];
                                         if (a < k) tester.TestOpening(a, k);
                                     });
        }
    }
    // Couples of an ill-formed earlier line with a well-formed later one.
    for (Int32 a : oddFirst) {
        for (Int32 k = a + 1; k < secondCount; ++k) {
            if (!IsWellFormed(second[k])) continue;
            tester.TestFace(a, k);
            tester.TestOpening(a, k);
        }
    }
}

void CollectOpeningLoopHits(const lines* third, Int32 count, std::vector<CoupleHit>& hits)
{
    auto test = [&](Int32 i, Int32 j) {
        if (!AreLinesParallel(third[i], third[j])) return;
        double width = 0.0;
        if (PassesOpeningLoopTest(third[i], third[j], width)) hits.push_back(CoupleHit{i, j, width});
    };

    std::vector<Int32> odd;
    std::vector<Int32> sides;
    std::vector<API_Coord> middles;
    for (Int32 i = 0; i < count; ++i) {
        if (!IsWellFormed(third[i])) {
            odd.push_back(i);
        } else if (MayBeOpeningSide(third[i], OpeningLoopMaxLength)) {
            sides.push_back(i);
            middles.push_back(third[i].middle);
        }
    }
    const PointGrid grid(middles, OpeningReach);
    for (Int32 j = 1; j < count; ++j) {
        const lines& q = third[j];
        if (!IsWellFormed(q)) {
            for (Int32 i = 0; i < j; ++i) test(i, j);
            continue;
        }
        if (!MayBeOpeningPartner(q, OpeningLoopMaxLength)) continue;
        grid.ForEachInBox(q.middle.x - OpeningReach, q.middle.y - OpeningReach, q.middle.x + OpeningReach,
                          q.middle.y + OpeningReach, [&](Int32 id) {
                              if (sides[id] < j) test(sides[id], j);
                          });
    }
    for (Int32 i : odd) {
        for (Int32 j = i + 1; j < count; ++j) {
            if (IsWellFormed(third[j])) test(i, j);
        }
    }
}

// Back into the order of the all-couples visit.
void SortInVisitOrder(std::vector<CoupleHit>& hits)
{
    std::sort(hits.begin(), hits.end(), [](const CoupleHit& a, const CoupleHit& b) {
        return a.e != b.e ? a.e < b.e : a.q < b.q;
    });
}

}  // namespace

void PairParallelLines(const GS::Array<lines>& first, const GS::Array<lines>& second, const GS::Array<lines>& third,
                       Int32 n, GS::Array<ParallelLines>& faces, GS::Array<ParallelLines>& openings,
                       double maximumWidth)
{
    faces.Clear();
    const Int32 limit = std::max(n, Int32(0));
    const Int32 firstCount = std::min(limit, Int32(first.GetSize()));
    const Int32 secondCount = std::min(limit, Int32(second.GetSize()));

    std::vector<CoupleHit> faceHits;
    std::vector<CoupleHit> pairLoopOpenings;
    std::vector<CoupleHit> openingLoopHits;
    CollectPairLoopHits(first.Std().data(), firstCount, second.Std().data(), secondCount, maximumWidth, faceHits,
                        pairLoopOpenings);
    CollectOpeningLoopHits(third.Std().data(), Int32(third.GetSize()), openingLoopHits);
    SortInVisitOrder(faceHits);
    SortInVisitOrder(pairLoopOpenings);
    SortInVisitOrder(openingLoopHits);

    faces.EnsureCapacity(USize(faceHits.size()));
    for (const CoupleHit& hit : faceHits) faces.Push(MakePairRecord(first[hit.e], second[hit.q], -1, hit.width));
    Int32 openingCounter = 0;
    for (const CoupleHit& hit : pairLoopOpenings)
        openings.Push(MakePairRecord(first[hit.e], second[hit.q], openingCounter++, hit.width));
    for (const CoupleHit& hit : openingLoopHits)
        openings.Push(MakePairRecord(third[hit.e], third[hit.q], openingCounter++, hit.width));
}
