// One run of the partition-wall tool: the wall faces the drawn box's edges
// cut, and for every wall inside the box its openings' ends, its corners and
// the faces of the walls it meets, with the columns in the box and the
// crossings of polylines and lines; equal positions merged, not sorted.
#include "annotation/PlanDimensionContext.hpp"

namespace {

constexpr double JunctionRadius = 0.5;

// The points of one wall lying in the box: its doors' and windows' ends, its
// corners, and the corners of the walls it crosses near the crossing.
void AppendWallInBox(PlanDimensionContext& c, const WallMark& w)
{
    if (!Auto_Marking::IsPointInBox(w.begC, c.maxX, c.minX, c.maxY, c.minY) ||
        !Auto_Marking::IsPointInBox(w.endC, c.maxX, c.minX, c.maxY, c.minY))
        return;
    AppendOpeningEnds(c, w, false, c.chainPoints);
    c.chainPoints.Append(w.outline);
    for (USize j = 0; j < w.crossIndices.GetSize(); ++j) {
        const WallMark& other = c.marks[USize(w.crossIndices[j])];
        for (USize i = 0; i < other.outline.GetSize(); ++i)
            if (Auto_Marking::IsCloserThan(other.outline[i], w.crossPoints[j], JunctionRadius))
                c.chainPoints.Push(other.outline[i]);
    }
}

}  // namespace

GSErrCode RunInsideWallChain(PlanDimensionContext& c)
{
    if (!StartPlanRun(c, "Enter the node of the refc"))
        return c.result;

    // Every pass over the walls gives the same face crossings and column
    // corners; only their first occurrences survive the merge, so they are
    // gathered once, in the places of the first pass.
    for (USize k = 0; k < c.marks.GetSize(); ++k)
        AppendWallFaceCrossings(c, c.marks[k], c.chainPoints);
    for (USize k = 0; k < c.marks.GetSize(); ++k) {
        AppendWallInBox(c, c.marks[k]);
        if (k != 0)
            continue;
        for (USize i = 0; i < c.columns.GetSize(); ++i) {
            if (!Auto_Marking::IsColumnInBox(c.columns[i], c.maxX, c.minX, c.maxY, c.minY))
                continue;
            API_Coord centre{};
            Auto_Marking::GetColumnCorners(c.columns[i], c.chainPoints, centre);
        }
    }
    for (USize k = 0; k < c.polylineCoords.GetSize(); ++k) {
        const GS::Array<API_Coord>& coords = c.polylineCoords[k];
        for (USize i = 0; i + 1 < coords.GetSize(); ++i)
            AppendEdgeCrossings(c, coords[i], coords[i + 1], c.chainPoints);
    }
    for (USize k = 0; k < c.lines.GetSize(); ++k)
        AppendEdgeCrossings(c, c.lines[k].line.begC, c.lines[k].line.endC, c.chainPoints);

    GS::Array<API_Guid> noGuids;
    Auto_Marking::KeepDistinctCoordinates(c.byY, c.chainPoints, noGuids);
    if (!c.chainPoints.IsEmpty()) {
        CreateChain(c, c.chainPoints, c.refPoint, c.settings->m_InsideDoorDimensionLayer);
        if (c.settings->m_InsideFullDimension)
            CreateOverallChain(c, c.chainPoints, c.settings->m_InsideDoorDimensionLayer);
    }
    c.chainPoints.Clear();
    c.overallPoints.Clear();
    c.result = NoError;
    return c.result;
}
