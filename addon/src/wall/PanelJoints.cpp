/*
 * Splits a polyline into one segment per edge and gives each segment's ends a joint code. At every
 * inner vertex, the sign of a cross product picks a left or right turn, and only a turn within
 * tolerance of a right angle gets a corner code; anything else is flush. The two segments meeting
 * at a vertex share that vertex's code.
 */
#include "wall/PanelJoints.hpp"

#include <cmath>

#include "geometry/PointsAndVectors.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double TurnTolerance = 1e-5;
constexpr double RightAngleTolerance = 1e-5;
constexpr double HalfPi = Pi / 2.0;

// The joint at p2 between the segments p1-p2 and p2-p3.
short JointAt(const API_Coord& p1, const API_Coord& p2, const API_Coord& p3, const JointCodes& codes)
{
    // Cross product of p1→p2 and p1→p3, positive when p3 lies left of the line: (0,0), (1,0),
    // (1,1) gives 1, a left turn.
    const double t = (p1.y - p2.y) * p3.x + (p2.x - p1.x) * p3.y + p1.x * p2.y - p2.x * p1.y;
    const double h = AngleBetweenVectors(VectorBetween(p2, p1), VectorBetween(p2, p3));
    const bool right = std::fabs(h - HalfPi) <= RightAngleTolerance;
    if (t < -TurnTolerance && right)
        return codes.rightTurn;
    if (t > TurnTolerance && right)
        return codes.leftTurn;
    return codes.flush;
}

}  // namespace

JointCodes JointCodesOf(const PanelFamily& family) { return family.isWallPanel ? JointCodes{2, 1, 3} : JointCodes{0, 1, -1}; }

Int32 TurnedJointCode(const PanelFamily& family, Int32 code) { return family.isWallPanel ? 4 - code : -code; }

GS::Array<PanelSegment> PanelSegmentsAlongPolyline(const GS::Array<API_Coord>& vertices, const JointCodes& codes)
{
    GS::Array<PanelSegment> segments;
    const USize n = vertices.GetSize();
    short startCode = codes.flush;
    for (USize k = 0; k + 1 < n; ++k) {
        // With three vertices there are two segments, and the joint at the middle vertex is the
        // first one's end and the second one's start.
        const short endCode = k + 2 < n ? JointAt(vertices[k], vertices[k + 1], vertices[k + 2], codes) : codes.flush;
        segments.Push(PanelSegment{vertices[k], vertices[k + 1], startCode, endCode});
        startCode = endCode;
    }
    return segments;
}
