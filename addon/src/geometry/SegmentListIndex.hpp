// The segments of segment lists (see ContourIntersection.hpp) filed by box,
// so that the crossings of a segment with them are found without comparing it
// with every one.
#pragma once

#include <vector>

#include "APIdefs_Base.h"
#include "geometry/BoxGrid.hpp"
#include "geometry/FlatContour.hpp"

class SegmentListIndex {
public:
    explicit SegmentListIndex(const GS::Array<GS::Array<API_Coord>>& lists);

    // Appends where the segment from p1 to p2 crosses the lists' segments and
    // returns their number: the points IntersectSegmentLists finds for that
    // one segment, in the same order.
    int Cross(const API_Coord& p1, const API_Coord& p2, GS::Array<API_Coord>& points) const;

private:
    struct Segment {
        API_Coord start, end;
    };
    static std::vector<API_Box> ReachBoxes(const std::vector<Segment>& segments);

    std::vector<Segment> segments;  // in list order
    BoxGrid grid;
};
