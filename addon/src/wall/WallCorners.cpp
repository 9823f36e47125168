// The corner solver's geometry and the corner-join treatment tables.
#include "wall/WallCorners.hpp"

#include <cmath>
#include <cstdio>

#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/Pi.hpp"

namespace {

// Matched per coordinate: two points match when both x and y differ by at most this.
constexpr double SharedEndTolerance = 2e-4;
constexpr double SideTolerance = 1e-5;
constexpr double RightAngleTolerance = 1e-5;

bool SamePoint(const API_Coord& a, const API_Coord& b)
{
    return std::fabs(a.x - b.x) <= SharedEndTolerance && std::fabs(a.y - b.y) <= SharedEndTolerance;
}

WallStroneInfo Loaded(const WallStroneInfo& info)
{
    WallStroneInfo s = info;
    // The end is rebuilt from start, length and angle, then the angle and unit direction are taken
    // again from those two points.
    s.end = API_Coord{s.start.x + s.length * std::cos(s.angle), s.start.y + s.length * std::sin(s.angle)};
    s.angle = VectorAnglePi(VectorBetween(s.start, s.end));
    s.direction = NormalizeVector(VectorBetween(s.start, s.end));
    return s;
}

// The segment drawn the other way: it starts at its end, its side flipped.
WallStroneInfo Reversed(const WallStroneInfo& info)
{
    WallStroneInfo s = info;
    s.start = info.end;
    s.angle = info.angle + Pi;
    s.refSide = !info.refSide;
    return Loaded(s);
}

}  // namespace

WallCornerSolver::WallCornerSolver() { std::puts("Object is being created"); }

WallCornerSolver::~WallCornerSolver() { std::puts("Object is being deleted"); }

void WallCornerSolver::SetFirst(const WallStroneInfo& info)
{
    first = Loaded(info);
    // The side is reset, so FindSharedEnd has to run again after either segment is set.
    firstSide = 0;
}

void WallCornerSolver::SetSecond(const WallStroneInfo& info)
{
    second = Loaded(info);
    secondSide = 0;
}

bool WallCornerSolver::FindSharedEnd()
{
    // Arranges the segments so that first ends where second starts, and records which end of each
    // original object meets the corner: 1 for its end, -1 for its start. The first matching case
    // wins.
    if (SamePoint(first.end, second.start)) {
        firstSide = 1, secondSide = -1;
    } else if (SamePoint(first.start, second.end)) {
        std::swap(first, second);
        firstSide = 1, secondSide = -1;
    } else if (SamePoint(first.start, second.start)) {
        first = Reversed(first);
        firstSide = -1, secondSide = -1;
    } else if (SamePoint(first.end, second.end)) {
        second = Reversed(second);
        firstSide = 1, secondSide = 1;
    } else {
        return false;
    }
    return true;
}

void WallCornerSolver::ComputeCorner(int& code)
{
    const WallStroneInfo& a = first;
    const WallStroneInfo& b = second;
    // Theta is the angle between the two legs leaving the corner, so a straight run gives π and a
    // half angle of 0, and a right angle gives π/2 and a half angle of π/4.
    const double theta =
        AngleBetweenVectors(NormalizeVector(VectorBetween(a.end, a.start)), NormalizeVector(VectorBetween(b.start, b.end)));
    first.halfAngle = second.halfAngle = (Pi - theta) / 2.0;
    // Cross product of a's direction and a.start→b.end, positive when b turns left of a.
    const double c =
        (a.end.x - a.start.x) * b.end.y + (a.start.y - a.end.y) * b.end.x + a.start.x * a.end.y - a.start.y * a.end.x;
    const bool right = std::fabs(theta - Pi / 2.0) <= RightAngleTolerance;
    const int outside = right ? 1 : 2;
    int sign = 0;
    if (c < -SideTolerance)
        sign = a.refSide ? 1 : -1;
    if (c > SideTolerance)
        sign = a.refSide ? -1 : 1;
    // The code is ±1 at a right angle, ±2 otherwise and 0 when collinear, and refSide flips its
    // sign. For example, a from (0,0) to (1,0), b to (1,1), refSide false: c = 1, code 1.
    code = sign * outside;
}

CornerTreatment CornerTreatmentOf(int typeWall, int code, const CornerJoinSettings& choices)
{
    static const int stoneOutside[][2] = {{11, 1}, {8, 9}, {10, 11}, {6, 6}, {1, 5}, {7, 2}, {3, 3}};
    static const int tileOutside[][2] = {{7, 1}, {6, 6}, {4, 4}, {3, 3}};
    static const int stoneInside[][2] = {{11, 1}, {5, 1}};
    static const int tileInside[][2] = {{7, 1}, {5, 1}};
    if (code == 0 || (typeWall != 1 && typeWall != 2))
        return {};
    const bool outside = code > 0;
    const int type = outside ? choices.outsideType : choices.insideType;
    const int(*table)[2] = typeWall == 1 ? (outside ? stoneOutside : stoneInside) : (outside ? tileOutside : tileInside);
    const int count = typeWall == 1 ? (outside ? 7 : 2) : (outside ? 4 : 2);
    CornerTreatment treatment;
    treatment.gap = outside ? choices.gapOutside : choices.gapInside;
    // The choice is 1-based; one outside the table keeps the default pair but still gets the gap.
    // Example: typeWall 1, code -1, insideType 2 gives {5, 1}, or {1, 5} when flipped.
    if (type >= 1 && type <= count) {
        treatment.first = table[type - 1][0];
        treatment.second = table[type - 1][1];
    }
    if (outside ? choices.flipOutside : choices.flipInside)
        std::swap(treatment.first, treatment.second);
    return treatment;
}

CornerTreatment CreationTreatmentOf(int typeWall, int code)
{
    if (code == 0 || (typeWall != 1 && typeWall != 2))
        return {};
    // Creation uses fixed pairs: {3, 3} for a corner that is not right-angled, otherwise the first
    // row of the matching table.
    if (code == 2 || code == -2)
        return {3, 3, 0.0};
    return typeWall == 1 ? CornerTreatment{11, 1, 0.0} : CornerTreatment{7, 1, 0.0};
}
