#include "tools/GridMarker.hpp"

#include "shell/EnvironmentServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ParamValues.hpp"
#include "shell/ReadElement.hpp"

const char* const GridMarkerPartName = "标准轴网标记";

namespace {

void SetNamed(API_AddParType** params, Int32 count, const GridMarkerValues& values)
{
    for (const auto& [name, value] : values.reals) {
        const short index = GetParamIndexByName(name, params, count);
        if (index >= 0 && !IsArrayParam((*params)[index]))
            (*params)[index].value.real = value;
    }
    const short text = GetParamIndexByName("AC_MarkerText_1", params, count);
    if (text >= 0)
        SetParamText((*params)[text], GS::UniString(values.text.c_str()));
}

// The element's parameter memo; false (memo released) when it cannot be read.
bool ReadParams(const API_Guid& guid, API_ElementMemo& memo, Int32& count)
{
    BNZeroMemory(memo);
    if (ACAPI_Element_GetMemo(guid, &memo, APIMemoMask_AddPars) != NoError || memo.params == nullptr) {
        ACAPI_DisposeElemMemoHdls(&memo);
        return false;
    }
    count = ParamListCount(memo.params);
    return true;
}

}  // namespace

bool PlaceGridMarker(const API_Coord& position, double rotation, short layer, const GridMarkerValues& values)
{
    const Int32 libInd = GetLibPartIndexByName(GS::UniString(GridMarkerPartName));
    if (libInd < 0)
        return false;
    API_Element element;
    BNZeroMemory(element);
    element.header.typeID = API_ObjectID;
    element.header.variationID = APIVarId_GridElement;
    if (ACAPI_Element_GetDefaults(&element, nullptr) != NoError)
        return false;
    if (element.object.libInd != libInd) {
        API_ElementMemo defaults;
        BNZeroMemory(defaults);
        double a = 0.0, b = 0.0;
        Int32 count = 0;
        if (ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &defaults.params) == NoError) {
            element.object.libInd = libInd;
            ACAPI_Element_ChangeDefaults(&element, &defaults, nullptr);
        }
        ACAPI_DisposeElemMemoHdls(&defaults);
        BNZeroMemory(element);
        element.header.typeID = API_ObjectID;
        element.header.variationID = APIVarId_GridElement;
        ACAPI_Element_GetDefaults(&element, nullptr);
    }
    MakeLayerUsable(layer != 0 ? layer : short(element.header.layer), false);
    if (layer != 0)
        element.header.layer = layer;
    element.object.pos = position;
    element.object.angle = rotation;
    if (ACAPI_Element_Create(&element, nullptr) != NoError)
        return false;
    API_ElementMemo memo;
    Int32 count = 0;
    if (!ReadParams(element.header.guid, memo, count))
        return false;
    SetNamed(memo.params, count, values);
    const GSErrCode err = ACAPI_Element_ChangeMemo(element.header.guid, APIMemoMask_AddPars, &memo);
    ACAPI_DisposeElemMemoHdls(&memo);
    return err == NoError;
}

bool ReadGridElement(const API_Guid& guid, bool gridVariationOnly, GridElement& grid)
{
    API_Element element;
    if (!ReadElement(guid, element) || element.header.typeID != API_ObjectID)
        return false;
    if (gridVariationOnly ? element.header.variationID != APIVarId_GridElement
                          : element.object.libInd != GetLibPartIndexByName(GS::UniString(GridMarkerPartName)))
        return false;
    API_ElementMemo memo;
    Int32 count = 0;
    if (!ReadParams(guid, memo, count))
        return false;
    const short index = GetParamIndexByName("AC_Length", memo.params, count);
    grid.guid = guid;
    grid.origin = element.object.pos;
    grid.rotation = element.object.angle;
    grid.mirrored = element.object.reflected;
    grid.length = index >= 0 ? (*memo.params)[index].value.real : 0.0;
    ACAPI_DisposeElemMemoHdls(&memo);
    return true;
}

GSErrCode WriteGridGeometry(const API_Guid& guid, const API_Coord& origin, double length, bool rewriteMemo)
{
    API_Element element;
    BNZeroMemory(element);
    element.header.guid = guid;
    API_ElementMemo memo;
    Int32 count = 0;
    if (ACAPI_Element_Get(&element) != NoError || !ReadParams(guid, memo, count))
        return APIERR_BADID;
    const short index = GetParamIndexByName("AC_Length", memo.params, count);
    if (index >= 0)
        (*memo.params)[index].value.real = length;
    element.object.pos = origin;
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, pos);
    GSErrCode err = ACAPI_Element_Change(&element, &mask, &memo, APIMemoMask_AddPars, true);
    if (rewriteMemo)
        err = ACAPI_Element_ChangeMemo(guid, APIMemoMask_AddPars, &memo);
    ACAPI_DisposeElemMemoHdls(&memo);
    return err;
}

void WriteGridText(const API_Guid& guid, const std::string& text)
{
    API_ElementMemo memo;
    Int32 count = 0;
    if (!ReadParams(guid, memo, count))
        return;
    const short index = GetParamIndexByName("AC_MarkerText_1", memo.params, count);
    if (index >= 0)
        SetParamText((*memo.params)[index], GS::UniString(text.c_str()));
    ACAPI_Element_ChangeMemo(guid, APIMemoMask_AddPars, &memo);
    ACAPI_DisposeElemMemoHdls(&memo);
}
