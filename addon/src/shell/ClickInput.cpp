// Point and element clicks.
#include "shell/InputServices.hpp"

#include "shell/PointInput.hpp"
#include "shell/ReadElement.hpp"

namespace {

constexpr UInt32 ClickSearchFilterBits = 6;
constexpr double ClickSearchHeight = 1000000.0;

// When the click hit no element directly, the element at the clicked point.
void FindElementAtClick(API_GetPointType& point, API_ElemTypeID wantedType)
{
    API_ElemSearchPars search;
    BNZeroMemory(search);
    search.typeID = wantedType;
    search.filterBits = ClickSearchFilterBits;
    search.loc.x = point.pos.x;
    search.loc.y = point.pos.y;
    search.z = ClickSearchHeight;
    // Searches at the clicked plan position for an element of the wanted type; a failed search or
    // a null GUID leaves the point's neig as it was.
    if (ACAPI_Goodies(APIAny_SearchElementByCoordID, &search) != NoError || IsNullGuid(search.guidOut))
        return;

    API_Elem_Head head;
    BNZeroMemory(head);
    head.typeID = search.typeIDOut;
    head.guid = search.guidOut;
    // The found element fills the empty neig, so the caller reads its type and GUID as if it had
    // been clicked directly.
    NeigFromElemHead(&point.neig, &head);
}

bool IsWantedType(API_ElemTypeID clickedType, API_ElemTypeID wantedType, const API_Guid& guid)
{
    // Zombie as the clicked type means nothing was hit, which never matches; Zombie as the wanted
    // type accepts any hit.
    if (clickedType == API_ZombieElemID)
        return false;
    if (wantedType == API_ZombieElemID || wantedType == clickedType)
        return true;
    // A section element matches when the element it was cut from has the wanted type; an element
    // that cannot be read is rejected.
    if (clickedType == API_SectElemID) {
        API_Element element;
        return ReadElement(guid, element) && element.sectElem.parentType == wantedType;
    }
    return false;
}

bool ClickElementWith(const char* prompt, API_ElemTypeID wantedType, API_Neig* neig, API_ElemTypeID* type, API_Guid* guid,
                      API_Coord3D* clicked, bool ignorePartialSelection, PointInputAlert alert, const Int32* option)
{
    API_GetPointType point;
    if (GetPointInput(prompt, point, alert, nullptr, option) != NoError)
        return false;

    // A neigID of 0 means the click snapped to no element, so the coordinate search runs before
    // the type is taken from the neig.
    if (point.neig.neigID == 0)
        FindElementAtClick(point, wantedType);
    // With ignorePartialSelection, a hit on a part of an element is widened to the whole element.
    if (point.neig.elemPartType != APINeigElemPart_None && ignorePartialSelection) {
        point.neig.elemPartType = APINeigElemPart_None;
        point.neig.elemPartIndex = 0;
    }

    const API_ElemTypeID clickedType = ElemTypeFromNeig(point.neig.neigID);
    // Each output is optional and is written whenever the point input succeeded, even when the
    // result is false for a wrong type.
    if (neig != nullptr)
        *neig = point.neig;
    if (type != nullptr)
        *type = clickedType;
    if (guid != nullptr)
        *guid = point.neig.guid;
    if (clicked != nullptr)
        *clicked = point.pos;

    return IsWantedType(clickedType, wantedType, point.neig.guid);
}

}  // namespace

// Only the plan x and y of the clicked position are kept; pointOut may be null when only the click
// itself matters.
bool ClickPoint(const char* prompt, API_Coord* pointOut)
{
    API_GetPointType point;
    if (GetPointInput(prompt, point, PointInputAlert::ErrorName) != NoError)
        return false;
    if (pointOut != nullptr) {
        pointOut->x = point.pos.x;
        pointOut->y = point.pos.y;
    }
    return true;
}

bool ClickElement(const char* prompt, API_ElemTypeID wantedType, API_Neig* neig, API_ElemTypeID* type, API_Guid* guid,
                  API_Coord3D* clicked, bool ignorePartialSelection)
{
    return ClickElementWith(prompt, wantedType, neig, type, guid, clicked, ignorePartialSelection, PointInputAlert::ErrorName,
                            nullptr);
}

// Differs from ClickElement only in reporting input errors by number and passing the option to the
// point input.
bool ClickElementToCollect(const char* prompt, API_ElemTypeID wantedType, API_Neig* neig, API_ElemTypeID* type, API_Guid* guid,
                           API_Coord3D* clicked, bool ignorePartialSelection, Int32 option)
{
    return ClickElementWith(prompt, wantedType, neig, type, guid, clicked, ignorePartialSelection, PointInputAlert::ErrorNumber,
                            &option);
}
