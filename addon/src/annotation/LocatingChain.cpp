// One run of the locating tools (lamps by centre or by edge, furniture,
// ceiling features): the points where the drawn strip's long edges cross wall
// faces, polylines, lines and slab contours, and the positions of what lies
// in the strip, sorted along the chain, the outer faces of the end walls
// dropped, equal positions merged.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "annotation/PlanDimensionContext.hpp"
#include "shell/Reports.hpp"

namespace {

// Coordinates closer than this count as equal, both when closing a slab contour and when matching
// chain ends to wall faces.
constexpr double Tolerance = 1e-5;

// Opening ends join the chain only for the furniture and ceiling tools, and only when the settings
// turn it on.
bool TakesOpenings(const PlanDimensionContext& c)
{
    return (c.tool == PlanTool::Furniture || c.tool == PlanTool::Ceiling) && c.settings->m_ObjectWithOpenings;
}

// Furniture and ceiling each have their own dimension layer; every other tool uses the lamp layer.
short LayerOf(const PlanDimensionContext& c)
{
    switch (c.tool) {
        case PlanTool::Furniture: return c.settings->m_ObjectDimensionLayer;
        case PlanTool::Ceiling: return c.settings->m_TopDimensionLayer;
        default: return c.settings->m_LightLocDimensionLayer;
    }
}

// A slab's memo coordinates split into its closed contours, each ending with
// the point that closes it; points after the last closure are dropped.
GS::Array<GS::Array<API_Coord>> ClosedContours(const GS::Array<API_Coord>& coords)
{
    GS::Array<GS::Array<API_Coord>> contours;
    GS::Array<API_Coord> contour;
    for (USize i = 0; i < coords.GetSize(); ++i) {
        const API_Coord& p = coords[i];
        // A point closes the contour when it matches the contour's first point within Tolerance in
        // both x and y; for example, A, B, C, A, D, E, D gives [A, B, C, A] and [D, E, D].
        const bool closes =
            !contour.IsEmpty() && std::fabs(p.x - contour[0].x) < Tolerance && std::fabs(p.y - contour[0].y) < Tolerance;
        contour.Push(p);
        if (closes) {
            contours.Push(contour);
            contour.Clear();
        }
    }
    return contours;
}

void AppendElementPositions(PlanDimensionContext& c, const API_Element& element)
{
    // An element whose hotspot box is not inside the run's box adds nothing.
    if (!Auto_Marking::IsHotspotBoxInBox(element, c.maxX, c.minX, c.maxY, c.minY))
        return;
    GS::Array<API_Coord> points;
    API_Coord centre{};
    switch (c.tool) {
        case PlanTool::LampCentres:
            // Lamp centres: one point per element, the centre of its hotspots.
            if (Auto_Marking::GetHotspotsOnBox(element, points, centre))
                c.chainPoints.Push(centre);
            break;
        case PlanTool::LampEdges: {
            if (!Auto_Marking::GetHotspotsOnBox(element, points, centre) || points.IsEmpty())
                break;
            // lo and hi start at the first hotspot and only their chain coordinate moves, so both
            // keep the first hotspot's other coordinate; sorting and trimming use only the chain
            // coordinate.
            API_Coord lo = points[0], hi = points[0];
            for (USize i = 1; i < points.GetSize(); ++i) {
                const double v = c.ChainCoordinate(points[i]);
                if (v < c.ChainCoordinate(lo))
                    (c.byY ? lo.y : lo.x) = v;
                if (v > c.ChainCoordinate(hi))
                    (c.byY ? hi.y : hi.x) = v;
            }
            c.chainPoints.Push(lo);
            c.chainPoints.Push(hi);
            break;
        }
        default:
            if (!Auto_Marking::GetHotspotBoxCorners(element, points, centre))
                break;
            // One point per box corner: the corner itself in edge mode, otherwise the centre
            // repeated, and KeepDistinctCoordinates later merges the repeats.
            for (USize i = 0; i < points.GetSize(); ++i)
                c.chainPoints.Push(c.edgeMode ? points[i] : centre);
            break;
    }
}

}  // namespace

GSErrCode RunLocatingChain(PlanDimensionContext& c)
{
    if (!StartPlanRun(c, "Enter the first node of the polyline"))
        return c.result;

    for (USize k = 0; k < c.marks.GetSize(); ++k) {
        GS::Array<API_Coord> faces;
        // Wall face crossings go both into the chain and into wallCrossPoints, which later decides
        // whether the chain's ends are wall faces.
        AppendWallFaceCrossings(c, c.marks[k], faces);
        c.chainPoints.Append(faces);
        c.wallCrossPoints.Append(faces);
        if (TakesOpenings(c))
            AppendOpeningEnds(c, c.marks[k], true, c.chainPoints);
    }
    for (USize k = 0; k < c.polylineCoords.GetSize(); ++k) {
        const GS::Array<API_Coord>& coords = c.polylineCoords[k];
        // Each pair of consecutive polyline points is a segment tested against both long edges of
        // the box.
        for (USize i = 0; i + 1 < coords.GetSize(); ++i)
            AppendEdgeCrossings(c, coords[i], coords[i + 1], c.chainPoints);
    }
    for (USize k = 0; k < c.lines.GetSize(); ++k)
        AppendEdgeCrossings(c, c.lines[k].line.begC, c.lines[k].line.endC, c.chainPoints);
    for (USize k = 0; k < c.slabCoords.GetSize(); ++k) {
        // Slabs are first split into closed contours, so no segment joins the end of one contour
        // to the start of the next.
        const GS::Array<GS::Array<API_Coord>> contours = ClosedContours(c.slabCoords[k]);
        for (USize j = 0; j < contours.GetSize(); ++j)
            for (USize i = 0; i + 1 < contours[j].GetSize(); ++i)
                AppendEdgeCrossings(c, contours[j][i], contours[j][i + 1], c.chainPoints);
    }
    if (c.tool == PlanTool::Furniture || c.tool == PlanTool::Ceiling) {
        for (USize k = 0; k < c.columns.GetSize(); ++k) {
            if (!Auto_Marking::IsColumnInBox(c.columns[k], c.maxX, c.minX, c.maxY, c.minY))
                continue;
            API_Coord centre{};
            // Column corners go straight into chainPoints, and the centre is not used.
            Auto_Marking::GetColumnCorners(c.columns[k], c.chainPoints, centre);
        }
    }
    for (USize k = 0; k < c.objects.GetSize(); ++k)
        AppendElementPositions(c, c.objects[k]);
    if (c.tool == PlanTool::LampCentres || c.tool == PlanTool::LampEdges)
        for (USize k = 0; k < c.lamps.GetSize(); ++k)
            AppendElementPositions(c, c.lamps[k]);

    // Fewer than two points cannot make a dimension; the per-run arrays are cleared, and
    // RunTooFewPoints ends the tool's loop.
    if (c.chainPoints.GetSize() < 2) {
        AlertPrintf("%s",
                    c.tool == PlanTool::Furniture ? "请确认框选内容或图层设置正确!" : "请确认框选内容或图层过滤设置是否正确!");
        c.chainPoints.Clear();
        c.wallCrossPoints.Clear();
        c.result = RunTooFewPoints;
        return c.result;
    }

    std::vector<API_Coord> sorted;
    for (USize i = 0; i < c.chainPoints.GetSize(); ++i)
        sorted.push_back(c.chainPoints[i]);
    // stable_sort keeps points with equal chain coordinates in the order they were collected.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&c](const API_Coord& a, const API_Coord& b) { return c.ChainCoordinate(a) < c.ChainCoordinate(b); });
    // True when v lies within Tolerance of any wall face crossing.
    auto isWallFace = [&c](double v) {
        for (USize i = 0; i < c.wallCrossPoints.GetSize(); ++i)
            if (std::fabs(c.ChainCoordinate(c.wallCrossPoints[i]) - v) <= Tolerance)
                return true;
        return false;
    };
    const double first = c.ChainCoordinate(sorted.front()), last = c.ChainCoordinate(sorted.back());
    // An end that is a wall face becomes an exclusive bound, otherwise the bound is open. For
    // example, faces at 0 and 120, an object at 600, and faces at 3000 and 3120 give low 0 and
    // high 3120, so 120, 600 and 3000 are kept.
    const double low = isWallFace(first) ? first : -DBL_MAX;
    const double high = isWallFace(last) ? last : DBL_MAX;
    GS::Array<API_Coord> kept;
    for (const API_Coord& p : sorted) {
        const double v = c.ChainCoordinate(p);
        if (low + Tolerance < v && v < high - Tolerance)
            kept.Push(p);
    }
    GS::Array<API_Guid> noGuids;
    // Merges points with the same chain coordinate; no guids go with these points.
    Auto_Marking::KeepDistinctCoordinates(c.byY, kept, noGuids);
    CreateChain(c, kept, c.refPoint, LayerOf(c));
    // The overall chain uses the trimmed and merged points, so its ends are the same as the run
    // chain's ends.
    if (c.tool == PlanTool::Furniture && c.settings->m_ObjectFullDimension)
        CreateOverallChain(c, kept, c.settings->m_ObjectDimensionLayer);

    // Cleared for the next run; a NoError result keeps the tool's loop going.
    c.chainPoints.Clear();
    c.wallCrossPoints.Clear();
    c.result = NoError;
    return c.result;
}
