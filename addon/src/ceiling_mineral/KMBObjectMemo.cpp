/*
 * Reads a placed object together with its added parameters, writes only those parameters back, and
 * recognises ceiling objects by comparing library-part indexes.
 */
#include "ceiling_mineral/KMBObjectMemo.hpp"

#include "ceiling_mineral/KMBCeiling.hpp"
#include "shell/LibraryParts.hpp"

KMBObjectMemo::KMBObjectMemo(const API_Guid& guid)
{
    BNZeroMemory(element);
    BNZeroMemory(memo);
    element.header.guid = guid;
    // read is true only when both the element and its memo are read; the memo is not fetched if
    // the element read fails.
    read = ACAPI_Element_Get(&element) == NoError && ACAPI_Element_GetMemo(guid, &memo, APIMemoMask_AddPars) == NoError;
}

KMBObjectMemo::~KMBObjectMemo() { ACAPI_DisposeElemMemoHdls(&memo); }

GSErrCode KMBObjectMemo::WriteBack()
{
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    // The cleared mask leaves every element field as it is, so only the parameter memo changes.
    return ACAPI_Element_Change(&element, &mask, &memo, APIMemoMask_AddPars, true);
}

Int32 KMBCeilingPartIndex() { return GetLibPartIndexByName(GS::UniString(KMBCeilingPartName)); }

bool IsKMBCeilingObject(const API_Element& element)
{
    if (element.header.typeID != API_ObjectID) return false;
    const Int32 index = KMBCeilingPartIndex();
    return index > 0 && element.object.libInd == index;
}
