// The 2D outlines of the ceiling: one polyline from a contour.
#include "ceiling_gypsum/BoardCeilingJob.hpp"

#include "geometry/HostContours.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/Reports.hpp"

// Creates one single-contour polyline on the given layer and records its GUID. It returns false,
// after an error beep, when fetching defaults, converting the contour or creating the element
// fails.
bool BoardCeilingJob::PlacePolyline(FlatContour contour, Int32 layer)
{
    const USize n = FlatVertexCount(contour);
    API_Element element;
    HeldMemo memo;
    BNZeroMemory(element);
    element.header.typeID = API_PolyLineID;
    GSErrCode err = ACAPI_Element_GetDefaults(&element, memo.Get());
    if (err != NoError) {
        BeepApiError("ACAPI_Element_GetDefaults (Polyline)", err);
        return false;
    }
    // The defaults' memo is dropped so that the memo holds only the contour's coordinates, ends
    // and arcs.
    memo.Release();

    Int32 arcs = 0;
    // WriteHostContour also counts the arcs. Its failure is reported as a memory error.
    if (!WriteHostContour(contour, memo->coords, memo->pends, memo->parcs, arcs)) {
        BeepApiError("WriteHostContour (polyLine)", APIERR_MEMFULL);
        return false;
    }
    // The vertex count comes from the flat contour, read before conversion.
    element.polyLine.poly.nCoords = Int32(n);
    element.polyLine.poly.nSubPolys = 1;
    element.polyLine.poly.nArcs = arcs;
    element.header.layer = API_AttributeIndex(layer);

    err = ACAPI_Element_Create(&element, memo.Get());
    if (err != NoError) {
        BeepApiError("ACAPI_Element_Create (polyLine)", err);
        return false;
    }
    // The header is read back before its GUID is pushed.
    ACAPI_Element_GetHeader(&element.header);
    createdElements.Push(element.header.guid);
    return true;
}
