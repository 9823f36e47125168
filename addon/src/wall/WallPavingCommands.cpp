// The wall-paving commands: creation along a polyline, writing tab values
// into the selection, syncing from a clicked object, and the corner commands.
#include <cstdio>

#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/HeldPolygonInput.hpp"
#include "shell/InputServices.hpp"
#include "shell/LayerElevInputPanel.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "wall/ConerTypeSetPanel.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/PolylineBound.hpp"
#include "wall/WallCorners.hpp"
#include "wall/WallPanelRecords.hpp"
#include "wall/WallPavingRecords.hpp"
#include "wall/WallPartParams.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

// Item 0 selects every row of the field tables in WallPavingValuesOf, and also draws a new refresh
// value.
constexpr short AllItems = 0;
// Shown by CollectSegments both when the selection cannot be read and when fewer than two paving
// objects are found.
constexpr const char* TooFewAlert = "请选中两道及以上墙面石材或者墙面瓷砖操作！";

// The polyline's points in input order.
bool AskPoints(GS::Array<API_Coord>& points)
{
    HeldPolygonInput poly;
    // The polygon's coordinates are read from index 1 up to nCoords, and points are appended to
    // what the array already holds.
    if (!InputPolygonByMethod(poly.Get(), 3))
        return false;
    for (Int32 i = 1; i <= poly->nCoords && poly->coords != nullptr; ++i)
        points.Push((*poly->coords)[i]);
    return true;
}

// Writes the corners of the pairs: the angles, then for creation the
// treatments; the last refusal's message, empty when none.
GS::UniString JoinCorners(const GS::Array<WallStroneInfo>& segments, int typeWall, bool withTreatments)
{
    GS::UniString message;
    // A refused angle leaves message with the solver's text and skips the treatment for that pair.
    ForEachCorner(segments, [&](WallCornerSolver& solver, int code) {
        if (!solver.SetCornerAngles(code, message))
            return false;
        if (withTreatments) {
            const CornerTreatment treatment = CreationTreatmentOf(typeWall, code);
            // Treatments are written only for a nonzero corner code whose creation treatment has a
            // nonzero first kind.
            if (code != 0 && treatment.first != 0)
                solver.SetCornerTypes(treatment.first, treatment.second, treatment.gap, message);
        }
        return true;
    });
    return message;
}

// The selected wall-paving objects as corner segments; false when the
// command is to end (alerted as `report` says).
bool CollectSegments(GS::Array<WallStroneInfo>& segments, bool report)
{
    GS::Array<API_Neig> neigs;
    const GSErrCode err = GetSelectionNeigs(neigs, false);
    // An empty selection is not an error here; it falls through to the too-few alert.
    if (err != NoError && err != APIERR_NOSEL) {
        if (report) {
            BeepApiError("ACAPI_Selection_Get", err);
            AlertPrintf("%s", TooFewAlert);
        }
        return false;
    }
    // Non-paving selections are skipped, and the count is checked again afterwards: three selected
    // elements with only one paving among them still end in the alert.
    if (neigs.GetSize() >= 2) {
        for (const API_Neig& neig : neigs) {
            if (!IsObjectOfPart(neig.guid, WallPavingPartName))
                continue;
            const PlacedPart part(neig.guid);
            // One unreadable paving object ends the command without an alert.
            if (!part.IsRead())
                return false;
            const API_Element& element = part.Element();
            WallStroneInfo segment;
            segment.length = part.Params().Real(WallPavingParam::Length);
            segment.angle = element.object.angle;
            segment.start = element.object.pos;
            segment.refSide = part.Params().Real(WallPartParam::Flipped) != 0.0;
            segment.guid = neig.guid;
            segments.Push(segment);
        }
    }
    if (segments.GetSize() < 2) {
        if (report)
            AlertPrintf("%s", TooFewAlert);
        return false;
    }
    return true;
}

// The new object's parameter list: the part's own defaults, whatever the
// object tool holds.
GSErrCode NewWallPaving(Int32 libInd, const API_Coord& start, const API_Coord& end, const LayerElevParams& layerElev,
                        API_Guid& guid)
{
    API_Element element;
    HeldMemo memo;
    BNZeroMemory(element);
    element.header.typeID = API_ObjectID;
    ACAPI_Element_GetDefaults(&element, nullptr);
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    // The part's A and B come back with its parameter list and become the x and y ratios, and memo
    // owns the list.
    GSErrCode err = ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &memo->params);
    if (err == NoError) {
        element.object.libInd = libInd;
        // The angle points from start to end, within 0 to 2π.
        element.object.angle = VectorAngle2Pi(VectorBetween(start, end));
        element.object.pos = start;
        element.object.level = layerElev.elevation;
        element.object.reflected = false;
        element.object.xRatio = a;
        element.object.yRatio = b;
        element.header.layer = layerElev.layer;
        err = ACAPI_Element_Create(&element, memo.Get());
    }
    guid = element.header.guid;
    return err;
}

}  // namespace

void WallPavingSettings::Create()
{
    const Int32 libInd = GetLibPartIndexByName(GS::UniString(WallPavingPartName));
    // A negative index means the part is not in the loaded library.
    if (libInd < 0) {
        AlertPrintf("未加载ZARVO相应版本图库");
        return;
    }
    GS::Array<API_Coord> points;
    if (!AskPoints(points))
        return;
    layerElev.title = GS::UniString("设置墙板标高/图层");
    LayerElevInputPanel dialog(layerElev);
    if (!dialog.Invoke())
        return;
    layerElev = dialog.GetResult();
    MakeLayerUsable(layerElev.layer, false);
    // Checked before any object is created, so a refused polyline creates nothing.
    if (!CheckPolylineBound(points, layerElev.elevation))
        return;

    GS::Array<API_Guid> created;
    GS::Array<WallStroneInfo> segments;
    // One object per consecutive pair of points: 4 points give 3 objects.
    for (USize k = 0; k + 1 < points.GetSize(); ++k) {
        API_Guid guid{};
        const GSErrCode err = NewWallPaving(libInd, points[k], points[k + 1], layerElev, guid);
        if (err != NoError) {
            // The objects made so far stay; the refusal is told, not passed over.
            BeepApiError("ACAPI_Element_Create", err);
            AlertApiError("ACAPI_Element_Create", err);
            return;
        }
        created.Push(guid);
        const double length = DistanceBetweenPoints(points[k], points[k + 1]);
        PlacedPart part(guid);
        // An unreadable new object keeps its defaults but still takes part in the corner joins.
        if (part.IsRead()) {
            part.Params().SetReal(WallPavingParam::Length, length);
            // The new objects start unflipped and with zero corner values before JoinCorners
            // writes the corners.
            for (const char* name : {WallPavingParam::EndCorner, WallPavingParam::StartCorner, WallPavingParam::EndAngle,
                                     WallPavingParam::StartAngle, WallPartParam::Flipped})
                part.Params().SetReal(name, 0.0);
            part.WriteBack();
        }
        WallStroneInfo segment;
        segment.length = length;
        segment.angle = VectorAngle2Pi(VectorBetween(points[k], points[k + 1]));
        segment.start = points[k];
        segment.guid = guid;
        segments.Push(segment);
    }
    // A single segment has no corner to join and is not grouped.
    if (created.GetSize() < 2)
        return;
    // The corners are joined before the objects are grouped, using the settings' own type_wall.
    const GS::UniString message = JoinCorners(segments, type_wall, true);
    ACAPI_Element_Tool(created, APITool_Group, nullptr);
    if (!message.IsEmpty())
        AlertPrintf("%s", message.ToCStr().Get());
}

void WallPavingSettings::ApplyItem(short item) const
{
    GS::Array<API_Guid> targets;
    if (!SelectedObjectsOrParents(targets))
        return;
    for (const API_Guid& target : targets) {
        // Each target gets its own copy and its own undoable command.
        const WallPavingParams params = *this;
        ACAPI_CallUndoableCommand(GS::UniString("change TJ"), [&]() -> GSErrCode {
            // keepSegmentValues is false, so the per-segment fields, such as length, edges and
            // flip, are written too.
            WriteWallPavingParams(target, item, false, params);
            return NoError;
        });
    }
}

void WallPavingSettings::SyncFromClicked() const
{
    API_Guid clicked{};
    API_ElemTypeID type = API_ZombieElemID;
    if (!ClickElement("请点击所选构件需要同步到的目标墙板！", API_ObjectID, nullptr, &type, &clicked, nullptr, true)) {
        AlertPrintf("没有点击到墙面铺装构件");
        return;
    }
    if (type == API_SectElemID) {
        // A click on the object in a section or elevation stands for the object.
        API_Element section;
        if (ReadElement(clicked, section))
            clicked = section.sectElem.parentGuid;
    }
    WallPavingParams params;
    // Read with forTab false, so switch values and splice codes stay as stored.
    if (!IsObjectOfPart(clicked, WallPavingPartName) || !ReadWallPavingFromObject(clicked, false, params)) {
        AlertPrintf("点击的构件和选中的元素不是同一种GDL");
        return;
    }
    GS::Array<API_Neig> neigs;
    const GSErrCode err = GetSelectionNeigs(neigs, false);
    if (err == APIERR_NOSEL || (err == NoError && neigs.IsEmpty())) {
        AlertPrintf("请先选中同步目标墙板");
        return;
    }
    if (err != NoError) {
        BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    // Written with item 0 and segment values kept, so every shared field plus a new refresh value
    // reaches each paving target.
    for (const API_Neig& neig : neigs)
        if (IsObjectOfPart(neig.guid, WallPavingPartName))
            WriteWallPavingParams(neig.guid, AllItems, true, params);
}

void WallPavingSettings::SetCornerAngles(bool reportProblems) const
{
    GS::Array<WallStroneInfo> segments;
    if (!CollectSegments(segments, reportProblems))
        return;
    const GS::UniString message = JoinCorners(segments, type_wall, false);
    if (!message.IsEmpty())
        AlertPrintf("%s", message.ToCStr().Get());
}

void WallPavingSettings::SetCornerTypes() const
{
    GS::Array<WallStroneInfo> segments;
    if (!CollectSegments(segments, true))
        return;
    CornerJoinSettings choices;
    choices.mode = type_wall;
    {
        // The dialog is scoped so it is gone before any object is changed.
        ConerTypeSetPanel dialog(choices);
        if (!dialog.Invoke())
            return;
        dialog.TakeResults(choices);
    }
    GS::UniString message;
    ForEachCorner(segments, [&](WallCornerSolver& solver, int code) {
        const CornerTreatment treatment = CornerTreatmentOf(type_wall, code, choices);
        // Corner kinds are written only for a nonzero code and only when type_wall is 1 or 2.
        if (code != 0 && (type_wall == 1 || type_wall == 2))
            solver.SetCornerTypes(treatment.first, treatment.second, treatment.gap, message);
        return true;
    });
    if (!message.IsEmpty())
        AlertPrintf("%s", message.ToCStr().Get());
}
