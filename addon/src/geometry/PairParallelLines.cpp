// Pairing of parallel drawing lines. The result is the all-couples result,
// that of visiting every couple of lines in list order; on whole-floor
// drawings that is far too slow, so the couples that can pass a test are found
// through indexes (by direction and offset for faces, by position for
// openings), tested with the same tests, and put back into list order before
// the records are made. A caller that keeps only the faces that overlap has
// them sought near each line's segment rather than all along its infinite
// line.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/ParallelLines.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/detail/DirectionStripIndex.hpp"
#include "geometry/detail/LineSampleGrid.hpp"
#include "geometry/detail/ParallelPairSteps.hpp"
#include "geometry/PointGrid.hpp"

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
    for (double value :
         {line.begin.x, line.begin.y, line.end.x, line.end.y, line.middle.x, line.middle.y, line.direction.x, line.direction.y}) {
        if (!(std::fabs(value) <= limit))
            return false;
    }
    return true;
}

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
    return length > OpeningMinLength - OpeningLengthDifference - 1e-6 && length <= maxLength + OpeningLengthDifference + 1e-6;
}

bool MayBeOpeningSide(const lines& e, double maxLength)
{
    const double length = LineLength(e);
    return length > OpeningMinLength - 1e-6 && length <= maxLength + 1e-6;
}

// The lines of a list sorted out for the search: the ill-formed ones, and of
// the well-formed ones those that may be the earlier line of an opening, with
// their middles.
struct SortedOutLines {
    std::vector<Int32> wellFormed;
    std::vector<Int32> illFormed;
    std::vector<Int32> openingSides;
    std::vector<API_Coord> openingSideMiddles;
};

SortedOutLines SortOutLines(const lines* list, Int32 count, double openingMaxLength)
{
    SortedOutLines sorted;
    for (Int32 i = 0; i < count; ++i) {
        if (!IsWellFormed(list[i])) {
            sorted.illFormed.push_back(i);
            continue;
        }
        sorted.wellFormed.push_back(i);
        if (MayBeOpeningSide(list[i], openingMaxLength)) {
            sorted.openingSides.push_back(i);
            sorted.openingSideMiddles.push_back(list[i].middle);
        }
    }
    return sorted;
}

// Visits the couples (earlier e, later k), e < k: search(k) finds those of a
// well-formed later line through the indexes; the couples with an ill-formed
// line go to testCouple(e, k), every one of them.
template <typename TestCouple, typename Search>
void VisitCouples(const lines* later, Int32 earlierCount, Int32 laterCount, const std::vector<Int32>& illFormedEarlier,
                  TestCouple&& testCouple, Search&& search)
{
    for (Int32 k = 1; k < laterCount; ++k) {
        if (IsWellFormed(later[k])) {
            search(k);
            continue;
        }
        for (Int32 e = 0; e < std::min(k, earlierCount); ++e)
            testCouple(e, k);
    }
    for (Int32 e : illFormedEarlier) {
        for (Int32 k = e + 1; k < laterCount; ++k) {
            if (IsWellFormed(later[k]))
                testCouple(e, k);
        }
    }
}

// The half-sizes of a box around the later line q's middle that holds the
// middle of every opening side it can pair with. Such a middle has its foot on
// q's line within the foot tolerance of q's middle, and lies at most
// OpeningMaxDistance from that foot along the line's normal; q is long enough
// for its normal to be well defined. Never beyond OpeningReach, which holds
// the middle whatever q's direction.
void OpeningSideReach(const lines& q, double& rx, double& ry)
{
    rx = ry = OpeningReach;
    const double dx = q.end.x - q.begin.x, dy = q.end.y - q.begin.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0) || !std::isfinite(length))
        return;
    const double slack =
        OpeningPairLoopFootTolerance + 1e-6 + 1e-12 * (std::fabs(q.middle.x) + std::fabs(q.middle.y) + OpeningMaxDistance);
    rx = std::min(rx, OpeningMaxDistance * std::fabs(dy) / length + slack);
    ry = std::min(ry, OpeningMaxDistance * std::fabs(dx) / length + slack);
}

// Calls visit(e) for each possible opening side e < k near the later line q,
// the sides being at most maxLength long; the grid holds the sides' middles,
// each giving its side's position.
template <typename Visit>
void ForEachOpeningSideNear(const PointGrid& grid, double maxLength, const lines& q, Int32 k, Visit&& visit)
{
    if (!MayBeOpeningPartner(q, maxLength))
        return;
    double rx = 0.0, ry = 0.0;
    OpeningSideReach(q, rx, ry);
    grid.ForEachInBox(q.middle.x - rx, q.middle.y - ry, q.middle.x + rx, q.middle.y + ry, [&](Int32 side) {
        if (side < k)
            visit(side);
    });
}

// Face couples sought all along the later line's infinite line: every line
// whose middle lies within reach of it.
class FacesAlongLines {
public:
    FacesAlongLines(const lines* list, const std::vector<Int32>& wellFormed, Int32) : index(list, wellFormed) {}

    template <typename Visit>
    void ForEachNear(const lines& q, double reach, Visit&& visit)
    {
        index.ForEachNearLine(q, reach, visit);
    }

private:
    DirectionStripIndex index;
};

// Face couples sought near the later line's segment only, for a caller that
// keeps only faces that overlap: some foot of an end or the middle of either
// line on the other's line lies inside the other line.
//
// Such a couple's segments come within (M + L sin a) / cos a of each other,
// M being the distance of E's middle from Q's line (at most the face reach),
// L E's length and a the angle between the two. Parallel lines differ in slope
// by at most 0.01, so sin a <= 0.01, or are both within 0.001 of vertical, so
// that sin a <= 0.001 / L + 0.001 / length(Q); and a face's lines differ in
// length by less than 3.013. With both lines at least 0.01 long and their
// stored middles at their midpoints, NearDistance bounds it. Half a piece of
// E strays at most SidewaysTurn across Q's line, so the pieces' middles are
// sought in boxes narrowed across it. The other lines are sought along the
// infinite line as above.
class OverlappingFaces {
public:
    OverlappingFaces(const lines* list, const std::vector<Int32>& wellFormed, Int32 count)
        : list(list),
          wellFormed(wellFormed),
          seen(std::size_t(std::max(count, Int32(0))), -1),
          grid(list, Regular(list, wellFormed, true)),
          irregular(list, Regular(list, wellFormed, false))
    {
    }

    template <typename Visit>
    void ForEachNear(const lines& q, double reach, Visit&& visit)
    {
        if (!IsRegular(q)) {
            if (!alongLines)
                alongLines.emplace(list, wellFormed);
            alongLines->ForEachNearLine(q, reach, visit);
            return;
        }
        ++stamp;
        grid.ForEachNearAlike(q, NearDistance(q, reach), SidewaysTurn(q), [&](Int32 a) {
            if (seen[std::size_t(a)] == stamp)
                return;
            seen[std::size_t(a)] = stamp;
            visit(a, list[a]);
        });
        irregular.ForEachNearLine(q, reach, visit);
    }

private:
    static constexpr double ShortestRegular = 0.01;
    static constexpr double MiddleSlack = 1e-6;

    static bool IsRegular(const lines& line)
    {
        const double length = LineLength(line);
        const API_Coord midpoint{(line.begin.x + line.end.x) / 2.0, (line.begin.y + line.end.y) / 2.0};
        return length >= ShortestRegular && length <= LineSampleGrid::LongestLine &&
               DistanceBetweenPoints(midpoint, line.middle) <= MiddleSlack;
    }

    static std::vector<Int32> Regular(const lines* list, const std::vector<Int32>& positions, bool regular)
    {
        std::vector<Int32> chosen;
        for (Int32 p : positions)
            if (IsRegular(list[p]) == regular)
                chosen.push_back(p);
        return chosen;
    }

    static double NearDistance(const lines& q, double reach)
    {
        constexpr double longestDifference = 3.02;
        constexpr double steepTerm = 0.001 + 0.0005 * longestDifference / ShortestRegular;
        const double slopeTerm = 0.005 * (LineLength(q) + longestDifference);
        return 1.05 * (reach + std::max(slopeTerm, steepTerm)) + 2.0 * MiddleSlack + 1e-6;
    }

    // How far half a piece of E strays across Q's line: half a piece (at most
    // 0.5, and at most half of E) times the sine of the angle between the two.
    // That sine is at most 0.01 when their slopes differ by at most 0.01, and
    // at most 0.001 / L + 0.001 / length(Q) when both are within 0.001 of
    // vertical.
    static double SidewaysTurn(const lines& q)
    {
        const double turn = std::max(0.5 * 0.01, 0.0005 + 0.0005 / LineLength(q));
        return 1.05 * turn + 1e-6;
    }

    const lines* list;
    const std::vector<Int32>& wellFormed;
    std::vector<Int32> seen;
    Int32 stamp = 0;
    LineSampleGrid grid;
    DirectionStripIndex irregular;
    std::optional<DirectionStripIndex> alongLines;
};

template <typename FaceSearch>
void CollectPairLoopHits(const lines* first, Int32 firstCount, const lines* second, Int32 secondCount, double maximumWidth,
                         std::vector<CoupleHit>& faceHits, std::vector<CoupleHit>& openingHits)
{
    auto testFace = [&](Int32 a, const lines& e, Int32 k, const lines& q) {
        double width = 0.0;
        if (AreLinesParallel(e, q) && PassesFaceTest(e, q, maximumWidth, width))
            faceHits.push_back(CoupleHit{a, k, width});
    };
    auto testOpening = [&](Int32 a, Int32 k) {
        double width = 0.0;
        if (AreLinesParallel(first[a], second[k]) && PassesPairLoopOpeningTest(first[a], second[k], width))
            openingHits.push_back(CoupleHit{a, k, width});
    };
    const double faceReach = FaceReach(maximumWidth);
    const bool facesPossible = faceReach >= 0.0;

    const SortedOutLines sorted = SortOutLines(first, firstCount, PairLoopOpeningMaxLength);
    const std::vector<Int32> none;
    FaceSearch faces(first, facesPossible ? sorted.wellFormed : none, firstCount);
    const PointGrid openingGrid(sorted.openingSideMiddles, sorted.openingSides, OpeningReach);

    VisitCouples(
        second, firstCount, secondCount, sorted.illFormed,
        [&](Int32 a, Int32 k) {
            testFace(a, first[a], k, second[k]);
            testOpening(a, k);
        },
        [&](Int32 k) {
            const lines& q = second[k];
            if (facesPossible) {
                faces.ForEachNear(q, faceReach, [&](Int32 a, const lines& e) {
                    if (a < k)
                        testFace(a, e, k, q);
                });
            }
            ForEachOpeningSideNear(openingGrid, PairLoopOpeningMaxLength, q, k, [&](Int32 a) { testOpening(a, k); });
        });
}

void CollectOpeningLoopHits(const lines* third, Int32 count, std::vector<CoupleHit>& hits)
{
    auto test = [&](Int32 i, Int32 j) {
        double width = 0.0;
        if (AreLinesParallel(third[i], third[j]) && PassesOpeningLoopTest(third[i], third[j], width))
            hits.push_back(CoupleHit{i, j, width});
    };
    const SortedOutLines sorted = SortOutLines(third, count, OpeningLoopMaxLength);
    const PointGrid grid(sorted.openingSideMiddles, sorted.openingSides, OpeningReach);
    VisitCouples(third, count, count, sorted.illFormed, test,
                 [&](Int32 j) { ForEachOpeningSideNear(grid, OpeningLoopMaxLength, third[j], j, [&](Int32 i) { test(i, j); }); });
}

// Back into the order of the all-couples visit.
// Hits found later line by later line, as the search finds them, are counted
// into place by their earlier line, the order of each earlier line's hits being
// kept.
void SortInVisitOrder(std::vector<CoupleHit>& hits)
{
    constexpr std::size_t countingFrom = 4096;
    const bool laterInOrder =
        std::is_sorted(hits.begin(), hits.end(), [](const CoupleHit& a, const CoupleHit& b) { return a.q < b.q; });
    if (hits.size() < countingFrom || !laterInOrder) {
        std::sort(hits.begin(), hits.end(),
                  [](const CoupleHit& a, const CoupleHit& b) { return a.e != b.e ? a.e < b.e : a.q < b.q; });
        return;
    }
    Int32 most = 0;
    for (const CoupleHit& hit : hits)
        most = std::max(most, hit.e);
    std::vector<std::size_t> starts(std::size_t(most) + 2, 0);
    for (const CoupleHit& hit : hits)
        ++starts[std::size_t(hit.e) + 1];
    for (std::size_t e = 1; e < starts.size(); ++e)
        starts[e] += starts[e - 1];
    std::vector<CoupleHit> sorted(hits.size());
    for (const CoupleHit& hit : hits)
        sorted[starts[std::size_t(hit.e)]++] = hit;
    hits.swap(sorted);
}

// The openings as records, appended to a list.
struct OpeningRecords {
    GS::Array<ParallelLines>& list;

    void Reserve(std::size_t more) { list.EnsureCapacity(list.GetSize() + USize(more)); }
    void Add(const lines& e, const lines& q, Int32 index, double width) { list.Push(MakePairRecord(e, q, index, width)); }
};

// The openings as couples.
struct OpeningCouples {
    std::vector<OpeningCouple>& list;

    void Reserve(std::size_t more) { list.reserve(list.size() + more); }
    void Add(const lines& e, const lines& q, Int32 index, double width) { list.push_back(OpeningCouple{&e, &q, index, width}); }
};

template <typename FaceSearch, typename Openings, typename KeepFace>
void PairLines(const GS::Array<lines>& first, const GS::Array<lines>& second, const GS::Array<lines>& third, Int32 n,
               GS::Array<ParallelLines>& faces, Openings openings, double maximumWidth, KeepFace&& keepFace)
{
    faces.Clear();
    const Int32 limit = std::max(n, Int32(0));
    const Int32 firstCount = std::min(limit, Int32(first.GetSize()));
    const Int32 secondCount = std::min(limit, Int32(second.GetSize()));

    std::vector<CoupleHit> faceHits;
    std::vector<CoupleHit> pairLoopOpenings;
    std::vector<CoupleHit> openingLoopHits;
    CollectPairLoopHits<FaceSearch>(first.Std().data(), firstCount, second.Std().data(), secondCount, maximumWidth, faceHits,
                                    pairLoopOpenings);
    CollectOpeningLoopHits(third.Std().data(), Int32(third.GetSize()), openingLoopHits);
    SortInVisitOrder(faceHits);
    SortInVisitOrder(pairLoopOpenings);
    SortInVisitOrder(openingLoopHits);

    faces.EnsureCapacity(USize(faceHits.size()));
    openings.Reserve(pairLoopOpenings.size() + openingLoopHits.size());
    for (const CoupleHit& hit : faceHits) {
        ParallelLines face = MakePairRecord(first[hit.e], second[hit.q], -1, hit.width);
        if (keepFace(face))
            faces.Push(face);
    }
    Int32 openingCounter = 0;
    for (const CoupleHit& hit : pairLoopOpenings)
        openings.Add(first[hit.e], second[hit.q], openingCounter++, hit.width);
    for (const CoupleHit& hit : openingLoopHits)
        openings.Add(third[hit.e], third[hit.q], openingCounter++, hit.width);
}

}  // namespace

void PairParallelLines(const GS::Array<lines>& first, const GS::Array<lines>& second, const GS::Array<lines>& third, Int32 n,
                       GS::Array<ParallelLines>& faces, GS::Array<ParallelLines>& openings, double maximumWidth)
{
    PairLines<FacesAlongLines>(first, second, third, n, faces, OpeningRecords{openings}, maximumWidth,
                               [](const ParallelLines&) { return true; });
}

void PairOverlappingParallelLines(const GS::Array<lines>& first, const GS::Array<lines>& second, const GS::Array<lines>& third,
                                  Int32 n, GS::Array<ParallelLines>& faces, GS::Array<ParallelLines>& openings,
                                  double maximumWidth, const std::function<bool(const ParallelLines&)>& keepFace)
{
    PairLines<OverlappingFaces>(first, second, third, n, faces, OpeningRecords{openings}, maximumWidth,
                                [&](const ParallelLines& face) { return DoFacesOverlap(face) && keepFace(face); });
}

void PairOverlappingParallelLines(const GS::Array<lines>& first, const GS::Array<lines>& second, const GS::Array<lines>& third,
                                  Int32 n, GS::Array<ParallelLines>& faces, std::vector<OpeningCouple>& openings,
                                  double maximumWidth, const std::function<bool(const ParallelLines&)>& keepFace)
{
    openings.clear();
    PairLines<OverlappingFaces>(first, second, third, n, faces, OpeningCouples{openings}, maximumWidth,
                                [&](const ParallelLines& face) { return DoFacesOverlap(face) && keepFace(face); });
}

ParallelLines MakeOpeningPair(const OpeningCouple& opening)
{
    return MakePairRecord(*opening.earlier, *opening.later, opening.index, opening.width);
}

API_Coord OpeningCentreMiddle(const OpeningCouple& opening) { return PairCentreMiddle(*opening.earlier, *opening.later); }

bool DoFacesOverlap(const ParallelLines& pair)
{
    const lines& a = pair.first;
    const lines& b = pair.second;
    for (const API_Coord& p : {a.begin, a.end, a.middle})
        if (IsPointNotBeyondSegmentEnds(PerpendicularFoot(p, b.begin, b.end), b))
            return true;
    for (const API_Coord& p : {b.begin, b.end, b.middle})
        if (IsPointNotBeyondSegmentEnds(PerpendicularFoot(p, a.begin, a.end), a))
            return true;
    return false;
}
