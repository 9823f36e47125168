/*
 * Runs the align, stretch and renumber tools on the selected grid elements. CollectSelectedGrids
 * reads each selected grid into a record and sorts it into the horizontal or vertical group. A
 * command then asks for a click or a picked line and changes the records in memory through the
 * GridRecords rules. Only after that does it write each record back to its element by guid, in the
 * order the records were collected.
 */
#include "tools/GridCommands.hpp"

#include "shell/InputServices.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "tools/GridMarker.hpp"

namespace {

// Writes each record's new origin and length back in one change, without the separate parameter
// rewrite.
void WriteAlignedGrids(const GS::Array<AxisRearrang>& records)
{
    for (const AxisRearrang& r : records)
        WriteGridGeometry(r.guid, r.begin, r.length, false);
}

// Stretching also rewrites the parameters on their own. One alert is shown per record whose write
// fails, so several failing grids give several alerts.
void WriteStretchedGrids(const GS::Array<AxisRearrang>& records)
{
    for (const AxisRearrang& r : records)
        if (WriteGridGeometry(r.guid, r.begin, r.length, true) != NoError)
            AlertPrintf("拉伸轴网出错！请确认轴网可编辑");
}

// Only the marker text changes; origin and length stay as the element has them.
void WriteGridLabels(const GS::Array<AxisRearrang>& records)
{
    for (const AxisRearrang& r : records)
        WriteGridText(r.guid, r.label);
}

// Align one group to the clicked point; false when the click was cancelled.
bool AlignGroup(GS::Array<AxisRearrang>& records, bool horizontal)
{
    API_Coord clicked;
    // A cancelled click returns before the records change, so nothing is written.
    if (!ClickPoint("请点击对齐点！", &clicked))
        return false;
    // The horizontal group aligns by x and the vertical group by y; e.g. a click at (5, 3) aligns
    // horizontal records to x = 5.
    AlignRecordsTo(records, horizontal ? clicked.x : clicked.y, horizontal);
    return true;
}

bool StretchGroup(GS::Array<AxisRearrang>& records, bool horizontal)
{
    API_GetLineType line;
    API_GetPointType start;
    if (!PickLine(&line, &start))
        return false;
    // The picked line's start and end coordinates along the group's axis become first and second;
    // e.g. a horizontal group and a line from x = 2 to x = 7 give first 2 and second 7.
    StretchRecordsBy(records, horizontal ? line.startCoord.x : line.startCoord.y, horizontal ? line.pos.x : line.pos.y,
                     horizontal);
    return true;
}

}  // namespace

void CollectSelectedGrids(GS::Array<AxisRearrang>& horizontal, GS::Array<AxisRearrang>& vertical)
{
    GS::Array<API_Neig> selection;
    // An error and an empty selection both end here, leaving both groups as they were.
    if (GetSelectionNeigs(selection, true, true) != NoError || selection.IsEmpty()) {
        DebugPrintf("No select element");
        return;
    }
    for (const API_Neig& neig : selection) {
        GridElement grid;
        // Elements that are not readable grid-variation objects are passed over.
        if (!ReadGridElement(neig.guid, true, grid))
            continue;
        bool isHorizontal = false;
        // MakeGridRecord sets isHorizontal from the quadrant of the normalized rotation.
        const AxisRearrang record =
            MakeGridRecord(grid.origin, grid.rotation, grid.length, grid.mirrored, grid.guid, isHorizontal);
        (isHorizontal ? horizontal : vertical).Push(record);
    }
}

void AlignGrids(const AxisToolSettings&)
{
    GS::Array<AxisRearrang> horizontal, vertical;
    CollectSelectedGrids(horizontal, vertical);
    // Only one group is aligned per run: the horizontal group if it has records, otherwise the
    // vertical one, so a single click serves one group.
    if (!horizontal.IsEmpty()) {
        if (AlignGroup(horizontal, true))
            WriteAlignedGrids(horizontal);
    } else if (!vertical.IsEmpty()) {
        if (AlignGroup(vertical, false))
            WriteAlignedGrids(vertical);
    } else {
        AlertPrintf("请先选中要对齐的可编辑轴网！当前无可编辑轴网");
    }
}

void StretchGrids(const AxisToolSettings&)
{
    GS::Array<AxisRearrang> horizontal, vertical;
    CollectSelectedGrids(horizontal, vertical);
    if (horizontal.IsEmpty() && vertical.IsEmpty()) {
        AlertPrintf("请先选中多个同向可编辑轴网进行拉伸，当前无可编辑轴网");
        return;
    }
    // Both groups can be stretched in one run, each with its own picked line; cancelling the first
    // pick does not skip the second.
    if (!horizontal.IsEmpty() && StretchGroup(horizontal, true))
        WriteStretchedGrids(horizontal);
    if (!vertical.IsEmpty() && StretchGroup(vertical, false))
        WriteStretchedGrids(vertical);
}

void RenumberGrids(const AxisToolSettings& settings)
{
    GS::Array<AxisRearrang> horizontal, vertical;
    CollectSelectedGrids(horizontal, vertical);
    if (horizontal.IsEmpty() && vertical.IsEmpty()) {
        AlertPrintf("请先选中多个同向可编辑轴网进行重排轴号,当前无可编辑轴网");
        return;
    }
    if (!horizontal.IsEmpty()) {
        // Ranks are counted within each group on its own, so both groups start numbering from the
        // same start text.
        LabelGridsByCrossing(settings, horizontal, true);
        WriteGridLabels(horizontal);
    }
    if (!vertical.IsEmpty()) {
        LabelGridsByCrossing(settings, vertical, false);
        WriteGridLabels(vertical);
    }
}
