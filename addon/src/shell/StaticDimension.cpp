/*
 * Builds one static linear dimension from the dimension tool's defaults and a list of points.
 * CreateStaticDimension fills a style with only the layer and hands over to
 * CreateStyledStaticDimension. That function reads the defaults together with their memo, applies
 * the style's layer, witness and sizes to the dimension, and writes one witness record per point
 * into a fresh memo handle before creating the element. FillDimElem copies its per-point fields
 * from the dimension itself, so the style must be applied before the points are filled.
 */
#include "shell/StaticDimension.hpp"

#include "shell/EnvironmentServices.hpp"
#include "shell/HeldHandle.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/Reports.hpp"

#include <cstring>

namespace {

void FillDimElem(API_DimElem& dimElem, const API_DimensionType& defaults, const API_Coord& point, const API_Coord& referencePoint)
{
    dimElem.loc = point;
    std::memcpy(dimElem.note, defaults.defNote, sizeof(dimElem.note));
    dimElem.witnessForm = defaults.witnessForm;
    dimElem.witnessVal = defaults.witnessVal;
    dimElem.fixedPos = true;
    // Each witness position takes its y from the reference point. For example, point (4, 1) with
    // reference (0, 5) gives pos (4, 5).
    dimElem.pos = API_Coord{point.x, referencePoint.y};
}

}  // namespace

GSErrCode CreateStaticDimension(GS::Array<API_Coord> points, const API_Coord& referencePoint, const API_Coord& direction,
                                GS::Array<API_Guid> elementGuids, short layer, API_Guid* createdGuid)
{
    StaticDimensionStyle style;
    style.layer = layer;
    return CreateStyledStaticDimension(points, referencePoint, direction, elementGuids, style, createdGuid);
}

GSErrCode CreateStyledStaticDimension(const GS::Array<API_Coord>& points, const API_Coord& referencePoint,
                                      const API_Coord& direction, const GS::Array<API_Guid>& elementGuids,
                                      const StaticDimensionStyle& style, API_Guid* createdGuid)
{
    // An empty point list is refused even when minimumPoints is 0.
    if (points.GetSize() < style.minimumPoints || points.IsEmpty())
        return APIERR_BADPARS;

    API_Element element;
    BNZeroMemory(element);
    HeldMemo memo;
    element.header.typeID = API_DimensionID;
    GSErrCode err = ACAPI_Element_GetDefaults(&element, memo.Get());
    if (err != NoError) {
        BeepApiError("ACAPI_Element_GetDefaults (API_DimensionID)", err);
        return err;
    }

    API_DimensionType& dimension = element.dimension;
    if (style.layer != 0)
        dimension.head.layer = style.layer;
    else
        MakeLayerUsable(short(dimension.head.layer), false);
    if (style.setWitness) {
        dimension.witnessForm = style.witnessForm;
        dimension.witnessVal = style.witnessVal;
    }
    if (style.setSizes) {
        dimension.noteSize = style.noteSize;
        dimension.markerSize = style.markerSize;
    }
    dimension.refC = referencePoint;
    dimension.direction = API_Vector3D{direction.x, direction.y, 0.0};
    // nDimElem must equal the number of records in the memo handle allocated below.
    dimension.nDimElem = Int32(points.GetSize());
    dimension.textPos = 0;
    dimension.textWay = 0;
    dimension.defStaticDim = true;
    dimension.usedIn3D = false;
    dimension.horizontalText = false;

    // The defaults may come with witness points of their own: the dimension has these only.
    HeldHandle<API_DimElem> defaultElems;
    // The default witness records are moved off the memo, so the dimension gets the new records
    // only and does not add to the defaults.
    defaultElems.Swap(memo->dimElems);
    memo->dimElems =
        BMTypedHandle<API_DimElem>(BMAllocateHandle(GSSize(points.GetSize()) * GSSize(sizeof(API_DimElem)), ALLOCATE_CLEAR));
    // This return happens before any element exists, and it does not beep.
    if (memo->dimElems == nullptr)
        return APIERR_MEMFULL;
    // Witness points are tied only when the counts match. For example, three points with two GUIDs
    // tie none of them.
    const bool tiedToElements = elementGuids.GetSize() == points.GetSize();
    for (USize k = 0; k < points.GetSize(); ++k) {
        API_DimElem& dimElem = (*memo->dimElems)[k];
        FillDimElem(dimElem, dimension, points[k], referencePoint);
        if (tiedToElements)
            dimElem.elemGuid = elementGuids[k];
    }

    err = ACAPI_Element_Create(&element, memo.Get());
    if (err == NoError && createdGuid != nullptr)
        *createdGuid = element.header.guid;
    if (err != NoError)
        BeepApiError("ACAPI_Element_Create (Static Dimension)", err);
    return err;
}
