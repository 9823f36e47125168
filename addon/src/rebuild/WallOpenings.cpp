// Doors and windows from the standard library, placed in the rebuilt walls
// with the add-on's number marker and the opening's code as element ID.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "rebuild/OpeningParts.hpp"
#include "rebuild/RebuildWalls.hpp"
#include "rebuild/detail/SegmentCells.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/Reports.hpp"
#include "shell/ReadElement.hpp"

namespace {

constexpr const char* SlidingLeafParam = "gs_leaf_optype_m";

// The wall and the opening's offset along it from its begin point.
bool WallOffset(const API_Guid& wallGuid, const API_Coord& at, double& offset)
{
    API_Element wall;
    if (!ReadElement(wallGuid, wall) || wall.header.typeID != API_WallID)
        return false;
    offset = DistanceBetweenPoints(wall.wall.begC, at);
    return true;
}

// The part's parameters through a parameter-editing session, with changes by
// name (numbers); false when the session fails.
struct ParamChange {
    const char* name;
    double value;
};

// The session's current list in place of what `params` held; false when the host refuses.
bool ReadActParams(HeldAddPars& params)
{
    API_GetParamsType got;
    BNZeroMemory(got);
    const GSErrCode err = ACAPI_Goodies(APIAny_GetActParametersID, &got);
    params.Reset(got.params);
    return err == NoError;
}

bool EditPartParams(Int32 libInd, API_ElemTypeID type, std::initializer_list<ParamChange> changes, HeldAddPars& params)
{
    API_ParamOwnerType owner;
    BNZeroMemory(owner);
    owner.libInd = libInd;
    owner.typeID = type;
    if (ACAPI_Goodies(APIAny_OpenParametersID, &owner) != NoError)
        return false;
    bool ok = ReadActParams(params);
    if (ok && changes.size() > 0) {
        params.Reset();
        for (const ParamChange& c : changes) {
            API_ChangeParamType change;
            BNZeroMemory(change);
            CHTruncate(c.name, change.name, Int32(sizeof(change.name)));
            change.realValue = c.value;
            ok = ACAPI_Goodies(APIAny_ChangeAParameterID, &change) == NoError;
        }
        if (ok)
            ok = ReadActParams(params);
    }
    ACAPI_Goodies(APIAny_CloseParametersID);
    if (!ok)
        params.Reset();
    return ok;
}

// The marker sub-element of an opening; none (and reported) when the marker part is not loaded.
UInt32 MarkerOf(API_SubElement& marker)
{
    const Int32 markerInd = GetLibPartIndexByName(OpeningMarkerPart);
    if (markerInd <= 0) {
        BeepApiError("ACAPI_LibPart_Search (施工图门窗编号)", APIERR_BADNAME);
        return 0;
    }
    marker.subElem.object.libInd = markerInd;
    return 1;
}

void SetElementId(const API_Guid& guid, const std::string& code)
{
    const GS::UniString id(code.c_str());
    ACAPI_Database(APIDb_ChangeElementInfoStringID, const_cast<API_Guid*>(&guid), const_cast<GS::UniString*>(&id));
}

// Creates a door or window in the wall from its filled record and parameters.
bool CreateOpening(API_ElemTypeID type, Int32 libInd, const API_Guid& wallGuid, double offset, const Paralinedoorinfo& o,
                   bool side, HeldAddPars& params)
{
    API_Element element;
    HeldMemo memo;
    BNZeroMemory(element);
    element.header.typeID = type;
    API_SubElement marker;
    BNZeroMemory(marker);
    marker.subType = APISubElement_MainMarker;
    if (ACAPI_Element_GetDefaultsExt(&element, memo.Get(), 1, &marker) != NoError)
        return false;
    const UInt32 subElements = MarkerOf(marker);
    element.window.openingBase.libInd = libInd;
    element.window.openingBase.width = o.width;
    element.window.openingBase.height = o.height;
    if (type == API_DoorID)
        element.window.openingBase.oSide = side;
    element.window.owner = wallGuid;
    element.window.objLoc = offset;
    // The memo takes the list; the defaults' own goes with `params`.
    params.Swap(memo->params);
    const GSErrCode err = ACAPI_Element_CreateExt(&element, memo.Get(), subElements, subElements > 0 ? &marker : nullptr);
    if (err == NoError) {
        SetElementId(element.header.guid, o.code);
        if (type == API_DoorID && ACAPI_Element_ChangeMemo(element.header.guid, APIMemoMask_AddPars, memo.Get()) != NoError)
            BeepApiError("ACAPI_Element_CreateExt", APIERR_GENERAL);
    } else if (type == API_WindowID) {
        BeepApiError("ACAPI_Element_CreateExt", err);
    }
    // The marker's memo is the host's record's own member.
    ACAPI_DisposeElemMemoHdls(&marker.memo);
    return err == NoError;
}

}  // namespace

bool CreateRebuildDoor(const API_Guid& wallGuid, const API_Coord& at, const std::string& code, bool side,
                       const Paralinedoorinfo& o)
{
    double offset = 0.0;
    if (!WallOffset(wallGuid, at, offset))
        return false;
    const OpeningPart part = ChooseOpeningPart(code, o.twoLeaves, o.unequalLeaves, o.width);
    const Int32 libInd = GetLibPartIndexByName(part.part);
    if (libInd <= 0)
        return false;
    HeldAddPars params;
    if (!EditPartParams(libInd, API_DoorID, {}, params))
        return false;
    const PartParams door(params.Get());
    // A is the width and the third parameter the height; B, the host's
    // height of a door's opening, takes the height too, so that writing the
    // list to the door keeps its size.
    door.SetRealAt(0, o.width);
    door.SetRealAt(1, o.height);
    door.SetRealAt(2, o.height);
    if (code == "TLM" && !door.SetReal(SlidingLeafParam, o.width < 1.8 ? 11 : 17))
        BeepApiError("GetParamIndexByName (gs_leaf_optype_m)", APIERR_BADPARS);
    return CreateOpening(API_DoorID, libInd, wallGuid, offset, o, side, params);
}

bool CreateRebuildWindow(const API_Guid& wallGuid, const API_Coord& at, const std::string& code, const Paralinedoorinfo& o)
{
    double offset = 0.0;
    if (!WallOffset(wallGuid, at, offset))
        return false;
    const OpeningPart part = ChooseOpeningPart(code, o.twoLeaves, o.unequalLeaves, o.width);
    const Int32 libInd = GetLibPartIndexByName(part.part);
    if (libInd <= 0)
        return false;
    HeldAddPars params;
    if (!EditPartParams(libInd, API_WindowID, {{"a", o.width}, {"zzyzx", o.height}, {"gs_open_2D", 0}}, params))
        return false;
    return CreateOpening(API_WindowID, libInd, wallGuid, offset, o, false, params);
}

void PlaceWallOpenings(const RebuildSettings&, GS::Array<Wallinfo_PutWinDoor>& walls, GS::Array<Paralinedoorinfo>& openings)
{
    // Each opening goes into the first wall it lies on; they are placed wall
    // by wall in list order, and along one wall in the openings' order. The
    // walls an opening may lie on are found through their boxes.
    std::vector<rebuild_detail::SegmentBox> boxes;
    boxes.reserve(walls.GetSize());
    for (USize w = 0; w < walls.GetSize(); ++w) {
        if (!IsNullGuid(walls[w].guid))
            boxes.emplace_back(walls[w].begin, walls[w].end, rebuild_detail::OnSegmentReach(walls[w].begin, walls[w].end), w);
    }
    std::vector<API_Coord> positions;
    positions.reserve(openings.GetSize());
    for (const Paralinedoorinfo& o : openings)
        positions.push_back(o.position);
    std::vector<std::pair<USize, USize>> placements;  // (wall, opening)
    const auto onWalls = rebuild_detail::BoxesHoldingPoints(positions, boxes);
    for (auto couple = onWalls.begin(); couple != onWalls.end(); ++couple) {
        const USize i = USize(couple->first), w = USize(couple->second);
        if (!placements.empty() && placements.back().second == i)
            continue;
        if (IsPointOnSegment(openings[i].position, SegmentEnds{walls[w].begin, walls[w].end}))
            placements.emplace_back(w, i);
    }
    std::sort(placements.begin(), placements.end());
    for (const auto& [w, i] : placements) {
        const Wallinfo_PutWinDoor& wall = walls[w];
        const Paralinedoorinfo& o = openings[i];
        const API_Coord at = PerpendicularFoot(o.position, wall.begin, wall.end);
        const double cross = (wall.end.x - wall.begin.x) * (o.secondPoint.y - wall.begin.y) -
                             (wall.end.y - wall.begin.y) * (o.secondPoint.x - wall.begin.x);
        switch (ChooseOpeningPart(o.code, o.twoLeaves, o.unequalLeaves, o.width).kind) {
            case OpeningKind::Door: CreateRebuildDoor(wall.guid, at, o.code, cross >= 0.0, o); break;
            case OpeningKind::Window: CreateRebuildWindow(wall.guid, at, o.code, o); break;
            case OpeningKind::None: break;
        }
    }
    walls.Clear();
    openings.Clear();
}
