// The walls whose reference lines cross: the walls' boxes filed in a grid of
// cells about a wall long, each wall compared with those sharing a cell.
#include "annotation/WallCrossings.hpp"

#include <algorithm>
#include <vector>

#include "annotation/Auto_Marking.hpp"
#include "geometry/BoxGrid.hpp"

void FindWallCrossings(GS::Array<WallMark>& marks)
{
    const USize n = marks.GetSize();
    std::vector<API_Box> boxes;
    boxes.reserve(n);
    for (const WallMark& mark : marks)
        boxes.push_back({std::min(mark.begC.x, mark.endC.x), std::min(mark.begC.y, mark.endC.y),
                         std::max(mark.begC.x, mark.endC.x), std::max(mark.begC.y, mark.endC.y)});
    // GetSegmentCrossing finds only walls whose boxes overlap.
    const BoxGrid grid(boxes);
    std::vector<USize> candidates;
    for (USize k = 0; k < n; ++k) {
        grid.Candidates(boxes[k], candidates);
        WallMark& mark = marks[k];
        for (USize m : candidates) {
            API_Coord crossing{};
            if (m != k && Auto_Marking::GetSegmentCrossing(mark.begC, mark.endC, marks[m].begC, marks[m].endC, crossing)) {
                mark.crossIndices.Push(Int32(m));
                mark.crossPoints.Push(crossing);
            }
        }
    }
}
