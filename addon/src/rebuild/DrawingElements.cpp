/*
 * Reads what a rebuild works on through the element memo: the GUIDs of the selection, the points
 * of an element's first contour, and a text's content. The point and GUID readers append to the
 * caller's array rather than clearing it.
 */
#include "rebuild/DrawingElements.hpp"

#include "rebuild/RegionDetection.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/SelectionNeigs.hpp"

GSErrCode GetSelectedElements(GS::Array<API_Guid>& guids)
{
    GS::Array<API_Neig> neigs;
    const GSErrCode err = GetSelectionNeigs(neigs, false);
    if (err != NoError)
        return err;
    // New GUIDs are added after whatever the array already holds, with capacity reserved once.
    guids.EnsureCapacity(guids.GetSize() + neigs.GetSize());
    for (const API_Neig& neig : neigs)
        guids.Push(neig.guid);
    return NoError;
}

bool ReadFirstContour(const API_Guid& guid, GS::Array<API_Coord>& points)
{
    const HeldMemo memo(guid, APIMemoMask_Polygon);
    if (memo.Error() != NoError)
        return false;
    // Memo coordinates start at index 1, so the last index is the count less one.
    const Int32 count = Int32(BMTypedCount(memo->coords)) - 1;
    Int32 end = count;
    // pends[1] is the index of the last point of the first contour. It stops a fill with holes at
    // its outer contour.
    if (memo->pends != nullptr && BMTypedCount(memo->pends) >= 2)
        end = std::min(end, (*memo->pends)[1]);
    for (Int32 i = 1; i <= end; ++i)
        points.Push((*memo->coords)[i]);
    return true;
}

bool ReadOutline(const API_Guid& guid, GS::Array<API_Coord>& points)
{
    if (!ReadFirstContour(guid, points))
        return false;
    // Drops the repeated closing point, so a closed square gives four points, not five.
    if (points.GetSize() >= 2 && ArePointsEqual(points.GetFirst(), points.GetLast()))
        points.DeleteLast();
    return true;
}

bool ReadTextContent(const API_Guid& guid, std::string& content)
{
    const HeldMemo memo(guid, APIMemoMask_TextContent);
    if (memo.Error() != NoError)
        return false;
    content = memo->textContent != nullptr ? memo->textContent->ToCStr().Get() : "";
    return true;
}
