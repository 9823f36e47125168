// Points and vectors in the model plane: distances, midpoints, directions,
// rotations and projections on API_Coord values.
#pragma once

#include "APIdefs_Base.h"

double DistanceBetweenPoints(const API_Coord& a, const API_Coord& b);
// The same distance under the name some modules use.
double PointToPointDistance(const API_Coord& a, const API_Coord& b);
void MidPointOfPoints(const API_Coord& a, const API_Coord& b, API_Coord& out);

// Midpoint of the begin and end of a segment record (lines, or any record
// that starts with begin and end points).
template <typename Segment>
API_Coord SegmentMidPoint(const Segment& segment)
{
    API_Coord mid;
    MidPointOfPoints(segment.begin, segment.end, mid);
    return mid;
}

// to - from.
API_Coord VectorBetween(const API_Coord& from, const API_Coord& to);
// (to - from) over its length; (0, 0) when the points are equal.
API_Coord UnitDirection(const API_Coord& from, const API_Coord& to);
// v over its length; (0, 0) when the length is 0.000001 or less.
API_Coord NormalizeVector(const API_Coord& v);
// True when the plain cross product of u and v is within 0.000001 of 0.
bool AreVectorsParallel(const API_Coord& u, const API_Coord& v);
// Unsigned angle between u and v in [0, pi]; 0 when either is 0.000001 long
// or shorter.
double AngleBetweenVectors(const API_Coord& u, const API_Coord& v);

void PointAtDistanceAngle(const API_Coord& p, double distance, double angle, API_Coord& out);
void PointAtAngleDistance(const API_Coord& p, double angle, double distance, API_Coord& out);
// p turned counter-clockwise by angle about centre.
void RotatePointAbout(const API_Coord& p, const API_Coord& centre, double angle, API_Coord& out);
// Foot of the perpendicular from p on the line through begin and end; begin
// when the segment is 0.000001 long or shorter.
API_Coord ProjectPointOnLine(const API_Coord& p, const API_Coord& begin, const API_Coord& end);
// Unsigned area of the triangle abc.
double TriangleArea(const API_Coord& a, const API_Coord& b, const API_Coord& c);
