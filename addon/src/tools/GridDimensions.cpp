/*
 * Places two static dimensions across a row of selected grid elements. CollectGridsForDimension
 * keeps the selected objects of the grid marker part, turns each into a DimInfo with both ends,
 * and sorts them. DimensionGrids then asks which end to use and computes two reference points
 * inset from that end of the first grid. From those points it places an overall dimension between
 * the first and last grid and a chain through every grid, both with the same style and direction.
 */
#include "tools/GridDimensions.hpp"

#include <cmath>

#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/StaticDimension.hpp"
#include "shell/ReadElement.hpp"
#include "tools/GridMarker.hpp"
#include "geometry/Pi.hpp"

namespace {

// Angle tolerance in radians for treating the first grid as lying along the x axis.
constexpr double AxisTolerance = 1e-5;
// Insets along the first grid from the chosen end; the chain line sits twice as far in as the
// overall line.
constexpr double OverallInset = 0.8;
constexpr double ChainInset = 1.6;
constexpr double NoteSize = 3.0;
constexpr double MarkerSize = 3.0;

double Distance(const API_Coord& a, const API_Coord& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void CreateGridDimension(const GS::Array<API_Coord>& points, const API_Coord& reference, const API_Coord& direction,
                         const GS::Array<API_Guid>& guids)
{
    // One style serves both dimensions: witness lines and sizes are set explicitly rather than
    // taken from defaults.
    StaticDimensionStyle style;
    style.setWitness = true;
    style.witnessForm = 3;
    style.witnessVal = 0.1;
    style.setSizes = true;
    style.noteSize = NoteSize;
    style.markerSize = MarkerSize;
    style.minimumPoints = 1;
    CreateStyledStaticDimension(points, reference, direction, guids, style, nullptr);
}

}  // namespace

void SortDimInfos(GS::Array<DimInfo>& list)
{
    // Fewer than two grids need no sorting.
    if (list.GetSize() < 2)
        return;
    const double a = list[0].angle;
    // Only the first grid's angle picks the key; e.g. angle 0 or π sorts by begin.y, while any
    // other angle, π/2 included, sorts by begin.x.
    const bool byY = std::fabs(a) <= AxisTolerance || std::fabs(a - Pi) <= AxisTolerance;
    // Bubble sort swapping only on strictly greater keys, so grids with equal keys keep their
    // selection order.
    for (USize i = 0; i + 1 < list.GetSize(); ++i)
        for (USize j = 0; j + 1 < list.GetSize() - i; ++j) {
            const double left = byY ? list[j].begin.y : list[j].begin.x;
            const double right = byY ? list[j + 1].begin.y : list[j + 1].begin.x;
            if (left > right)
                std::swap(list[j], list[j + 1]);
        }
}

void DimensionLinePoints(const DimInfo& first, const API_Coord& clicked, API_Coord& overall, API_Coord& chain)
{
    const API_Coord u{std::cos(first.angle), std::sin(first.angle)};
    // The click picks the nearer end of the first grid; a tie goes to the end side.
    if (Distance(clicked, first.begin) < Distance(clicked, first.end)) {
        // E.g. begin (0, 0) at angle 0 gives overall (0.8, 0) and chain (1.6, 0).
        overall = {first.begin.x + OverallInset * u.x, first.begin.y + OverallInset * u.y};
        chain = {first.begin.x + ChainInset * u.x, first.begin.y + ChainInset * u.y};
    } else {
        // From the end side the points move back toward begin, so they stay on the grid.
        overall = {first.end.x - OverallInset * u.x, first.end.y - OverallInset * u.y};
        chain = {first.end.x - ChainInset * u.x, first.end.y - ChainInset * u.y};
    }
}

void CollectGridsForDimension(GS::Array<DimInfo>& list)
{
    const Int32 markerPart = GetLibPartIndexByName(GS::UniString(GridMarkerPartName));
    // Without the marker part loaded the list stays empty and DimensionGrids returns at once.
    if (markerPart < 0)
        return;
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, false);
    if (err != NoError) {
        BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    for (const API_Neig& neig : selection) {
        API_Element element;
        // Only objects of the marker part are taken; other selected elements are skipped.
        if (!ReadElement(neig.guid, element) || element.header.typeID != API_ObjectID || element.object.libInd != markerPart)
            continue;
        GridElement grid;
        if (!ReadGridElement(neig.guid, false, grid))
            break;  // the grids collected so far are dimensioned
        // The far end is derived from origin, rotation and "AC_Length"; e.g. origin (1, 0),
        // rotation π/2, length 4 gives (1, 4).
        const API_Coord end{grid.origin.x + grid.length * std::cos(grid.rotation),
                            grid.origin.y + grid.length * std::sin(grid.rotation)};
        list.Push(DimInfo{grid.origin, end, grid.guid, grid.rotation});
    }
    SortDimInfos(list);
}

void DimensionGrids(const GS::Array<DimInfo>& list)
{
    if (list.IsEmpty())
        return;
    const DimInfo& first = list[0];
    const API_Coord direction{first.end.y - first.begin.y, first.end.x - first.begin.x};
    API_Coord clicked;
    // Cancelling the side click places neither dimension.
    if (!ClickPoint("选择标注在轴网的那一侧，点击该侧", &clicked))
        return;
    GS::Array<API_Coord> overallPoints, chainPoints;
    GS::Array<API_Guid> overallGuids, chainGuids;
    overallPoints.Push(first.begin);
    overallGuids.Push(first.guid);
    // With a single grid the overall dimension gets just that grid's point.
    if (list.GetSize() > 1) {
        overallPoints.Push(list.GetLast().begin);
        overallGuids.Push(list.GetLast().guid);
    }
    // The chain takes every grid in sorted order, so its points run in the same order as the sort
    // key.
    for (const DimInfo& info : list) {
        chainPoints.Push(info.begin);
        chainGuids.Push(info.guid);
    }
    API_Coord overall, chain;
    DimensionLinePoints(first, clicked, overall, chain);
    CreateGridDimension(overallPoints, overall, direction, overallGuids);
    CreateGridDimension(chainPoints, chain, direction, chainGuids);
}
