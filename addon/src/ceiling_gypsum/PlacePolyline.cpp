// The 2D outlines of the ceiling: one polyline from a contour.
#include "ceiling_gypsum/BoardCeilingJob.hpp"

#include "geometry/HostContours.hpp"
#include "shell/Reports.hpp"

bool BoardCeilingJob::PlacePolyline(FlatContour contour, Int32 layer)
{
    const USize n = FlatVertexCount(contour);
    API_Element element;
    API_ElementMemo memo;
    BNZeroMemory(element);
    BNZeroMemory(memo);
    element.header.typeID = API_PolyLineID;
    GSErrCode err = ACAPI_Element_GetDefaults(&element, &memo);
    if (err != NoError) {
        BeepApiError("ACAPI_Element_GetDefaults (Polyline)", err);
        return false;
    }
    ACAPI_DisposeElemMemoHdls(&memo);

    Int32 arcs = 0;
    if (!WriteHostContour(contour, memo.coords, memo.pends, memo.parcs, arcs)) {
        BeepApiError("WriteHostContour (polyLine)", APIERR_MEMFULL);
        return false;
    }
    element.polyLine.poly.nCoords = Int32(n);
    element.polyLine.poly.nSubPolys = 1;
    element.polyLine.poly.nArcs = arcs;
    element.header.layer = API_AttributeIndex(layer);

    err = ACAPI_Element_Create(&element, &memo);
    if (err != NoError) {
        BeepApiError("ACAPI_Element_Create (polyLine)", err);
        ACAPI_DisposeElemMemoHdls(&memo);
        return false;
    }
    ACAPI_Element_GetHeader(&element.header);
    createdElements.Push(element.header.guid);
    ACAPI_DisposeElemMemoHdls(&memo);
    return true;
}
