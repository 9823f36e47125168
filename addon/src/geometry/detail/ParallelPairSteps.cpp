/*
 * Holds the tests that decide whether a couple of parallel lines forms a pair: a face test
 * demanding whole-centimetre widths that agree, and two opening tests for short lines of equal
 * length that face each other. It also builds the record kept for an accepted couple. The tests
 * read each line's stored middle and direction as well as its ends, so the caller must have filled
 * those fields. The width is written through the reference argument only when a test succeeds.
 */
#include "geometry/detail/ParallelPairSteps.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/PointsAndVectors.hpp"
#include "geometry/detail/VectorMath.hpp"

namespace ParallelPairSteps {

namespace {

// With a unit direction stored from begin to end, each shortened end is a point 0.05 inside the
// real end.
constexpr double ShortenBy = 0.05;

API_Coord ShortenedBegin(const lines& line)
{
    return API_Coord{line.begin.x + ShortenBy * line.direction.x, line.begin.y + ShortenBy * line.direction.y};
}

API_Coord ShortenedEnd(const lines& line)
{
    return API_Coord{line.end.x - ShortenBy * line.direction.x, line.end.y - ShortenBy * line.direction.y};
}

// The foot of E's stored middle on the line through Q's begin and end.
API_Coord MiddleFoot(const lines& e, const lines& q) { return PerpendicularFoot(e.middle, q.begin, q.end); }

bool HasOpeningLengths(const lines& e, const lines& q, double maxLength)
{
    const double lengthE = LineLength(e);
    // Lengths must agree within 0.001, and E must be longer than 0.049 and at most maxLength. For
    // example, lengths 0.300 and 0.3005 pass when maxLength is 0.301.
    return std::fabs(lengthE - LineLength(q)) <= OpeningLengthDifference && lengthE > OpeningMinLength && lengthE <= maxLength;
}

// The bound 0.399 rather than 0.4 admits a middle distance of 0.40 that rounding puts slightly
// below.
bool HasOpeningDistance(double middleDistance) { return middleDistance > 0.399 && middleDistance <= OpeningMaxDistance; }

}  // namespace

double LineLength(const lines& line) { return DistanceBetweenPoints(line.begin, line.end); }

bool IsWholeCentimetre(double x)
{
    // Clamping to 0..100 makes anything beyond about 1.003 fail. For example, 0.152 rounds to k =
    // 15 and passes (off by 0.002), while 0.155 rounds to 16 and fails (off by 0.005).
    const double k = std::clamp(std::round(x / 0.01), 0.0, 100.0);
    return std::fabs(x - k * 0.01) <= 0.003;
}

double PairWidth(const lines& e, const lines& q)
{
    // The pair width is the least of seven distances, so any single close point makes it small.
    double width = DistancePointToSegment(e, ShortenedBegin(q));
    width = std::min(width, DistancePointToSegment(e, ShortenedEnd(q)));
    width = std::min(width, DistancePointToSegment(e, q.middle));
    width = std::min(width, DistancePointToSegment(q, ShortenedBegin(e)));
    width = std::min(width, DistancePointToSegment(q, ShortenedEnd(e)));
    width = std::min(width, DistancePointToSegment(q, e.middle));
    width = std::min(width, DistanceBetweenPoints(e.begin, PerpendicularFoot(e.begin, q.begin, q.end)));
    return width;
}

ParallelLines MakePairRecord(const lines& e, const lines& q, Int32 index, double width)
{
    ParallelLines pair{};
    pair.index = index;
    pair.first = e;
    pair.second = q;
    // Directions are recomputed from the ends rather than taken from the stored fields.
    pair.first.direction = UnitDirection(e.begin, e.end);
    pair.second.direction = UnitDirection(q.begin, q.end);
    // The first line is turned when the two run opposite ways. (Comparing the
    // unit vectors component by component would also turn a line that runs
    // the same way a little askew, and cross the centre line.)
    if (pair.first.direction.x * pair.second.direction.x + pair.first.direction.y * pair.second.direction.y < 0.0) {
        std::swap(pair.first.begin, pair.first.end);
        pair.first.direction = API_Coord{-pair.first.direction.x, -pair.first.direction.y};
    }
    pair.width = width;
    // Midpoints are taken after the possible swap so that matching ends are averaged. Unturned, E
    // (0,0)–(4,0) and Q (4,1)–(0,1) would give centreBegin and centreEnd both (2,0.5), a centre
    // line of zero length.
    MidPointOfPoints(pair.first.begin, pair.second.begin, pair.centreBegin);
    MidPointOfPoints(pair.first.end, pair.second.end, pair.centreEnd);
    MidPointOfPoints(pair.centreBegin, pair.centreEnd, pair.centreMiddle);
    pair.centreDirection = UnitDirection(pair.centreBegin, pair.centreEnd);
    pair.rebuildFlag = false;
    return pair;
}

// The index and width are placeholders because only the centre middle is returned.
API_Coord PairCentreMiddle(const lines& e, const lines& q) { return MakePairRecord(e, q, -1, 0.0).centreMiddle; }

bool PassesFaceTest(const lines& e, const lines& q, double maximumWidth, double& width)
{
    // The middle distance is tested first, which rejects a couple before the seven distances of
    // the pair width are computed.
    const double middleDistance = DistanceBetweenPoints(e.middle, MiddleFoot(e, q));
    if (!IsWholeCentimetre(middleDistance))
        return false;
    const double w = PairWidth(e, q);
    // The width must be a whole centimetre, agree with the middle distance within 0.001, and be at
    // most maximumWidth plus 0.00001.
    if (!(IsWholeCentimetre(w) && std::fabs(w - middleDistance) <= 0.001 && w <= maximumWidth + 0.00001))
        return false;
    const double lengthDifference = std::fabs(LineLength(e) - LineLength(q));
    // For example, with w = 0.2 a length difference under 0.5 must be below 0.401, and a
    // difference of 0.5 or more must be below 0.601.
    const double limit = lengthDifference < 0.5 ? 2.0 * w + 0.001 : 3.0 * w + 0.001;
    if (!(lengthDifference < limit))
        return false;
    width = w;
    return true;
}

bool PassesPairLoopOpeningTest(const lines& e, const lines& q, double& width)
{
    if (!HasOpeningLengths(e, q, PairLoopOpeningMaxLength))
        return false;
    const API_Coord foot = MiddleFoot(e, q);
    // Q's middle must lie within 0.001 of the foot of E's middle, so the two lines face each other
    // squarely.
    if (!(DistanceBetweenPoints(foot, q.middle) <= OpeningPairLoopFootTolerance))
        return false;
    const double middleDistance = DistanceBetweenPoints(e.middle, foot);
    if (!HasOpeningDistance(middleDistance))
        return false;
    width = middleDistance;
    return true;
}

bool PassesOpeningLoopTest(const lines& e, const lines& q, double& width)
{
    if (!HasOpeningLengths(e, q, OpeningLoopMaxLength))
        return false;
    const API_Coord foot = MiddleFoot(e, q);
    // Here the foot is compared on each axis within the point tolerance, instead of by distance.
    if (!EqualWithinPointTolerance(foot, q.middle))
        return false;
    if (!HasOpeningDistance(DistanceBetweenPoints(e.middle, foot)))
        return false;
    // Unlike the pair-loop opening test, this reports the pair width rather than the middle
    // distance.
    width = PairWidth(e, q);
    return true;
}

}  // namespace ParallelPairSteps
