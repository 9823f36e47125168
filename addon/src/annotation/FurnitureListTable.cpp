// The furniture list tables: the selected code tags counted by code, digit
// codes and letter codes in a table each, at a clicked point.
#include <optional>
#include <vector>

#include "annotation/Auto_Marking.hpp"
#include "annotation/FurnitureList.hpp"
#include "annotation/FurnitureListObjects.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ObjectParams.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/WholeNumber.hpp"

namespace {

// A selected code tag's values; false when the tag cannot be read.
bool ReadCodeTag(const API_Guid& guid, codelist& tag)
{
    GS::HashTable<GS::UniString, double> reals;
    reals.Add("num", 0.0);
    reals.Add("numtype", 0.0);
    reals.Add("numbers", 0.0);
    GS::HashTable<GS::UniString, GS::UniString> texts;
    texts.Add("names", GS::UniString());
    texts.Add("sizeall", GS::UniString());
    if (GetObjectParams(guid, nullptr, &reals, nullptr, nullptr, &texts) != NoError)
        return false;
    // Codes no whole number holds make the tag unreadable.
    const std::optional<int> num = WholeNumberOf<int>(reals["num"]);
    const std::optional<int> numtype = WholeNumberOf<int>(reals["numtype"]);
    const std::optional<int> numbers = WholeNumberOf<int>(reals["numbers"]);
    if (!num || !numtype || !numbers)
        return false;
    tag.num = *num;
    tag.numtype = *numtype;
    tag.numbers = *numbers;
    tag.names = texts["names"];
    tag.sizeall = texts["sizeall"];
    return true;
}

ListObjectValues TableValues(const GS::Array<FurnitureListRow>& rows, int numtype)
{
    std::vector<double> counts;
    std::vector<GS::UniString> names, sizes;
    for (const FurnitureListRow& row : rows) {
        counts.push_back(double(row.count));
        names.push_back(row.names);
        sizes.push_back(row.sizeall);
    }
    ListObjectValues values;
    values.reals.Add("listnum", double(rows.GetSize()));
    values.realColumns.Add("numbers", counts);
    values.textColumns.Add("names", names);
    values.textColumns.Add("sizeall", sizes);
    values.reals.Add("numtype", double(numtype));
    return values;
}

// Where the second table goes, from the values the first one holds.
API_Coord SecondTablePosition(const API_Guid& firstTable, const API_Coord& click)
{
    GS::HashTable<GS::UniString, double> reals;
    for (const char* name : {"listtype", "distX", "distY", "rows", "listnum"})
        reals.Add(name, 0.0);
    GetObjectParams(firstTable, nullptr, &reals, nullptr, nullptr, nullptr);
    return SecondListTablePosition(click, reals["listtype"], reals["distX"], reals["distY"], reals["rows"], reals["listnum"]);
}

}  // namespace

void Auto_Marking::MakeGDLlist()
{
    GS::Array<API_Neig> neigs;
    GetSelectionNeigs(neigs, true);
    if (neigs.IsEmpty()) {
        AlertPrintf("请先选择生成的道具编码对象!");
        return;
    }

    GS::Array<codelist> tags;
    for (const API_Neig& neig : neigs) {
        if (ElemTypeFromNeig(neig.neigID) != API_ObjectID)
            continue;
        if (GetElementLibPartName(neig.guid) != GS::UniString(FurnitureCodeTagPart))
            continue;
        codelist tag;
        if (ReadCodeTag(neig.guid, tag))
            tags.Push(tag);
    }
    if (tags.IsEmpty()) {
        AlertPrintf("没有可以生成道具清单的道具编码对象，请检查选择集");
        return;
    }

    GS::Array<codelist> primary, secondary;
    int primaryType = 0;
    SplitFurnitureTags(tags, primary, secondary, primaryType);

    Int32 libInd = GetLibPartIndexByName(GS::UniString(FurnitureListTablePart));
    if (libInd < 0) {
        AlertPrintf("未加载图库对象！");
        return;
    }
    API_Coord click{};
    if (!ClickPoint("Enter the first node of the polyline", &click))
        return;

    const API_Guid first =
        PlaceListObject(libInd, click, m_ListCodeDimensionLayer, TableValues(FurnitureListRows(primary), primaryType));
    if (secondary.IsEmpty())
        return;

    const API_Coord position = SecondTablePosition(first, click);
    libInd = GetLibPartIndexByName(GS::UniString(FurnitureListTablePart));
    if (libInd < 0) {
        AlertPrintf("未加载图库对象！");
        return;
    }
    PlaceListObject(libInd, position, m_ListCodeDimensionLayer, TableValues(FurnitureListRows(secondary), 1 - primaryType));
}
