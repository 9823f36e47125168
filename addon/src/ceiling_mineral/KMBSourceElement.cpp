#include "ceiling_mineral/KMBSourceElement.hpp"

bool ReadKMBSource(const API_Guid& guid, API_Element& element, KMBSourcePolygon& polygon)
{
    BNZeroMemory(element);
    element.header.guid = guid;
    if (ACAPI_Element_Get(&element) != NoError || !IsKMBSourceType(element.header.typeID)) return false;
    API_ElementMemo memo;
    BNZeroMemory(memo);
    const GSErrCode err = ACAPI_Element_GetMemo(guid, &memo, APIMemoMask_All);
    if (err == NoError) polygon = ReadKMBSourcePolygon(element, memo);
    ACAPI_DisposeElemMemoHdls(&memo);
    return err == NoError;
}

bool IsKMBSourceType(API_ElemTypeID type)
{
    return type == API_ZoneID || type == API_SlabID || type == API_HatchID || type == API_PolyLineID;
}
