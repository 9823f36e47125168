/*
 * Generates a board ceiling in four steps. It reads one selected slab, zone or polyline as the
 * source contour and checks a first size estimate. It then starts the plan and loops over user
 * clicks that add drop levels or trough lines until the clicking ends. A second estimate over all
 * regions and troughs follows. Only after it passes are the trough lists derived, and each level
 * gets its boards, keels and parts in that order. BoardCeilingJob::Generate checks library parts,
 * spacings and a settings estimate first, then runs all of this as one undoable command and groups
 * whatever was created.
 */
#include "ceiling_gypsum/GenerateGypsumCeiling.hpp"

#include "ceiling_gypsum/CeilingBound.hpp"
#include "ceiling_gypsum/CeilingLevel.hpp"
#include "ceiling_gypsum/SourceContours.hpp"
#include "geometry/ContourOffset.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

const char* const OnlyOneSourceAlert = "只能选取一个板或多义线或区域";
const char* const SpacingAlert = "龙骨、吊件和灯带的间距必须大于零";

// The three element types that can serve as a source, a drop level or a trough line.
bool IsContourElement(API_ElemTypeID type) { return type == API_SlabID || type == API_ZoneID || type == API_PolyLineID; }

// The one selected slab, zone or polyline, with its box and contours; false
// after the alert (or silently) when there is none to work on.
bool ReadSource(CeilingPlan& plan, API_Guid& source)
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, true, true);
    // An error, an empty selection and a selection of two or more all give the same alert.
    if (err != NoError || selection.GetSize() != 1) {
        AlertPrintf("%s", OnlyOneSourceAlert);
        return false;
    }
    API_Element element;
    if (!ReadElement(selection[0].guid, element)) {
        AlertPrintf("选取错误");
        return false;
    }
    if (!IsContourElement(element.header.typeID)) {
        AlertPrintf("%s", OnlyOneSourceAlert);
        return false;
    }
    // The source's bounds become the box of level 0 in LevelOf.
    if (ACAPI_Database(APIDb_CalcBoundsID, &element.header, &plan.sourceBox) != NoError) {
        AlertPrintf("获取轮廓错误");
        return false;
    }
    const HeldMemo memo(element.header.guid, APIMemoMask_All);
    if (memo.Error() != NoError)
        return false;
    ReadMemoContours(*memo, plan.sourceOutline, plan.sourceContours);
    // A source without an outline ends the run without an alert.
    if (plan.sourceOutline.IsEmpty())
        return false;
    source = element.header.guid;
    return true;
}

// Added and Ignored keep the click loop going, Done ends it normally, and Refused stops the whole
// generation.
enum class ClickResult { Added, Ignored, Done, Refused };

// One click of the loop: a drop level or a trough line, or the end of the clicks.
ClickResult ClickLevelOrTrough(CeilingPlan& plan, const API_Guid& source, const Bone& settings)
{
    API_ElemTypeID type = API_ZombieElemID;
    API_Guid guid = APINULLGuid;
    // Cancelling the click or clicking anything but a slab, zone or polyline ends the loop.
    if (!ClickElement("Click the hole contour", API_ZombieElemID, nullptr, &type, &guid, nullptr, true) ||
        !IsContourElement(type))
        return ClickResult::Done;
    // Clicking the source itself refuses the run. Nothing has been placed yet, so the command
    // creates nothing.
    if (guid == source) {
        AlertPrintf("洞口线与轮廓线不能是同一条线！");
        return ClickResult::Refused;
    }
    API_Element element;
    if (!ReadElement(guid, element)) {
        AlertPrintf("没有选中楼板(多义线或区域)");
        return ClickResult::Refused;
    }
    const HeldMemo memo(guid, APIMemoMask_All);
    if (memo.Error() != NoError)
        return ClickResult::Ignored;

    // A polyline of exactly four coordinates is taken as a trough line; any other clicked contour
    // is taken as a drop level.
    if (element.header.typeID == API_PolyLineID && element.polyLine.poly.nCoords == 4) {
        FlatContour line;
        ReadPolylineContour(*memo, line);
        AddTroughLine(plan, line, settings);
        return ClickResult::Added;
    }
    FlatContour outline;
    FlatContourList contours;
    ReadMemoContours(*memo, outline, contours);
    // A contour of fewer than three vertices is not a level.
    if (FlatVertexCount(outline) < 3 || contours.IsEmpty())
        return ClickResult::Ignored;
    AddDropLevel(plan, contours);
    return ClickResult::Added;
}

// Gathers level k's regions and extent. Level 0's keel region is offset by 0.001 and its main keel
// region by the board thickness plus 0.015. For example, a 9.5 mm board gives 0.0095 + 0.015 =
// 0.0245. Level 0 takes its extent from the source box, other levels from the first contour of
// their board region.
CeilingLevel LevelOf(const CeilingPlan& plan, USize k, const Bone& settings)
{
    CeilingLevel level;
    level.k = k;
    level.count = plan.LevelCount();
    level.zk = LevelElevation(settings, k);
    level.keelRegion = plan.keelRegions[k];
    level.boardRegion = plan.boardRegions[k];
    level.mainKeelRegion = plan.mainKeelRegions[k];
    if (k == 0) {
        OffsetContour(level.keelRegion[0], 0.001);
        OffsetContour(level.mainKeelRegion[0], settings.boardThickness / 1000.0 + 0.015);
        level.xMin = plan.sourceBox.xMin;
        level.xMax = plan.sourceBox.xMax;
        level.yMin = plan.sourceBox.yMin;
        level.yMax = plan.sourceBox.yMax;
    } else {
        ContourBoundingBox(plan.boardRegions[k][0], level.xMin, level.xMax, level.yMin, level.yMax);
    }
    return level;
}

}  // namespace

GSErrCode GenerateGypsumCeiling(BoardCeilingJob& job, const Bone& settings)
{
    // Cleared first, so the final grouping holds only this run's elements.
    job.createdElements.Clear();
    CeilingPlan plan;
    API_Guid source = APINULLGuid;
    // Every refusal below returns NoError, so the command ends without placing anything.
    if (!ReadSource(plan, source))
        return NoError;
    // Nothing is placed for a source, levels or troughs out of bounds.
    if (!CheckGenerationBound(CeilingEstimate(settings, {plan.sourceContours}, {})))
        return NoError;
    StartCeilingPlan(plan, settings);

    for (;;) {
        const ClickResult click = ClickLevelOrTrough(plan, source, settings);
        if (click == ClickResult::Refused)
            return NoError;
        if (click == ClickResult::Done)
            break;
    }
    // The second estimate covers every clicked level's board region and every trough line.
    if (!CheckGenerationBound(CeilingEstimate(settings, plan.boardRegions, plan.troughLines)))
        return NoError;
    // Runs after the loop, because trough lines may be clicked in any order among the levels.
    DeriveTroughLists(plan, settings);

    for (USize k = 0; k < plan.LevelCount(); ++k) {
        CeilingLevel level = LevelOf(plan, k, settings);
        if (settings.faceOn)
            LayLevelBoards(job, plan, level, settings);
        // Keels are laid whether or not the face is on, and their rows feed the parts placement,
        // so keels must come before parts.
        const KeelRows rows = LayLevelKeels(job, plan, level, settings);
        PlaceLevelParts(job, plan, level, rows, settings);
    }

    if (!job.createdElements.IsEmpty())
        ACAPI_Element_Tool(job.createdElements, APITool_Group, nullptr);
    return NoError;
}

bool CheckCeilingSpacings(const Bone& settings)
{
    // Cross keel spacing counts only when both cross keels and the keel base are on, and strip
    // length only when both face and strips are on. For example, cross keels on with keel base off
    // pass even at a cross spacing of 0.
    const bool crossRows = settings.crossKeelOn && settings.keelBaseOn;
    const bool ledStrips = settings.faceOn && settings.ledStripOn;
    if (settings.minorKeelSpacing > 0.0 && settings.mainKeelSpacing > 0.0 && settings.hangerSpacing > 0.0 &&
        (!crossRows || settings.crossKeelSpacing > 0.0) && (!ledStrips || settings.ledStripLength > 0.0))
        return true;
    AlertPrintf("%s", SpacingAlert);
    return false;
}

void BoardCeilingJob::Generate(Bone settings)
{
    // Any required library part missing stops the run before any check or command.
    for (const GS::UniString& name : requiredParts) {
        if (GetLibPartIndexByName(name) < 0) {
            AlertPrintf("缺少图库对象");
            return;
        }
    }
    // The spacing check comes first, so an estimate is never made for zero spacings.
    if (!CheckCeilingSpacings(settings) || !CheckGenerationBound(CeilingSettingsEstimate(settings)))
        return;
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode { return GenerateGypsumCeiling(*this, settings); });
}
