/*
 * Flattens lists of points into segments and files each segment's reach box in a BoxGrid. Cross
 * asks the grid for candidates whose boxes meet the query's reach box. It keeps only those that
 * ClassifySegmentIntersection reports as code 1.
 */
#include "geometry/SegmentListIndex.hpp"

#include "geometry/EdgeBoxes.hpp"
#include "geometry/SegmentTests.hpp"

std::vector<API_Box> SegmentListIndex::ReachBoxes(const std::vector<Segment>& segments)
{
    std::vector<API_Box> boxes;
    boxes.reserve(segments.size());
    for (const Segment& segment : segments)
        boxes.push_back(SegmentReachBox(segment.start, segment.end));
    return boxes;
}

SegmentListIndex::SegmentListIndex(const GS::Array<GS::Array<API_Coord>>& lists)
    : segments([&] {
          std::vector<Segment> all;
          for (const GS::Array<API_Coord>& list : lists)
              for (USize j = 0; j + 1 < list.GetSize(); j += 2)
                  all.push_back({list[j], list[j + 1]});
          return all;
      }()),
      grid(ReachBoxes(segments))
{
}

int SegmentListIndex::Cross(const API_Coord& p1, const API_Coord& p2, GS::Array<API_Coord>& points) const
{
    std::vector<USize> candidates;
    grid.Candidates(SegmentReachBox(p1, p2), candidates);
    int found = 0;
    for (USize k : candidates) {
        double t = 0.0, s = 0.0;
        API_Coord point;
        // Codes 2, 3 and 4 add no point.
        if (ClassifySegmentIntersection(p1, p2, segments[k].start, segments[k].end, t, s, point) == 1) {
            points.Push(point);
            ++found;
        }
    }
    return found;
}
