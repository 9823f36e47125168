// A placed object's parameters through name-keyed tables.
#include "shell/ObjectParams.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/HeldAddPars.hpp"
#include "shell/ParamValues.hpp"
#include "shell/PlacedPart.hpp"

namespace {

// Single values are read from the first parameter of the list on; arrays,
// and every value written, from the second on.
constexpr Int32 FirstReadIndex = 0;
constexpr Int32 FirstArrayOrWrittenIndex = 1;

std::string Narrow(const GS::UniString& name) { return name.ToCStr().Get(); }

template <typename Value>
void AddNames(const GS::HashTable<GS::UniString, Value>* table, std::vector<std::string>& names)
{
    if (table != nullptr)
        for (const auto& entry : *table)
            names.push_back(Narrow(entry.key));
}

// A placed object read with its memo, and the names of the tables bound to
// the indexes its library part's own list gives them.
class ObjectParamAccess {
public:
    ObjectParamAccess(const API_Guid& guid, std::vector<std::string> wanted) : names(std::move(wanted))
    {
        error = part.Read(guid, APIMemoMask_All);
        if (error != NoError)
            return;
        const Int32 libInd = part.Element().object.libInd;
        double a = 0.0, b = 0.0;
        Int32 count = 0;
        HeldAddPars partList;
        error = ACAPI_LibPart_GetParams(libInd, &a, &b, &count, partList.Fill());
        if (error != NoError)
            return;
        std::vector<const char*> bound;
        bound.reserve(names.size());
        for (const std::string& name : names)
            bound.push_back(name.c_str());
        layout = PartParamLayout(libInd, partList.Get(), count, bound);
        params = PartParams(part.Memo().params, layout);
    }
    ObjectParamAccess(const ObjectParamAccess&) = delete;
    ObjectParamAccess& operator=(const ObjectParamAccess&) = delete;

    GSErrCode Error() const { return error; }

    // The object's parameters, the names found at their indexes.
    const PartParams& Params() const { return params; }
    // Whether the part has the name at that index or a later one.
    bool HasFrom(const std::string& name, Int32 first) const { return layout.Position(name.c_str()) >= first; }
    // Calls use(name, value) on each entry of the table (none when it is
    // null) whose name the part has at that index or a later one.
    template <typename Table, typename Use>
    void ForEachFrom(Table* table, Int32 first, Use use) const
    {
        if (table == nullptr)
            return;
        for (auto& entry : *table) {
            const std::string name = Narrow(entry.key);
            if (HasFrom(name, first))
                use(name.c_str(), entry.value);
        }
    }

    GSErrCode WriteBack() { return part.WriteBack(); }

private:
    PlacedPart part;
    std::vector<std::string> names;  // the layout's names
    PartParamLayout layout;
    PartParams params;
    GSErrCode error = NoError;
};

// The cells of the new grid of rows x columns: the text at (row, column);
// the other cells within the old rows and columns take the old cells one by
// one in stored order, the written cell's own old one passed over; the rest
// are empty.
std::vector<GS::UniString> GridWithCell(const std::vector<GS::UniString>& oldCells, Int32 oldRows, Int32 oldColumns, Int32 rows,
                                        Int32 columns, const GS::UniString& text, Int32 row, Int32 column)
{
    std::vector<GS::UniString> cells;
    cells.reserve(std::size_t(rows) * std::size_t(columns));
    std::size_t nextOld = 0;
    for (Int32 r = 0; r < rows; ++r) {
        for (Int32 c = 0; c < columns; ++c) {
            GS::UniString cell;
            if (r < oldRows && c < oldColumns) {
                if (nextOld < oldCells.size())
                    cell = oldCells[nextOld];
                ++nextOld;
            }
            cells.push_back(r == row && c == column ? text : cell);
        }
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
    std::vector<std::string> names;
    AddNames(intValues, names);
    AddNames(doubleValues, names);
    AddNames(doubleRows, names);
    AddNames(textRows, names);
    AddNames(textValues, names);
    const ObjectParamAccess object(objectGuid, std::move(names));
    if (object.Error() != NoError)
        return object.Error();
    const PartParams& params = object.Params();

    if (intValues != nullptr) {
        // Every integer first: a value no integer holds makes the object
        // unreadable, with no table changed.
        std::vector<std::pair<Int32*, Int32>> wholes;
        for (auto& entry : *intValues) {
            const std::string name = Narrow(entry.key);
            const std::optional<double> number =
                object.HasFrom(name, FirstReadIndex) ? params.Number(name.c_str()) : std::nullopt;
            if (!number)
                continue;
            const std::optional<Int32> whole = params.Whole<Int32>(*number);
            if (!whole)
                return APIERR_BADVALUE;
            wholes.emplace_back(&entry.value, *whole);
        }
        for (const auto& [value, whole] : wholes)
            *value = whole;
    }
    object.ForEachFrom(doubleValues, FirstReadIndex,
                       [&](const char* name, double& value) { value = params.Number(name).value_or(value); });
    object.ForEachFrom(textValues, FirstReadIndex, [&](const char* name, GS::UniString& value) {
        if (IsTextParam(params.Find(name)))
            value = params.Text(name);
    });
    object.ForEachFrom(doubleRows, FirstArrayOrWrittenIndex,
                       [&](const char* name, GS::Array<GS::Array<double>>& rows) { rows.Append(params.Table(name)); });
    object.ForEachFrom(textRows, FirstArrayOrWrittenIndex,
                       [&](const char* name, GS::Array<GS::Array<GS::UniString>>& rows) { rows.Append(params.TextTable(name)); });
    return NoError;
}

GSErrCode SetObjectParams(const API_Guid& objectGuid, const GS::HashTable<GS::UniString, Int32>* intValues,
                          const GS::HashTable<GS::UniString, double>* doubleValues,
                          const GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>* doubleRows,
                          const GS::HashTable<GS::UniString, GS::UniString>* textValues)
{
    std::vector<std::string> names;
    AddNames(intValues, names);
    AddNames(doubleValues, names);
    AddNames(doubleRows, names);
    AddNames(textValues, names);
    ObjectParamAccess object(objectGuid, std::move(names));
    if (object.Error() != NoError)
        return object.Error();
    const PartParams& params = object.Params();

    object.ForEachFrom(intValues, FirstArrayOrWrittenIndex,
                       [&](const char* name, Int32 value) { params.SetReal(name, double(value)); });
    object.ForEachFrom(doubleValues, FirstArrayOrWrittenIndex,
                       [&](const char* name, double value) { params.SetReal(name, value); });
    object.ForEachFrom(doubleRows, FirstArrayOrWrittenIndex,
                       [&](const char* name, const GS::Array<GS::Array<double>>& rows) { params.SetTable(name, rows); });
    object.ForEachFrom(textValues, FirstArrayOrWrittenIndex,
                       [&](const char* name, const GS::UniString& value) { params.SetText(name, value); });
    return object.WriteBack();
}

bool SetStringArrayParamCell(API_ElementMemo& memo, const char* name, Int32 rows, Int32 columns, const UniChar* text, Int32 row,
                             Int32 column)
{
    if (row < 0 || column < 0 || row >= rows || column >= columns || text == nullptr || name == nullptr)
        return false;
    const PartParams params(memo.params);
    const API_AddParType* param = params.Find(name);
    if (!IsTextArrayParam(param))
        return false;
    const std::vector<GS::UniString> cells = GridWithCell(params.Texts(name), ArrayRows(*param), ArrayColumns(*param), rows,
                                                          columns, GS::UniString(text), row, column);
    return params.SetTexts(name, cells, rows, columns);
}
