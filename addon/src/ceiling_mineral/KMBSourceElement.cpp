/*
 * Reads a ceiling's source element together with its full memo and extracts its polygon; only
 * zones, slabs, hatches and polylines are accepted.
 */
#include "ceiling_mineral/KMBSourceElement.hpp"

#include "shell/HeldMemo.hpp"
#include "shell/ReadElement.hpp"

bool ReadKMBSource(const API_Guid& guid, API_Element& element, KMBSourcePolygon& polygon)
{
    if (!ReadElement(guid, element) || !IsKMBSourceType(element.header.typeID))
        return false;
    const HeldMemo memo(guid, APIMemoMask_All);
    // The polygon is left untouched when the memo cannot be read, and the false result reports
    // this.
    if (memo.Error() == NoError)
        polygon = ReadKMBSourcePolygon(element, *memo);
    return memo.Error() == NoError;
}

bool IsKMBSourceType(API_ElemTypeID type)
{
    return type == API_ZoneID || type == API_SlabID || type == API_HatchID || type == API_PolyLineID;
}
