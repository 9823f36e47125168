#include "annotation/FurnitureListObjects.hpp"

#include "shell/HeldMemo.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ParamValues.hpp"

namespace {

API_AddParType* FindParam(API_ElementMemo& memo, const GS::UniString& name)
{
    const Int32 count = ParamListCount(memo.params);
    const short index = GetParamIndexByName(name.ToCStr().Get(), memo.params, count);
    if (index < 0 || index >= count)
        return nullptr;
    return &(*memo.params)[index];
}

void WriteValues(API_ElementMemo& memo, const ListObjectValues& values)
{
    for (const auto& entry : values.reals) {
        API_AddParType* param = FindParam(memo, entry.key);
        if (param != nullptr && !IsArrayParam(*param) && !IsTextType(param->typeID))
            param->value.real = entry.value;
    }
    for (const auto& entry : values.texts) {
        API_AddParType* param = FindParam(memo, entry.key);
        if (param != nullptr && !IsArrayParam(*param) && IsTextType(param->typeID))
            SetParamText(*param, entry.value);
    }
    for (const auto& entry : values.realColumns) {
        API_AddParType* param = FindParam(memo, entry.key);
        // An array keeps at least one row.
        if (param == nullptr || !IsArrayParam(*param) || IsTextType(param->typeID) || entry.value.empty())
            continue;
        SetArrayNumbers(*param, entry.value, Int32(entry.value.size()));
    }
    for (const auto& entry : values.textColumns) {
        API_AddParType* param = FindParam(memo, entry.key);
        if (param == nullptr || !IsArrayParam(*param) || !IsTextType(param->typeID) || entry.value.empty())
            continue;
        SetArrayTexts(*param, entry.value, Int32(entry.value.size()), 1);
    }
}

}  // namespace

API_Guid PlaceListObject(Int32 libInd, const API_Coord& position, short layer, const ListObjectValues& values)
{
    API_Element element;
    BNZeroMemory(element);
    element.header.typeID = API_ObjectID;
    if (ACAPI_Element_GetDefaults(&element, nullptr) != NoError)
        return APINULLGuid;

    HeldMemo memo;
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    if (ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &memo->params) != NoError)
        return APINULLGuid;
    element.header.guid = APINULLGuid;
    element.header.layer = layer;
    element.object.libInd = libInd;
    element.object.xRatio = a;
    element.object.yRatio = b;
    element.object.pos = position;
    element.object.angle = 0.0;
    if (ACAPI_Element_Create(&element, memo.Get()) != NoError)
        return APINULLGuid;

    WriteValues(*memo, values);
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_Element_Change(&element, &mask, memo.Get(), APIMemoMask_AddPars, true);
    return element.header.guid;
}
