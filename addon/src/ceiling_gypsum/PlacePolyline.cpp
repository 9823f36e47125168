// The 2D outlines of the ceiling: one polyline from a contour.
#include "ceiling_gypsum/BoardCeilingJob.hpp"

#include <cmath>

#include "shell/Reports.hpp"

namespace {

constexpr double ArcThreshold = 0.00001;
constexpr double DegreesToHostRadians = -0.017453292519943295;

template <typename T>
T** NewHandle(USize count)
{
    return reinterpret_cast<T**>(BMhAllClear(GSSize(count * sizeof(T))));
}

}  // namespace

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

    USize arcs = 0;
    for (USize v = 0; v < n; ++v)
        if (std::fabs(contour[4 * v + 3]) > ArcThreshold)
            ++arcs;
    element.polyLine.poly.nCoords = Int32(n);
    element.polyLine.poly.nSubPolys = 1;
    element.polyLine.poly.nArcs = Int32(arcs);

    memo.coords = NewHandle<API_Coord>(n + 1);
    memo.pends = NewHandle<Int32>(2);
    memo.parcs = NewHandle<API_PolyArc>(arcs);
    for (USize v = 0; v < n; ++v)
        (*memo.coords)[v + 1] = API_Coord{contour[4 * v], contour[4 * v + 1]};
    (*memo.pends)[1] = Int32(n);
    USize arc = 0;
    for (USize v = 0; v < n; ++v) {
        const double degrees = contour[4 * v + 3];
        if (std::fabs(degrees) > ArcThreshold)
            (*memo.parcs)[arc++] = API_PolyArc{Int32(v + 1), Int32(v + 2), degrees * DegreesToHostRadians};
    }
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
