/*
 * Picks and reads back the source outline the keel pages work on. PickOutlineSource writes the
 * selected element's GUID as text into a page item. ReadPickedOutline and BoardFirstOutline later
 * turn that text or element back into contours. A board's outlines come from its stored parameter
 * arrays through ReadStoredOutlines, and a zone's or polyline's come from its memo through
 * OutlinesOfPickedElements.
 */
#include "ceiling_gypsum_edit/PickedSources.hpp"

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/BoardOutlineArrays.hpp"
#include "ceiling_gypsum_edit/EditorPartFields.hpp"
#include "ceiling_gypsum_edit/EditorSelection.hpp"
#include "ceiling_gypsum_edit/PickedOutlines.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

namespace {

// MakeRelative is given the negated position, so each non-empty stored contour is shifted by `by`,
// from the board's own coordinates into plan coordinates.
void AppendMoved(FlatContourList& outline, const OutlineArrays& stored, const API_Coord& by)
{
    for (FlatContour contour : SplitOutlines(stored.counts, stored.vertices)) {
        if (contour.IsEmpty())
            continue;
        MakeRelative(contour, API_Coord{-by.x, -by.y});
        outline.Push(contour);
    }
}

}  // namespace

void PickOutlineSource(DG::Item& pickedText, DG::Item& areaEdit, const char* notSource)
{
    // Cleared before any check, so a failed pick leaves no earlier source behind.
    pickedText.SetText("NULL");
    GS::Array<API_Neig> selection;
    // Exactly one selected element is required.
    if (GetEditableSelection(selection) != NoError || selection.GetSize() != 1) {
        AlertPrintf("只能选取一个石膏板/轮廓线/区域");
        return;
    }
    // The board part must be loaded even when a zone or polyline is picked, because this check
    // comes first.
    const Int32 boardPart = GetLibPartIndexByName(CeilPart::Board);
    if (boardPart < 0) {
        AlertPrintf("没有Ceil_石膏板图库对象");
        return;
    }
    API_Element element;
    const bool read = ReadElement(selection[0].guid, element);
    const API_ElemTypeID type = element.header.typeID;
    if (!read || (type != API_ZoneID && type != API_PolyLineID && !IsObjectOfPart(element, boardPart))) {
        AlertPrintf("%s", notSource);
        return;
    }
    pickedText.SetText(APIGuidToString(element.header.guid));
    // Only boards carry an area name, so zones and polylines stop after their GUID text.
    if (type != API_ObjectID)
        return;
    const PartParamLayout bound(CeilPart::Board, {ceilparam::AreaName});
    if (!bound.AnyBound()) {
        AlertPrintf("获取的石膏板参数错误");
        return;
    }
    const HeldMemo memo(element.header.guid, APIMemoMask_AddPars);
    // When the parameters cannot be read, the area edit keeps its text.
    if (memo.Error() == NoError) {
        areaEdit.SetText(PartParams(memo->params, bound).Text(ceilparam::AreaName));
    }
}

bool ReadPickedOutline(const GS::UniString& pickedText, FlatContourList& outline, double* boardLevel)
{
    // Cleared first, so every false return leaves an empty outline.
    outline.Clear();
    const API_Guid guid = PickedGuidFromText(pickedText);
    API_Element element;
    if (IsNullGuid(guid) || !ReadElement(guid, element)) {
        AlertPrintf("拾取的石膏板对象或多义线或区域错误");
        return false;
    }
    if (element.header.typeID != API_ObjectID) {
        GS::Array<Int32> counts;
        GS::Array<double> vertices;
        // All vertices found are pushed as one contour. The result is true even when nothing was
        // found.
        if (OutlinesOfPickedElements({guid}, counts, vertices))
            outline.Push(vertices);
        return true;
    }
    if (!IsObjectOfPart(element, GetLibPartIndexByName(CeilPart::Board))) {
        AlertPrintf("拾取的石膏板对象错误");
        return false;
    }
    const PartParamLayout bound(CeilPart::Board, {boardparam::HoleCounts, boardparam::HoleVertices, boardparam::OutlineCounts,
                                                  boardparam::OutlineVertices});
    if (!bound.AnyBound()) {
        AlertPrintf("获取的石膏板参数错误");
        return false;
    }
    // The level is set before the parameters are read, so it is set even when they cannot be read.
    if (boardLevel != nullptr)
        *boardLevel = element.object.level;
    const HeldMemo memo(guid, APIMemoMask_AddPars);
    if (memo.Error() == NoError) {
        const PartParams at(memo->params, bound);
        const std::vector<double> polynum = at.Numbers(boardparam::OutlineCounts);
        // Only the first outline count is used, which gives the board's first outline. All hole
        // counts are used.
        if (!polynum.empty())
            AppendMoved(outline, ReadStoredOutlines({polynum[0]}, at.Numbers(boardparam::OutlineVertices), 0.5),
                        element.object.pos);
        AppendMoved(outline, ReadStoredOutlines(at.Numbers(boardparam::HoleCounts), at.Numbers(boardparam::HoleVertices), 0.5),
                    element.object.pos);
    }
    return true;
}

FlatContour BoardFirstOutline(const API_Element& board)
{
    FlatContour outline;
    const PartParamLayout bound(CeilPart::Board, {boardparam::OutlineCounts, boardparam::OutlineVertices});
    // Both parameters must be found here, not just one of them.
    if (bound.Position(boardparam::OutlineCounts) < 0 || bound.Position(boardparam::OutlineVertices) < 0)
        return outline;
    const HeldMemo memo(board.header.guid, APIMemoMask_AddPars);
    if (memo.Error() == NoError) {
        const PartParams at(memo->params, bound);
        const std::vector<double> polynum = at.Numbers(boardparam::OutlineCounts);
        if (!polynum.empty())
            outline = ReadStoredOutlines({polynum[0]}, at.Numbers(boardparam::OutlineVertices), 0.5).vertices;
    }
    return outline;
}
