// A placed object's parameters by name.
#include "shell/PlacedPart.hpp"

#include <algorithm>
#include <cstring>

#include "shell/LibraryParts.hpp"
#include "shell/ParamValues.hpp"

namespace {

// The cells as rows of that many columns; a last row short of cells is left out.
template <typename T>
GS::Array<GS::Array<T>> CellRows(const std::vector<T>& cells, Int32 columns)
{
    GS::Array<GS::Array<T>> rows;
    if (columns <= 0)
        return rows;
    // A row is taken only while a whole one remains: 7 cells of 3 columns give cells 0-2 and 3-5,
    // and cell 6 is dropped.
    for (std::size_t at = 0; at + std::size_t(columns) <= cells.size(); at += std::size_t(columns)) {
        GS::Array<T> row;
        for (Int32 c = 0; c < columns; ++c)
            row.Push(cells[at + std::size_t(c)]);
        rows.Push(row);
    }
    return rows;
}

// Writes the value into a number parameter; false, with nothing written, for
// none or another form.
bool SetNumber(API_AddParType* param, double value)
{
    if (!IsNumberParam(param))
        return false;
    param->value.real = value;
    return true;
}

std::size_t DeclaredCells(const API_AddParType& param)
{
    // A column count of 0 counts as one column, so a one-dimensional array of 5 rows declares 5
    // cells rather than 0.
    return std::size_t(ArrayRows(param)) * std::size_t(std::max<Int32>(ArrayColumns(param), 1));
}

// The record's name is first copied into a terminated buffer, because the field may be full with
// no terminating zero.
bool HasName(const API_AddParType& param, const char* name) { return CHCompareASCII(name, ParamNameText(param).c_str(), 1) == 0; }

// The same, trying the exact name first: what a record at its bound position mostly holds.
bool HasBoundName(const API_AddParType& param, const char* name)
{
    // The exact match compares only the record's own length and then requires the name to end
    // there, so "ab" does not match "abc"; only on a mismatch is the case-mode comparison of
    // HasName made.
    const std::size_t length = strnlen(param.name, sizeof(param.name));
    return (std::strncmp(param.name, name, length) == 0 && name[length] == '\0') || HasName(param, name);
}

}  // namespace

PartParamLayout::PartParamLayout(const std::vector<const char*>& names)
{
    positions.reserve(names.size());
    for (const char* name : names)
        if (name != nullptr)
            positions.emplace_back(name, -1);
}

PartParamLayout::PartParamLayout(Int32 libPartIndex, const std::vector<const char*>& names) : PartParamLayout(names)
{
    Bind(libPartIndex);
}

PartParamLayout::PartParamLayout(const char* partName, const std::vector<const char*>& names) : PartParamLayout(names)
{
    // A part that is not loaded gives a negative index, so Bind is not called and every name stays
    // unbound with the part index at -1.
    const Int32 index = GetLibPartIndexByName(GS::UniString(partName));
    if (index >= 0)
        Bind(index);
}

PartParamLayout::PartParamLayout(Int32 libPartIndex, API_AddParType** partList, Int32 count,
                                 const std::vector<const char*>& names)
    : PartParamLayout(names)
{
    // The part index is set directly rather than through Bind, and each position is the part
    // list's own index for the name.
    this->libPartIndex = libPartIndex;
    for (auto& [name, position] : positions) {
        position = GetParamIndexByName(name, partList, count);
        anyBound = anyBound || position >= 0;
    }
}

bool PartParamLayout::Bind(Int32 index)
{
    // The index becomes the layout's part before anything can fail, so it holds even when this
    // returns false.
    libPartIndex = index;
    GS::HashTable<GS::UniString, Int32> unbound;
    for (const auto& [name, position] : positions)
        if (position < 0)
            unbound.Add(GS::UniString(name), -1);
    // Only the names still unbound are looked up, each entered with -1; with none left, or when
    // the host's collection fails, no position changes.
    if (unbound.IsEmpty() || !CollectLibPartParamNames(unbound, libPartIndex))
        return false;
    for (auto& [name, position] : positions) {
        const Int32* found = unbound.GetPtr(GS::UniString(name));
        // Positions bound earlier are kept, and a name the collection left at -1 stays unbound.
        if (position < 0 && found != nullptr)
            position = *found;
    }
    anyBound = true;
    return true;
}

Int32 PartParamLayout::Position(const char* name) const
{
    if (name == nullptr)
        return -1;
    // Callers mostly pass the very constants the layout was made with.
    for (const auto& [bound, position] : positions)
        if (bound == name)
            return position;
    // Falls back to comparing texts when the pointer is not one of the layout's own; for a name
    // listed twice the first entry wins.
    for (const auto& [bound, position] : positions)
        if (std::strcmp(bound, name) == 0)
            return position;
    return -1;
}

// A null handle gets a count of 0, so At and Find never dereference it.
PartParams::PartParams(API_AddParType** params) : params(params), count(params == nullptr ? 0 : ParamListCount(params)) {}

PartParams::PartParams(API_AddParType** params, Int32 count)
    : params(params), count(params == nullptr ? 0 : ParamListCount(params, count))
{
}

PartParams::PartParams(API_AddParType** params, const PartParamLayout& layout) : PartParams(params) { this->layout = &layout; }

PartParams::PartParams(API_AddParType** params, Int32 count, const PartParamLayout& layout) : PartParams(params, count)
{
    this->layout = &layout;
}

API_AddParType* PartParams::At(Int32 position) const
{
    // A position of -1, as an unbound name gives, or one at or past the count yields null instead
    // of a read outside the records.
    return position >= 0 && position < count ? &(*params)[position] : nullptr;
}

API_AddParType* PartParams::Find(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    if (layout != nullptr) {
        // The bound position is only a hint: the list may be of another part or differ in order,
        // so the record there must bear the name before it is taken.
        API_AddParType* bound = At(layout->Position(name));
        if (bound != nullptr && HasBoundName(*bound, name))
            return bound;
    }
    // Otherwise the records are scanned in list order and the first whose name matches wins.
    for (Int32 i = 0; i < count; ++i) {
        API_AddParType& param = (*params)[i];
        if (HasName(param, name))
            return &param;
    }
    return nullptr;
}

std::optional<double> PartParams::Number(const char* name) const
{
    const API_AddParType* param = Find(name);
    if (!IsNumberParam(param))
        return std::nullopt;
    return param->value.real;
}

double PartParams::Real(const char* name, double fallback) const { return Number(name).value_or(fallback); }

std::vector<double> PartParams::Numbers(const char* name) const
{
    const API_AddParType* param = Find(name);
    return IsNumberArrayParam(param) ? GetArrayNumbers(*param) : std::vector<double>();
}

GS::UniString PartParams::Text(const char* name) const
{
    const API_AddParType* param = Find(name);
    return IsTextParam(param) ? GetParamText(*param) : GS::UniString();
}

std::vector<GS::UniString> PartParams::Texts(const char* name) const
{
    const API_AddParType* param = Find(name);
    return IsTextArrayParam(param) ? GetArrayTexts(*param) : std::vector<GS::UniString>();
}

GS::Array<GS::Array<double>> PartParams::Table(const char* name) const
{
    const API_AddParType* param = Find(name);
    return IsNumberArrayParam(param) ? CellRows(GetArrayNumbers(*param), ArrayColumns(*param)) : GS::Array<GS::Array<double>>();
}

GS::Array<GS::Array<GS::UniString>> PartParams::TextTable(const char* name) const
{
    const API_AddParType* param = Find(name);
    return IsTextArrayParam(param) ? CellRows(GetArrayTexts(*param), ArrayColumns(*param))
                                   : GS::Array<GS::Array<GS::UniString>>();
}

std::size_t PartParams::ArraySize(const char* name) const
{
    const API_AddParType* param = Find(name);
    return param != nullptr && IsArrayParam(*param) ? DeclaredCells(*param) : 0;
}

std::size_t PartParams::ArrayRows(const char* name) const
{
    const API_AddParType* param = Find(name);
    // The scope operator reaches the free ArrayRows, which this member's name hides.
    return param != nullptr && IsArrayParam(*param) ? std::size_t(::ArrayRows(*param)) : 0;
}

bool PartParams::SetReal(const char* name, double value) const { return SetNumber(Find(name), value); }

bool PartParams::SetText(const char* name, const GS::UniString& value) const
{
    API_AddParType* param = Find(name);
    if (!IsTextParam(param))
        return false;
    SetParamText(*param, value);
    return true;
}

bool PartParams::SetNumbers(const char* name, const std::vector<double>& cells) const
{
    API_AddParType* param = Find(name);
    if (!IsNumberArrayParam(param))
        return false;
    // A column count of 0 is taken as one column. Declared 2 rows of 3 columns with 8 cells: 6 <
    // 8, so rows become (8 + 2) / 3 = 3, giving a zero-filled block of 9 with the first 8 copied.
    const Int32 columns = std::max<Int32>(ArrayColumns(*param), 1);
    Int32 rows = ::ArrayRows(*param);
    if (GSSize(rows) * columns < GSSize(cells.size()))
        rows = Int32((cells.size() + std::size_t(columns) - 1) / std::size_t(columns));
    std::vector<double> block(std::size_t(rows) * std::size_t(columns), 0.0);
    std::copy(cells.begin(), cells.end(), block.begin());
    SetArrayNumbers(*param, block, rows);
    // SetArrayNumbers sets only the row count, so the columns, 1 for a declared 0, are written
    // here.
    param->dim2 = columns;
    return true;
}

bool PartParams::SetArray(const char* name, const std::vector<double>& cells, Int32 rows, Int32 columns) const
{
    API_AddParType* param = Find(name);
    if (!IsNumberArrayParam(param))
        return false;
    SetArrayNumbers(*param, cells, rows);
    if (columns >= 0)
        param->dim2 = columns;
    return true;
}

bool PartParams::SetTable(const char* name, const GS::Array<GS::Array<double>>& rows) const
{
    API_AddParType* param = Find(name);
    // An array of no columns is refused before the divisions below could divide by zero.
    if (!IsNumberArrayParam(param) || ArrayColumns(*param) == 0)
        return false;
    const USize columns = USize(ArrayColumns(*param));
    std::vector<double> cells;
    if (rows.GetSize() == 1) {
        // A single row is cut down to whole rows: 7 values over 3 columns keep 7 / 3 * 3 = 6
        // cells, which become 2 rows.
        cells.assign(rows[0].begin(), rows[0].begin() + std::ptrdiff_t(rows[0].GetSize() / columns * columns));
    } else {
        // Each of several rows is cut to the column count or padded with zeros, so 2 rows over 3
        // columns always give 6 cells.
        for (const GS::Array<double>& row : rows)
            for (USize c = 0; c < columns; ++c)
                cells.push_back(c < row.GetSize() ? row[c] : 0.0);
    }
    SetArrayNumbers(*param, cells, Int32(cells.size() / columns));
    return true;
}

bool PartParams::SetTexts(const char* name, const std::vector<GS::UniString>& cells, Int32 rows, Int32 columns) const
{
    API_AddParType* param = Find(name);
    if (!IsTextArrayParam(param))
        return false;
    SetArrayTexts(*param, cells, rows, columns);
    return true;
}

// Goes by position alone, so no name is checked; a position outside the list returns false.
bool PartParams::SetRealAt(Int32 position, double value) const { return SetNumber(At(position), value); }

bool PartParams::SetPath(const char* name, const std::vector<double>& values) const
{
    // The row count is the number of whole vertices: 12 values give 3 rows of 4 columns.
    return SetArray(name, values, Int32(values.size() / PathVertexValues), PathVertexValues);
}

PlacedPart::PlacedPart() { BNZeroMemory(element); }

PlacedPart::PlacedPart(const API_Guid& guid) : PlacedPart() { Read(guid); }

PlacedPart::~PlacedPart() { Release(); }

void PlacedPart::Release()
{
    // The parameter view points into the memo, so it is reset together with the memo's release.
    memo.Release();
    params = PartParams();
}

GSErrCode PlacedPart::Read(const API_Guid& guid, UInt64 memoMask)
{
    Release();
    // The element is zeroed and given only the GUID, which ACAPI_Element_Get reads it by.
    BNZeroMemory(element);
    element.header.guid = guid;
    error = ACAPI_Element_Get(&element);
    // The memo is read only after the element read succeeds, and the parameter view is built only
    // when both did, so a failed read leaves no parameters.
    if (error == NoError)
        error = memo.Read(guid, memoMask);
    if (error == NoError)
        params = PartParams(memo->params);
    return error;
}

void PlacedPart::Adopt(const API_Element& placed, API_AddParType** adopted)
{
    Release();
    // The element is copied as given and the caller's list is put into the memo, so the parameter
    // view covers every record that handle holds.
    element = placed;
    memo->params = adopted;
    params = PartParams(memo->params);
    error = NoError;
}

GSErrCode PlacedPart::WriteBack(const API_Element* mask)
{
    API_Element none;
    // With a null mask a cleared one is passed, so no element field changes and only the memo's
    // parameters are written.
    ACAPI_ELEMENT_MASK_CLEAR(none);
    return ACAPI_Element_Change(&element, mask != nullptr ? mask : &none, memo.Get(), APIMemoMask_AddPars, true);
}
