// Reading and writing a placed object's parameters by name.
#include "shell/ObjectParams.hpp"

#include <vector>

#include "shell/HeldMemo.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ParamValues.hpp"
#include "shell/ReadElement.hpp"
#include "shell/WholeNumber.hpp"

namespace {

// A placed object with its memo and its library part's parameter list, read
// together and released together.
class ObjectParamAccess {
public:
    explicit ObjectParamAccess(const API_Guid& guid)
    {
        ReadElement(guid, element);
        error = memo.Read(guid, APIMemoMask_All);
        if (error != NoError)
            return;
        double a = 0.0, b = 0.0;
        error = ACAPI_LibPart_GetParams(element.object.libInd, &a, &b, &partParamCount, &partParams);
    }
    ~ObjectParamAccess() { ACAPI_DisposeAddParHdl(&partParams); }
    ObjectParamAccess(const ObjectParamAccess&) = delete;
    ObjectParamAccess& operator=(const ObjectParamAccess&) = delete;

    GSErrCode Error() const { return error; }

    // The memo's record of the named parameter; null when the part lacks the
    // name, the index is below `minIndex` or the memo does not hold it.
    API_AddParType* Find(const GS::UniString& name, Int32 minIndex)
    {
        const Int32 index = GetParamIndexByName(name.ToCStr().Get(), partParams, partParamCount);
        if (index < minIndex || index >= ParamListCount(memo->params))
            return nullptr;
        return &(*memo->params)[index];
    }

    GSErrCode WriteBack()
    {
        API_Element mask;
        ACAPI_ELEMENT_MASK_CLEAR(mask);
        return ACAPI_Element_Change(&element, &mask, memo.Get(), APIMemoMask_AddPars, true);
    }

private:
    API_Element element;
    HeldMemo memo;
    Int32 partParamCount = 0;
    API_AddParType** partParams = nullptr;
    GSErrCode error = NoError;
};

// Simple parameters may be read from the first one on; array and written ones
// only from the second on.
constexpr Int32 FirstReadIndex = 0;
constexpr Int32 FirstArrayOrWrittenIndex = 1;

bool IsSimpleParam(const API_AddParType* param) { return param != nullptr && !IsArrayParam(*param); }

bool IsNumberArray(const API_AddParType* param) { return param != nullptr && IsArrayParam(*param) && !IsTextType(param->typeID); }

bool IsTextArray(const API_AddParType* param) { return param != nullptr && IsArrayParam(*param) && IsTextType(param->typeID); }

template <typename T>
GS::Array<GS::Array<T>> SplitRows(const std::vector<T>& cells, Int32 columns)
{
    GS::Array<GS::Array<T>> rows;
    if (columns <= 0)
        return rows;
    for (std::size_t at = 0; at + std::size_t(columns) <= cells.size(); at += std::size_t(columns)) {
        GS::Array<T> row;
        for (Int32 c = 0; c < columns; ++c)
            row.Push(cells[at + std::size_t(c)]);
        rows.Push(row);
    }
    return rows;
}

// The cells for an array of `columns` columns: one row alone gives as many
// whole rows as its values fill; several rows give one row each, cut to the
// column count or filled up with zeros.
std::vector<double> RowsToCells(const GS::Array<GS::Array<double>>& rows, Int32 columns)
{
    std::vector<double> cells;
    if (rows.GetSize() == 1) {
        const USize whole = rows[0].GetSize() / USize(columns) * USize(columns);
        cells.assign(rows[0].begin(), rows[0].begin() + whole);
        return cells;
    }
    for (const GS::Array<double>& row : rows) {
        for (Int32 c = 0; c < columns; ++c)
            cells.push_back(USize(c) < row.GetSize() ? row[USize(c)] : 0.0);
    }
    return cells;
}

}  // namespace

GSErrCode GetObjectParams(const API_Guid& objectGuid, GS::HashTable<GS::UniString, Int32>* intValues,
                          GS::HashTable<GS::UniString, double>* doubleValues,
                          GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>* doubleRows,
                          GS::HashTable<GS::UniString, GS::Array<GS::Array<GS::UniString>>>* textRows,
                          GS::HashTable<GS::UniString, GS::UniString>* textValues)
{
    ObjectParamAccess object(objectGuid);
    if (object.Error() != NoError)
        return object.Error();

    if (intValues != nullptr) {
        // Every integer first: a value no integer holds makes the object
        // unreadable, with no table changed.
        GS::HashTable<GS::UniString, Int32> wholes;
        for (const auto& entry : *intValues) {
            const API_AddParType* param = object.Find(entry.key, FirstReadIndex);
            if (!IsSimpleParam(param))
                continue;
            const std::optional<Int32> whole = WholeNumberOf<Int32>(param->value.real);
            if (!whole)
                return APIERR_BADVALUE;
            wholes.Put(entry.key, *whole);
        }
        for (auto& entry : *intValues)
            if (wholes.ContainsKey(entry.key))
                entry.value = wholes[entry.key];
    }
    if (doubleValues != nullptr) {
        for (auto& entry : *doubleValues) {
            const API_AddParType* param = object.Find(entry.key, FirstReadIndex);
            if (IsSimpleParam(param))
                entry.value = param->value.real;
        }
    }
    if (textValues != nullptr) {
        for (auto& entry : *textValues) {
            const API_AddParType* param = object.Find(entry.key, FirstReadIndex);
            if (IsSimpleParam(param))
                entry.value = GetParamText(*param);
        }
    }
    if (doubleRows != nullptr) {
        for (auto& entry : *doubleRows) {
            const API_AddParType* param = object.Find(entry.key, FirstArrayOrWrittenIndex);
            if (IsNumberArray(param))
                entry.value.Append(SplitRows(GetArrayNumbers(*param), ArrayColumns(*param)));
        }
    }
    if (textRows != nullptr) {
        for (auto& entry : *textRows) {
            const API_AddParType* param = object.Find(entry.key, FirstArrayOrWrittenIndex);
            if (!IsTextArray(param))
                continue;
            std::vector<GS::UniString> cells = GetArrayTexts(*param);
            // Cells the handle does not hold read as empty texts.
            cells.resize(std::size_t(ArrayRows(*param)) * std::size_t(ArrayColumns(*param)));
            entry.value.Append(SplitRows(cells, ArrayColumns(*param)));
        }
    }
    return NoError;
}

GSErrCode SetObjectParams(const API_Guid& objectGuid, const GS::HashTable<GS::UniString, Int32>* intValues,
                          const GS::HashTable<GS::UniString, double>* doubleValues,
                          const GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>* doubleRows,
                          const GS::HashTable<GS::UniString, GS::UniString>* textValues)
{
    ObjectParamAccess object(objectGuid);
    if (object.Error() != NoError)
        return object.Error();

    if (intValues != nullptr) {
        for (const auto& entry : *intValues) {
            API_AddParType* param = object.Find(entry.key, FirstArrayOrWrittenIndex);
            if (IsSimpleParam(param))
                param->value.real = double(entry.value);
        }
    }
    if (doubleValues != nullptr) {
        for (const auto& entry : *doubleValues) {
            API_AddParType* param = object.Find(entry.key, FirstArrayOrWrittenIndex);
            if (IsSimpleParam(param))
                param->value.real = entry.value;
        }
    }
    if (doubleRows != nullptr) {
        for (const auto& entry : *doubleRows) {
            API_AddParType* param = object.Find(entry.key, FirstArrayOrWrittenIndex);
            const Int32 columns = param != nullptr ? ArrayColumns(*param) : 0;
            if (!IsNumberArray(param) || columns == 0)
                continue;
            // No rows give an array with no rows.
            const std::vector<double> cells = RowsToCells(entry.value, columns);
            SetArrayNumbers(*param, cells, Int32(cells.size() / std::size_t(columns)));
        }
    }
    if (textValues != nullptr) {
        for (const auto& entry : *textValues) {
            API_AddParType* param = object.Find(entry.key, FirstArrayOrWrittenIndex);
            if (IsSimpleParam(param))
                SetParamText(*param, entry.value);
        }
    }
    return object.WriteBack();
}

bool SetStringArrayParamCell(API_ElementMemo& memo, const char* name, Int32 rows, Int32 columns, const UniChar* text, Int32 row,
                             Int32 column)
{
    if (row < 0 || column < 0 || row >= rows || column >= columns || text == nullptr || name == nullptr)
        return false;

    API_AddParType* param = nullptr;
    const Int32 count = ParamListCount(memo.params);
    for (Int32 i = 0; i < count && param == nullptr; ++i) {
        API_AddParType& candidate = (*memo.params)[i];
        if (IsTextArray(&candidate) && CHCompareASCII(ParamNameText(candidate).c_str(), name, 1) == 0)
            param = &candidate;
    }
    if (param == nullptr)
        return false;

    const Int32 oldRows = ArrayRows(*param);
    const Int32 oldColumns = ArrayColumns(*param);
    const std::vector<GS::UniString> oldCells = GetArrayTexts(*param);
    std::size_t nextOld = 0;
    auto takeOld = [&]() {
        const std::size_t at = nextOld++;
        return at < oldCells.size() ? oldCells[at] : GS::UniString();
    };

    std::vector<GS::UniString> cells;
    cells.reserve(std::size_t(rows) * std::size_t(columns));
    for (Int32 r = 0; r < rows; ++r) {
        for (Int32 c = 0; c < columns; ++c) {
            const bool inOldGrid = r < oldRows && c < oldColumns;
            GS::UniString cell = inOldGrid ? takeOld() : GS::UniString();
            if (r == row && c == column)
                cell = GS::UniString(text);
            cells.push_back(cell);
        }
    }
    SetArrayTexts(*param, cells, rows, columns);
    return true;
}
