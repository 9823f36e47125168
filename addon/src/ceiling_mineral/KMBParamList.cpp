/*
 * Finds parameters by name with a linear scan, and reads or writes reals and arrays only when the
 * kind matches. A real getter or setter ignores arrays and texts, the number-array calls need
 * non-text arrays, and the text-array call needs text arrays.
 */
#include "ceiling_mineral/KMBParamList.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/ParamValues.hpp"

KMBParamList::KMBParamList(API_AddParType** params, Int32 count) : params(params), count(ParamListCount(params, count)) {}

API_AddParType* KMBParamList::Find(const char* name) const
{
    for (Int32 i = 0; i < count; ++i) {
        API_AddParType& param = (*params)[i];
        // The first parameter whose name matches, compared ASCII case-insensitively, wins.
        if (CHCompareASCII(name, ParamNameText(param).c_str(), 1) == 0) return &param;
    }
    return nullptr;
}

double KMBParamList::Real(const char* name, double fallback) const
{
    const API_AddParType* param = Find(name);
    // A missing name, an array or a text parameter all yield the fallback.
    if (param == nullptr || IsArrayParam(*param) || IsTextType(param->typeID)) return fallback;
    return param->value.real;
}

std::vector<double> KMBParamList::Numbers(const char* name) const
{
    const API_AddParType* param = Find(name);
    if (param == nullptr || !IsArrayParam(*param) || IsTextType(param->typeID)) return {};
    return GetArrayNumbers(*param);
}

std::vector<GS::UniString> KMBParamList::Texts(const char* name) const
{
    const API_AddParType* param = Find(name);
    if (param == nullptr || !IsArrayParam(*param) || !IsTextType(param->typeID)) return {};
    return GetArrayTexts(*param);
}

void KMBParamList::SetReal(const char* name, double value) const
{
    API_AddParType* param = Find(name);
    if (param == nullptr || IsArrayParam(*param) || IsTextType(param->typeID)) return;
    param->value.real = value;
}

void KMBParamList::SetNumbers(const char* name, const std::vector<double>& cells) const
{
    API_AddParType* param = Find(name);
    if (param == nullptr || !IsArrayParam(*param) || IsTextType(param->typeID)) return;
    // An array that reports no columns is treated as a single column.
    const Int32 columns = ArrayColumns(*param) > 0 ? ArrayColumns(*param) : 1;
    Int32 rows = ArrayRows(*param);
    // Rows grow only when the cells overflow. With 3 columns, 2 rows and 7 cells, rows becomes (7
    // + 2) / 3 = 3.
    if (GSSize(rows) * columns < GSSize(cells.size())) rows = Int32((cells.size() + columns - 1) / columns);
    // Cells past the given values are zero, so shorter input clears the old tail.
    std::vector<double> block(std::size_t(rows) * std::size_t(columns), 0.0);
    std::copy(cells.begin(), cells.end(), block.begin());
    SetArrayNumbers(*param, block, rows);
    param->dim2 = columns;
}
