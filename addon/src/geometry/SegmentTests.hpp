// Straight drawing lines and the tests on them: distances to segments and
// lines, feet of perpendiculars, intersections, point-on-segment tests and the
// parallel test.
//
// Operations that take a segment read only its begin and end, so they accept
// a lines record or any record that starts with begin and end points.
#pragma once

#include "APIdefs_Base.h"

// One straight drawing line.
struct lines {
    API_Coord begin;
    API_Coord end;
    API_Coord middle;     // midpoint of begin and end
    API_Coord direction;  // unit vector from begin to end
};

// A segment by its two end points.
struct SegmentEnds {
    API_Coord begin;
    API_Coord end;
};

template <typename Segment>
SegmentEnds EndsOf(const Segment& segment)
{
    return SegmentEnds{segment.begin, segment.end};
}

// Distance from the point to the nearest point of the segment.
double DistancePointToSegment(const SegmentEnds& segment, const API_Coord& point);
template <typename Segment>
double DistancePointToSegment(const Segment& segment, const API_Coord& point)
{
    return DistancePointToSegment(EndsOf(segment), point);
}

// Foot of the perpendicular from the point on the line through a and b; a when
// a and b are closer than 0.00001 on both axes.
API_Coord PerpendicularFoot(const API_Coord& point, const API_Coord& a, const API_Coord& b);

// False when the lines are parallel (cross product of their direction vectors
// within 0.00001); otherwise true and the meeting point of the infinite lines.
bool IntersectLines(const lines& first, const lines& second, API_Coord& out);
// True when the meeting point lies on both segments; the point is written
// whenever the lines are not parallel.
bool IntersectSegments(const lines& first, const lines& second, API_Coord& out);
// Distance from the first record's stored middle to the line through the second.
double DistanceMidPointToLine(const lines& first, const lines& second);

// Within the tolerance of the segment and no farther from either end than the
// segment is long.
bool IsPointNearSegment(const API_Coord& point, const SegmentEnds& segment, double tolerance);
template <typename Segment>
bool IsPointNearSegment(const API_Coord& point, const Segment& segment, double tolerance)
{
    return IsPointNearSegment(point, EndsOf(segment), tolerance);
}

// Equal to an end within 0.0002 on both axes, or between the ends on the
// segment (the directions to the ends opposite within 0.00001).
bool IsPointOnSegment(const API_Coord& point, const SegmentEnds& segment);
template <typename Segment>
bool IsPointOnSegment(const API_Coord& point, const Segment& segment)
{
    return IsPointOnSegment(point, EndsOf(segment));
}

// False when the point equals an end or lies on the segment's line beyond an
// end; true otherwise, also for points off the line.
bool IsPointNotBeyondSegmentEnds(const API_Coord& point, const SegmentEnds& segment);
template <typename Segment>
bool IsPointNotBeyondSegmentEnds(const API_Coord& point, const Segment& segment)
{
    return IsPointNotBeyondSegmentEnds(point, EndsOf(segment));
}

// Both within 0.001 of vertical, or slopes within 0.01 (absolute).
bool AreLinesParallel(const SegmentEnds& first, const SegmentEnds& second);
template <typename First, typename Second>
bool AreLinesParallel(const First& first, const Second& second)
{
    return AreLinesParallel(EndsOf(first), EndsOf(second));
}

// Segment a-b against segment c-d: 4 when a-b is 0.000001 long or shorter, 3
// when they are parallel (or c-d is degenerate), otherwise t (along a-b), s
// (along c-d) and the meeting point are written and the result is 1 when both
// lie in the open window (-0.000001, 1.000001), 2 when not.
int ClassifySegmentIntersection(const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d, double& t,
                                double& s, API_Coord& point);
