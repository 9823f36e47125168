/*
 * Writes numbers, texts and arrays into a library part's parameter list by position, and binds a
 * part's parameter names to positions. Every writer goes through At, which refuses a null list and
 * any position outside the list's record count, so an unbound name's -1 writes nothing. BindPart
 * looks the part up by name first and, when it is missing, leaves the names empty and anyBound
 * false.
 */
#include "ceiling_gypsum/CeilParamWriting.hpp"

#include "shell/LibraryParts.hpp"
#include "shell/ParamValues.hpp"

API_AddParType* CeilParams::At(Int32 position) const
{
    if (params == nullptr || position < 0 || position >= ParamListCount(params, count))
        return nullptr;
    return &(*params)[position];
}

void CeilParams::Real(Int32 position, double value) const
{
    if (API_AddParType* param = At(position))
        param->value.real = value;
}

void CeilParams::Text(Int32 position, const GS::UniString& value) const
{
    if (API_AddParType* param = At(position))
        SetParamText(*param, value);
}

void CeilParams::Array(Int32 position, const std::vector<double>& cells, Int32 rows, Int32 columns) const
{
    API_AddParType* param = At(position);
    if (param == nullptr)
        return;
    SetArrayNumbers(*param, cells, rows);
    if (columns >= 0)
        param->dim2 = columns;
}

void CeilParams::Path(Int32 position, const std::vector<double>& values) const
{
    // Rows are whole vertices, e.g. 12 values with four per vertex give 3 rows of 4 columns;
    // integer division drops any leftover values from the row count.
    Array(position, values, Int32(values.size() / FlatVertexSize), FlatVertexSize);
}

void CeilParams::KeelRecord(const KEELELEMENTINDEXANDVALUES& record) const
{
    // paramIndex is indexed by the KeelParam_ enumerators and holds positions, so any -1 entry
    // skips that value.
    const Int32* at = record.paramIndex;
    Text(at[KeelParam_Type], record.typeValue);
    Text(at[KeelParam_ProjectName], record.projectNameValue);
    Real(at[KeelParam_TypePic], record.typePicValue);
    Real(at[KeelParam_A], record.aValue);
    Real(at[KeelParam_AS], record.aSValue);
    Real(at[KeelParam_B], record.bValue);
    Real(at[KeelParam_BS], record.bSValue);
    Real(at[KeelParam_C], record.cValue);
    Real(at[KeelParam_CS], record.cSValue);
    Real(at[KeelParam_Th], record.thValue);
    Real(at[KeelParam_Length], record.lengthValue);
}

Int32 BoundPosition(const GS::HashTable<GS::UniString, Int32>& names, const char* name)
{
    const Int32* position = names.GetPtr(GS::UniString(name));
    // GetPtr gives null for a missing name, which becomes -1 so the writers ignore it.
    return position == nullptr ? -1 : *position;
}

std::vector<double> ContourValues(const FlatContour& contour) { return contour.Std(); }

std::vector<double> ConcatenatedValues(const FlatContourList& contours)
{
    std::vector<double> values;
    // Contours are appended in list order with nothing between them, so splitting them again needs
    // each contour's own vertex count.
    for (const FlatContour& contour : contours)
        values.insert(values.end(), contour.begin(), contour.end());
    return values;
}

BoundPart BindPart(const char* partName, const std::vector<const char*>& names)
{
    BoundPart bound;
    bound.libPartIndex = GetLibPartIndexByName(GS::UniString(partName));
    if (bound.libPartIndex < 0)
        return bound;
    // The names start unbound; CollectLibPartParamNames fills their positions from the part and
    // reports whether any name was found.
    bound.names = UnboundParamNames(names);
    bound.anyBound = CollectLibPartParamNames(bound.names, bound.libPartIndex);
    return bound;
}
