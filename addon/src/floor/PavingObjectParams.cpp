/*
 * Holds one element together with its additional-parameter memo, and gives typed reads and writes
 * of those parameters by name; Apply sends the element and the memo back. Read loads both from the
 * project, while Adopt takes an already placed element and a parameter handle; each first disposes
 * the memo it held. Getters return a fallback or an empty value, and setters return false, when
 * the name is absent or the parameter's array or text kind does not match. Changes stay in the
 * memo until Apply.
 */
#include "floor/PavingObjectParams.hpp"

#include <algorithm>
#include <cstring>

#include "shell/ParamValues.hpp"

PavingObjectParams::~PavingObjectParams() { ACAPI_DisposeElemMemoHdls(&memo); }

GSErrCode PavingObjectParams::Read(const API_Guid& guid)
{
    // The previous handles are disposed before the memo is zeroed, so a repeated Read releases
    // them first.
    ACAPI_DisposeElemMemoHdls(&memo);
    BNZeroMemory(element);
    BNZeroMemory(memo);
    element.header.guid = guid;
    GSErrCode err = ACAPI_Element_Get(&element);
    if (err != NoError)
        return err;
    // If getting the element fails, the memo stays zeroed and later lookups find nothing.
    return ACAPI_Element_GetMemo(guid, &memo, APIMemoMask_AddPars);
}

void PavingObjectParams::Adopt(API_Element& placed, API_AddParType** params)
{
    ACAPI_DisposeElemMemoHdls(&memo);
    BNZeroMemory(memo);
    element = placed;
    // The handle now belongs to this object and is disposed by the destructor or the next Read or
    // Adopt.
    memo.params = params;
}

API_AddParType* PavingObjectParams::Find(const char* name) const
{
    if (memo.params == nullptr || name == nullptr)
        return nullptr;
    const Int32 count = ParamListCount(memo.params);
    for (Int32 i = 0; i < count; ++i) {
        API_AddParType& param = (*memo.params)[i];
        // Names match without regard to case, and the first match wins.
        if (strcasecmp(param.name, name) == 0)
            return &param;
    }
    return nullptr;
}

double PavingObjectParams::Real(const char* name, double fallback) const
{
    const API_AddParType* param = Find(name);
    if (param == nullptr || IsArrayParam(*param) || IsTextType(param->typeID))
        return fallback;
    return param->value.real;
}

std::vector<double> PavingObjectParams::Array(const char* name) const
{
    const API_AddParType* param = Find(name);
    if (param == nullptr || !IsArrayParam(*param) || IsTextType(param->typeID))
        return {};
    return GetArrayNumbers(*param);
}

std::size_t PavingObjectParams::ArraySize(const char* name) const
{
    const API_AddParType* param = Find(name);
    if (param == nullptr || !IsArrayParam(*param))
        return 0;
    // Columns count as at least 1, so 10 rows with 0 columns give 10 cells and 10 rows with 2
    // columns give 20.
    return std::size_t(::ArrayRows(*param)) * std::size_t(std::max<Int32>(::ArrayColumns(*param), 1));
}

std::size_t PavingObjectParams::ArrayRows(const char* name) const
{
    const API_AddParType* param = Find(name);
    if (param == nullptr || !IsArrayParam(*param))
        return 0;
    return std::size_t(::ArrayRows(*param));
}

GS::UniString PavingObjectParams::Text(const char* name) const
{
    const API_AddParType* param = Find(name);
    if (param == nullptr || IsArrayParam(*param) || !IsTextType(param->typeID))
        return GS::UniString();
    return GetParamText(*param);
}

std::vector<GS::UniString> PavingObjectParams::Texts(const char* name) const
{
    const API_AddParType* param = Find(name);
    if (param == nullptr || !IsArrayParam(*param) || !IsTextType(param->typeID))
        return {};
    return GetArrayTexts(*param);
}

bool PavingObjectParams::SetReal(const char* name, double value)
{
    API_AddParType* param = Find(name);
    if (param == nullptr || IsArrayParam(*param) || IsTextType(param->typeID))
        return false;
    param->value.real = value;
    return true;
}

bool PavingObjectParams::SetArray(const char* name, const std::vector<double>& values)
{
    API_AddParType* param = Find(name);
    if (param == nullptr || !IsArrayParam(*param) || IsTextType(param->typeID))
        return false;
    const Int32 rows = ::ArrayRows(*param);
    const std::size_t size = ArraySize(name);
    // The whole array is always rewritten, padded with zeros; with 6 cells and 8 values, the first
    // 6 are written and false is returned.
    std::vector<double> cells(size, 0.0);
    std::copy_n(values.begin(), std::min(size, values.size()), cells.begin());
    SetArrayNumbers(*param, cells, rows);
    return values.size() <= size;
}

bool PavingObjectParams::SetText(const char* name, const GS::UniString& value)
{
    API_AddParType* param = Find(name);
    if (param == nullptr || IsArrayParam(*param) || !IsTextType(param->typeID))
        return false;
    SetParamText(*param, value);
    return true;
}

GSErrCode PavingObjectParams::Apply(const API_Element* mask)
{
    API_Element none;
    ACAPI_ELEMENT_MASK_CLEAR(none);
    // A null mask is replaced by a cleared one, so no element field is changed through the mask.
    return ACAPI_Element_Change(&element, mask != nullptr ? mask : &none, &memo, APIMemoMask_AddPars, true);
}
