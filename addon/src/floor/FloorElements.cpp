/*
 * Reads what the floor commands need from the model. GetSelectedGuids turns the selection into
 * GUIDs. ObjectPartName and IsPart identify an object's library part, and ResolveObject reaches an
 * object through a section element. ReadSourcePolygon copies a polygon memo into a SourcePolygon,
 * and SourceArea takes the matching surface quantity for slabs, zones and fills.
 */
#include "floor/FloorElements.hpp"

#include "shell/HeldMemo.hpp"
#include "shell/LibPartRecords.hpp"
#include "shell/ReadElement.hpp"
#include "shell/SelectionNeigs.hpp"

GSErrCode GetSelectedGuids(bool onlyEditable, std::vector<API_Guid>& guids)
{
    GS::Array<API_Neig> neigs;
    const GSErrCode err = GetSelectionNeigs(neigs, onlyEditable);
    if (err != NoError)
        return err;
    // An empty selection counts as an error, so callers can alert without checking the vector.
    if (neigs.IsEmpty())
        return APIERR_NOSEL;
    for (const API_Neig& neig : neigs)
        guids.push_back(neig.guid);
    return NoError;
}

GS::UniString ObjectPartName(const API_Element& element)
{
    if (element.header.typeID != API_ObjectID)
        return GS::UniString();
    API_LibPart part;
    if (GetLibPartRecord(element.object.libInd, part) != NoError)
        return GS::UniString();
    return DocumentName(part);
}

bool IsPart(const API_Element& element, const char* partName)
{
    return element.header.typeID == API_ObjectID && ObjectPartName(element) == GS::UniString(partName);
}

bool ResolveObject(const API_Element& element, API_Element& object, bool& stop)
{
    // `stop` is cleared first, so it is set only for a section element whose parent is not an
    // object or cannot be read.
    stop = false;
    if (element.header.typeID == API_ObjectID) {
        object = element;
        return true;
    }
    if (element.header.typeID != API_SectElemID)
        return false;
    if (element.sectElem.parentType != API_ObjectID || !ReadElement(element.sectElem.parentGuid, object) ||
        object.header.typeID != API_ObjectID) {
        stop = true;
        return false;
    }
    return true;
}

short PavingSourceTypeOf(API_ElemTypeID type)
{
    switch (type) {
        case API_SlabID: return SlabSource;
        case API_PolyLineID: return PolylineSource;
        case API_ZoneID: return ZoneSource;
        case API_HatchID: return FillSource;
        default: return 0;
    }
}

bool ReadSourcePolygon(const API_Guid& guid, SourcePolygon& polygon)
{
    const HeldMemo memo(guid, APIMemoMask_Polygon);
    if (memo.Error() != NoError || memo->coords == nullptr)
        return false;
    // The memo's coordinate array is 1-based with an unused slot 0, so its entries 1 to count - 1
    // are copied; `ends` likewise skips slot 0, while the arcs array is read from 0.
    const Int32 coordCount = Int32(BMTypedCount(memo->coords)) - 1;
    for (Int32 i = 1; i <= coordCount; ++i)
        polygon.coords.push_back((*memo->coords)[i]);
    if (memo->pends != nullptr) {
        const Int32 endCount = Int32(BMTypedCount(memo->pends));
        for (Int32 i = 1; i < endCount; ++i)
            polygon.ends.push_back((*memo->pends)[i]);
    }
    if (memo->parcs != nullptr) {
        const Int32 arcCount = Int32(BMTypedCount(memo->parcs));
        for (Int32 i = 0; i < arcCount; ++i)
            polygon.arcs.push_back((*memo->parcs)[i]);
    }
    // With no contour ends, the whole coordinate list is treated as one contour ending at its last
    // point.
    if (polygon.ends.empty())
        polygon.ends.push_back(Int32(polygon.coords.size()));
    return !polygon.coords.empty();
}

double SourceArea(const API_Guid& guid)
{
    API_Element element;
    if (!ReadElement(guid, element))
        return 0.0;
    API_QuantityPar params;
    BNZeroMemory(params);
    // The parameters are zeroed, then the smallest opening size is set to 0.00001 so nearly every
    // opening counts in the quantities.
    params.minOpeningSize = 0.00001;
    API_ElementQuantity quantity;
    BNZeroMemory(quantity);
    API_Quantities quantities;
    quantities.elements = &quantity;
    API_QuantitiesMask mask;
    ACAPI_ELEMENT_QUANTITIES_MASK_SETFULL(mask);
    if (ACAPI_Element_GetQuantities(guid, &params, &quantities, &mask) != NoError)
        return 0.0;
    // Each element type reads its own quantity: a slab's top surface, a zone's area, a fill's
    // surface; other types, or a failed read or query, give 0.
    switch (element.header.typeID) {
        case API_SlabID: return quantity.slab.topSurface;
        case API_ZoneID: return quantity.zone.area;
        case API_HatchID: return quantity.hatch.surface;
        default: return 0.0;
    }
}

GS::UniString LinkGuidText(const API_Guid& guid) { return APIGuid2GSGuid(guid).ToUniString(); }
