// Boxes that hold an edge: the box of a straight or bulging edge, and the box
// of a segment widened past the window in which segments count as meeting.
#pragma once

#include "APIdefs_Base.h"

// A box holding the edge from a to b that bulges by the sweep (radians; 0
// straight, a non-finite sweep is straight too). Never smaller than the edge.
API_Box EdgeBox(const API_Coord& a, const API_Coord& b, double sweep);

// The box grown by `by` on every side.
API_Box GrownBox(API_Box box, double by);

// The smallest box holding both.
API_Box JoinedBoxes(const API_Box& a, const API_Box& b);

// The segment's box, widened by the meeting window's reach past its ends (a
// millionth of its length) many times over and by the rounding of its
// coordinates, so that segments that meet always have boxes that meet.
API_Box SegmentReachBox(const API_Coord& a, const API_Coord& b);
