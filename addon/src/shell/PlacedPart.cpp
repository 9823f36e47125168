// A placed object's parameters by name.
#include "shell/PlacedPart.hpp"

#include <algorithm>

#include "shell/ParamValues.hpp"

namespace {

bool IsNumber(const API_AddParType* param) { return param != nullptr && !IsArrayParam(*param) && !IsTextType(param->typeID); }

bool IsText(const API_AddParType* param) { return param != nullptr && !IsArrayParam(*param) && IsTextType(param->typeID); }

bool IsNumberArray(const API_AddParType* param) { return param != nullptr && IsArrayParam(*param) && !IsTextType(param->typeID); }

bool IsTextArray(const API_AddParType* param) { return param != nullptr && IsArrayParam(*param) && IsTextType(param->typeID); }

std::size_t DeclaredCells(const API_AddParType& param)
{
    return std::size_t(ArrayRows(param)) * std::size_t(std::max<Int32>(ArrayColumns(param), 1));
}

}  // namespace

PartParams::PartParams(API_AddParType** params) : params(params), count(params == nullptr ? 0 : ParamListCount(params)) {}

PartParams::PartParams(API_AddParType** params, Int32 count)
    : params(params), count(params == nullptr ? 0 : ParamListCount(params, count))
{
}

API_AddParType* PartParams::Find(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    for (Int32 i = 0; i < count; ++i) {
        API_AddParType& param = (*params)[i];
        if (CHCompareASCII(name, ParamNameText(param).c_str(), 1) == 0)
            return &param;
    }
    return nullptr;
}

std::optional<double> PartParams::Number(const char* name) const
{
    const API_AddParType* param = Find(name);
    if (!IsNumber(param))
        return std::nullopt;
    return param->value.real;
}

double PartParams::Real(const char* name, double fallback) const { return Number(name).value_or(fallback); }

std::vector<double> PartParams::Numbers(const char* name) const
{
    const API_AddParType* param = Find(name);
    return IsNumberArray(param) ? GetArrayNumbers(*param) : std::vector<double>();
}

GS::UniString PartParams::Text(const char* name) const
{
    const API_AddParType* param = Find(name);
    return IsText(param) ? GetParamText(*param) : GS::UniString();
}

std::vector<GS::UniString> PartParams::Texts(const char* name) const
{
    const API_AddParType* param = Find(name);
    return IsTextArray(param) ? GetArrayTexts(*param) : std::vector<GS::UniString>();
}

std::size_t PartParams::ArraySize(const char* name) const
{
    const API_AddParType* param = Find(name);
    return param != nullptr && IsArrayParam(*param) ? DeclaredCells(*param) : 0;
}

std::size_t PartParams::ArrayRows(const char* name) const
{
    const API_AddParType* param = Find(name);
    return param != nullptr && IsArrayParam(*param) ? std::size_t(::ArrayRows(*param)) : 0;
}

bool PartParams::SetReal(const char* name, double value) const
{
    API_AddParType* param = Find(name);
    if (!IsNumber(param))
        return false;
    param->value.real = value;
    return true;
}

bool PartParams::SetText(const char* name, const GS::UniString& value) const
{
    API_AddParType* param = Find(name);
    if (!IsText(param))
        return false;
    SetParamText(*param, value);
    return true;
}

bool PartParams::SetNumbers(const char* name, const std::vector<double>& cells) const
{
    API_AddParType* param = Find(name);
    if (!IsNumberArray(param))
        return false;
    const std::size_t size = DeclaredCells(*param);
    std::vector<double> block(size, 0.0);
    std::copy_n(cells.begin(), std::min(size, cells.size()), block.begin());
    SetArrayNumbers(*param, block, ::ArrayRows(*param));
    return cells.size() <= size;
}

bool PartParams::SetNumbersGrowing(const char* name, const std::vector<double>& cells) const
{
    API_AddParType* param = Find(name);
    if (!IsNumberArray(param))
        return false;
    const Int32 columns = std::max<Int32>(ArrayColumns(*param), 1);
    Int32 rows = ::ArrayRows(*param);
    if (GSSize(rows) * columns < GSSize(cells.size()))
        rows = Int32((cells.size() + std::size_t(columns) - 1) / std::size_t(columns));
    std::vector<double> block(std::size_t(rows) * std::size_t(columns), 0.0);
    std::copy(cells.begin(), cells.end(), block.begin());
    SetArrayNumbers(*param, block, rows);
    param->dim2 = columns;
    return true;
}

PlacedPart::PlacedPart() { BNZeroMemory(element); }

PlacedPart::PlacedPart(const API_Guid& guid) : PlacedPart() { Read(guid); }

PlacedPart::~PlacedPart() { Release(); }

void PlacedPart::Release()
{
    memo.Release();
    params = PartParams();
}

GSErrCode PlacedPart::Read(const API_Guid& guid)
{
    Release();
    BNZeroMemory(element);
    element.header.guid = guid;
    error = ACAPI_Element_Get(&element);
    if (error == NoError)
        error = memo.Read(guid, APIMemoMask_AddPars);
    if (error == NoError)
        params = PartParams(memo->params);
    return error;
}

void PlacedPart::Adopt(const API_Element& placed, API_AddParType** adopted)
{
    Release();
    element = placed;
    memo->params = adopted;
    params = PartParams(memo->params);
    error = NoError;
}

GSErrCode PlacedPart::WriteBack(const API_Element* mask)
{
    API_Element none;
    ACAPI_ELEMENT_MASK_CLEAR(none);
    return ACAPI_Element_Change(&element, mask != nullptr ? mask : &none, memo.Get(), APIMemoMask_AddPars, true);
}
