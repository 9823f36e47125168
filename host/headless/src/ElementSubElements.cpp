// Doors and windows made with their marker sub-element.
#include "HostInternals.hpp"

GSErrCode ACAPI_Element_GetDefaultsExt(API_Element* element, API_ElementMemo* memo, UInt32 nSubElems, API_SubElement* subElems)
{
    if (nSubElems > 0 && subElems == nullptr)
        return APIERR_BADPARS;
    // The main element's defaults come first, and any error there returns before the sub-elements
    // are touched.
    const GSErrCode err = ACAPI_Element_GetDefaults(element, memo);
    if (err != NoError)
        return err;
    for (UInt32 i = 0; i < nSubElems; ++i) {
        const API_SubElemFlagType subType = subElems[i].subType;
        // Each sub-element is cleared except its subType, which is saved and restored because the
        // caller chose it.
        BNZeroMemory(subElems[i].subElem);
        BNZeroMemory(subElems[i].memo);
        subElems[i].subType = subType;
        subElems[i].subElem.header.typeID = API_ObjectID;  // a marker with no part until the caller gives one
    }
    return NoError;
}

GSErrCode ACAPI_Element_CreateExt(API_Element* element, API_ElementMemo* memo, UInt32 nSubElems, API_SubElement* subElems)
{
    headless::Host* host = headless::CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, element); err != NoError)
        return err;
    if (nSubElems > 0 && subElems == nullptr)
        return APIERR_BADPARS;
    Int32 marker = 0;
    // Every sub-element must be a main marker with a known library part on a door or window. Any
    // failure returns before anything is created. With several markers, the last one's libInd is
    // kept.
    for (UInt32 i = 0; i < nSubElems; ++i) {
        if (subElems[i].subType != APISubElement_MainMarker)
            return APIERR_BADPARS;
        if (element->header.typeID != API_DoorID && element->header.typeID != API_WindowID)
            return APIERR_BADELEMENTTYPE;
        marker = subElems[i].subElem.object.libInd;
        if (host->FindPart(marker) == nullptr)
            return APIERR_BADINDEX;
    }
    // The element is made by the plain create call. markerLibInd stays 0 when no sub-elements are
    // given, and if the new element is not found the marker is not stored, though NoError is still
    // returned.
    const GSErrCode err = ACAPI_Element_Create(element, memo);
    if (err != NoError)
        return err;
    if (headless::StoredElement* created = host->GetModel().Find(element->header.guid))
        created->MutableExtras().markerLibInd = marker;
    return NoError;
}
