/*
 * Builds sweep objects of one library part and changes existing ones. CreateProfileSweep takes its
 * path from the first source that works: a selected window or door, then selected slabs, zones,
 * fills and polylines, then a polygon the user draws. It places the part at the path's start with
 * default parameters, then writes the profile and the path arrays into its parameters and applies
 * them. ApplySweepChange writes one control's value into each selected sweep object, or into the
 * object behind a selected section element.
 */
#include "tools/ProfileSweep.hpp"

#include <cmath>

#include "shell/EnvironmentServices.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/HeldPolygonInput.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "tools/ProfileInputPanel.hpp"
#include "tools/SweepFields.hpp"

const char* const SweepPartName = "ZARVO_放样";

namespace {

// The path's arrays, each grown to hold its values.
void WriteSweepPath(const PartParams& params, const SweepValues& values)
{
    params.SetNumbers(sweep::X, values.x);
    params.SetNumbers(sweep::Y, values.y);
    params.SetNumbers(sweep::Z, values.z);
    params.SetNumbers(sweep::Angles, values.angle);
    for (const auto& [name, v] :
         {std::pair<const char*, API_Coord3D>{sweep::StartVector, values.startVect}, {sweep::EndVector, values.endVect}}) {
        // Each vector needs three cells. An array that is already larger keeps its size, with
        // zeros after z. Example: an array of size 1 becomes {x, y, z}.
        std::vector<double> cells(std::max<std::size_t>(params.ArraySize(name), 3), 0.0);
        cells[0] = v.x;
        cells[1] = v.y;
        cells[2] = v.z;
        params.SetNumbers(name, cells);
    }
    params.SetReal(sweep::PointCount, values.numbersOfPoint);
    params.SetReal(sweep::Closed, values.closed ? 1.0 : 0.0);
}

// The arc angle of each arc record at the point where its edge starts.
void SetArcs(SweepPath& path, API_PolyArc** parcs, Int32 nArcs)
{
    // Holds one angle per point, zero for straight edges, so arcs stays as long as points.
    path.arcs.assign(path.points.size(), 0.0);
    // nArcs is capped by what the handle holds, so the loop never reads past it.
    const Int32 held = parcs == nullptr ? 0 : Int32(BMGetHandleSize(reinterpret_cast<GSHandle>(parcs)) / sizeof(API_PolyArc));
    for (Int32 a = 0; a < std::min(nArcs, held); ++a) {
        const Int32 begin = (*parcs)[a].begIndex;
        if (begin >= 1 && begin <= Int32(path.arcs.size()))
            path.arcs[std::size_t(begin - 1)] = (*parcs)[a].arcAngle;
    }
}

// The points and arcs of the first contour of a memo polygon: all the memo's
// vertices when `outerOnly` is off.
SweepPath PathOfMemo(const API_ElementMemo& memo, Int32 nCoords, Int32 nArcs, bool outerOnly)
{
    SweepPath path;
    path.kind = SweepPathKind::Selection;
    if (memo.coords == nullptr)
        return path;
    // Coordinates are read from index 1, so slot 0 is not counted. Example: a handle of 6 coords
    // holds points 1 to 5.
    const Int32 held = Int32(BMGetHandleSize(reinterpret_cast<GSHandle>(memo.coords)) / sizeof(API_Coord)) - 1;
    Int32 count = std::min(nCoords, held);
    if (outerOnly && memo.pends != nullptr && BMGetHandleSize(reinterpret_cast<GSHandle>(memo.pends)) >= Int32(2 * sizeof(Int32)))
        count = std::min(count, (*memo.pends)[1]);
    for (Int32 i = 1; i <= count; ++i)
        path.points.push_back({(*memo.coords)[i].x, (*memo.coords)[i].y, 0.0});
    SetArcs(path, memo.parcs, nArcs);
    return path;
}

// The drawn polygon as a path from its start point.
bool DrawnPath(SweepPath& path, API_Coord3D& origin)
{
    HeldPolygonInput poly;
    API_GetPointType start;
    if (!PickPolygon(poly.Get(), &start))
        return false;
    path.kind = SweepPathKind::Drawn;
    const Int32 held =
        poly->coords == nullptr ? 0 : Int32(BMGetHandleSize(reinterpret_cast<GSHandle>(poly->coords)) / sizeof(API_Coord)) - 1;
    const Int32 zHeld =
        poly->zCoords == nullptr ? 0 : Int32(BMGetHandleSize(reinterpret_cast<GSHandle>(poly->zCoords)) / sizeof(double)) - 1;
    for (Int32 i = 1; i <= std::min(poly->nCoords, held); ++i)
        path.points.push_back({(*poly->coords)[i].x, (*poly->coords)[i].y, i <= zHeld ? (*poly->zCoords)[i] : start.pos.z});
    SetArcs(path, poly->parcs, poly->nArcs);
    origin = start.pos;
    return !path.points.empty();
}

// The object a selected element stands for: itself, or a section element's
// parent object. False for anything else.
bool SweepObjectOf(const API_Neig& neig, API_Guid& object)
{
    API_Element element;
    if (!ReadElement(neig.guid, element))
        return false;
    if (element.header.typeID == API_ObjectID) {
        object = element.header.guid;
        return true;
    }
    if (element.header.typeID == API_SectElemID && element.sectElem.parentType == API_ObjectID) {
        object = element.sectElem.parentGuid;
        return true;
    }
    return false;
}

}  // namespace

void RunProfileSweep(ProfileLayerPair& lastChoice)
{
    ProfileInputPanel panel(lastChoice);
    if (!panel.Invoke())
        return;
    lastChoice = panel.GetResult();
    CreateProfileSweep(lastChoice.Packed());
}

bool GetOpeningOutline(GS::Array<API_Coord3D>& points)
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, true);
    // An empty selection is not treated as an error here; it reaches the size check below and
    // returns false without a beep.
    if (err != NoError && err != APIERR_NOSEL) {
        BeepApiError("ACAPI_Selection_GetInfo", err);
        return false;
    }
    if (selection.GetSize() != 1)
        return false;
    API_Element opening;
    if (!ReadElement(selection[0].guid, opening) ||
        (opening.header.typeID != API_WindowID && opening.header.typeID != API_DoorID))
        return false;
    API_Element wall;
    // The wall that owns the opening supplies the line and thickness the outline is built on.
    if (!ReadElement(opening.window.owner, wall))
        return false;
    API_Coord clicked;
    // The click decides which side of the wall the outline lies on; a cancelled click returns
    // false.
    if (!ClickPoint("", &clicked))
        return false;
    for (const API_Coord3D& p : OpeningOutline(wall.wall.begC, wall.wall.endC, wall.wall.thickness, opening.window.objLoc,
                                               opening.window.lower, opening.window.openingBase.width,
                                               opening.window.openingBase.height, opening.header.typeID == API_DoorID, clicked))
        points.Push(p);
    return true;
}

bool CollectSweepPaths(std::vector<SweepPath>& paths, double& level)
{
    GS::Array<API_Neig> selection;
    GetSelectionNeigs(selection, false);
    for (const API_Neig& neig : selection) {
        API_Element element;
        if (!ReadElement(neig.guid, element))
            continue;
        const API_ElemTypeID type = element.header.typeID;
        // The chosen polygon gives the vertex and arc counts used to read the memo; any other
        // element type is skipped.
        const API_Polygon* poly = type == API_SlabID       ? &element.slab.poly
                                  : type == API_ZoneID     ? &element.zone.poly
                                  : type == API_HatchID    ? &element.hatch.poly
                                  : type == API_PolyLineID ? &element.polyLine.poly
                                                           : nullptr;
        if (poly == nullptr)
            continue;
        const HeldMemo memo(element.header.guid, APIMemoMask_Polygon);
        if (memo.Error() != NoError)
            continue;
        // Polylines take every memo vertex; the other kinds take only their outer contour.
        SweepPath path = PathOfMemo(*memo, poly->nCoords, poly->nArcs, type != API_PolyLineID);
        if (path.points.empty())
            continue;
        // Only the first path found sets level.
        if (paths.empty())
            level = type == API_SlabID ? element.slab.level : 0.0;
        paths.push_back(std::move(path));
    }
    return !paths.empty();
}

void CreateProfileSweep(Int32 pair)
{
    // Example: pair 0x00030005 gives profile 5 and layer 3.
    const short profile = short(pair & 0xFFFF);
    const short layer = short((UInt32(pair) >> 16) & 0xFFFF);

    SweepPath path;
    API_Coord3D origin{0.0, 0.0, 0.0};
    double level = 0.0;
    GS::Array<API_Coord3D> outline;
    std::vector<SweepPath> selected;
    // The sources are tried in order: opening, selected polygons, drawn polygon. When all of them
    // fail, nothing is placed.
    if (GetOpeningOutline(outline)) {
        path.kind = SweepPathKind::Opening;
        path.points.assign(outline.begin(), outline.end());
        origin = path.points.front();
        level = origin.z;
    } else if (CollectSweepPaths(selected, level)) {
        // Only the first selected path is used.
        path = selected.front();
        // The object sits at the path's first plan point with z 0, and level carries the slab
        // height instead.
        origin = {path.points.front().x, path.points.front().y, 0.0};
    } else if (DrawnPath(path, origin)) {
        level = origin.z;
    } else {
        return;
    }

    const Int32 libInd = GetLibPartIndexByName(GS::UniString(SweepPartName));
    if (libInd < 0) {
        AlertPrintf("未加载图库！");
        return;
    }
    // The target layer is made usable before the object is placed on it.
    MakeLayerUsable(layer, true);

    API_Element element;
    BNZeroMemory(element);
    element.header.typeID = API_ObjectID;
    ACAPI_Element_GetDefaults(&element, nullptr);
    HeldMemo memo;
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    // The part's default parameters fill the memo that the new object is created with.
    if (ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &memo->params) != NoError)
        return;
    element.header.layer = layer;
    element.object.libInd = libInd;
    element.object.pos = {origin.x, origin.y};
    element.object.level = level;
    element.object.angle = 0.0;
    element.object.reflected = false;
    if (ACAPI_Element_Create(&element, memo.Get()) != NoError)
        return;
    const PartParams params(memo->params, count);
    SweepSettings chosen;
    chosen.profileIndex = profile;
    // The profile is written with the same field writer the tab's profile picker uses.
    WriteSweepField(params, chosen, HeaderTabPageOther::ProfilePicker);
    WriteSweepPath(params, ComputeSweepValues(path, origin, params.ArraySize(sweep::X)));
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    // The empty element mask leaves the placed object as it is, so only the added parameters are
    // applied.
    ACAPI_Element_Change(&element, &mask, memo.Get(), APIMemoMask_AddPars, true);
}

void ApplySweepChange(const SweepSettings& settings, short itemId)
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, false);
    if (err != NoError) {
        BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    for (const API_Neig& neig : selection) {
        API_Guid object;
        if (!SweepObjectOf(neig, object))
            return;
        PlacedPart part(object);
        if (!part.IsRead())
            return;
        WriteSweepField(part.Params(), settings, itemId);
        // Each selected sweep is written back in its own undo step.
        ACAPI_CallUndoableCommand("change TJ", [&]() -> GSErrCode { return part.WriteBack(); });
    }
}
