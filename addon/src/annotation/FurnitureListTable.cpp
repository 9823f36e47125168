// The furniture list tables: the selected code tags counted by code, digit
// codes and letter codes in a table each, at a clicked point.
#include <optional>
#include <vector>

#include "annotation/Auto_Marking.hpp"
#include "annotation/FurnitureList.hpp"
#include "annotation/FurnitureListObjects.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

// A selected code tag's values; false when the tag cannot be read.
bool ReadCodeTag(const API_Guid& guid, codelist& tag)
{
    const PlacedPart part(guid);
    if (!part.IsRead())
        return false;
    const PartParams& params = part.Params();
    // Codes no whole number holds make the tag unreadable; a code the tag lacks is 0.
    const std::optional<int> num = params.Whole<int>(params.Real("num"));
    const std::optional<int> numtype = params.Whole<int>(params.Real("numtype"));
    const std::optional<int> numbers = params.Whole<int>(params.Real("numbers"));
    if (!num || !numtype || !numbers)
        return false;
    tag.num = *num;
    tag.numtype = *numtype;
    tag.numbers = *numbers;
    tag.names = params.Text("names");
    tag.sizeall = params.Text("sizeall");
    return true;
}

// "listnum" is the row count, and the three columns hold the same rows in row order. With no rows
// the columns are empty, and WriteValues leaves those arrays at the part's defaults.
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
    const PlacedPart table(firstTable);
    const PartParams& params = table.Params();
    // The layout values are read from the placed first table, so the gap follows that table's own
    // rows, spacing and list type.
    return SecondListTablePosition(click, params.Real("listtype"), params.Real("distX"), params.Real("distY"),
                                   params.Real("rows"), params.Real("listnum"));
}

}  // namespace

// The flow runs in order: selection, then only the objects whose part is the code tag part, then
// their values read, then the tags split by code style. The table part must be loaded and a point
// clicked before anything is placed. The first table takes the style with more tags.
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
        // Only code tags are read; other objects in the selection, including tables, are ignored.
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
    // Cancelling the click ends the command with nothing placed.
    if (!ClickPoint("Enter the first node of the polyline", &click))
        return;

    const API_Guid first =
        PlaceListObject(libInd, click, m_ListCodeDimensionLayer, TableValues(FurnitureListRows(primary), primaryType));
    // A second table is made only when both code styles are present among the tags.
    if (secondary.IsEmpty())
        return;

    // The table part's index is looked up again before the second table is placed.
    const API_Coord position = SecondTablePosition(first, click);
    libInd = GetLibPartIndexByName(GS::UniString(FurnitureListTablePart));
    if (libInd < 0) {
        AlertPrintf("未加载图库对象！");
        return;
    }
    // The second table gets the other code style: 1 - primaryType turns 0 into 1 and 1 into 0.
    PlaceListObject(libInd, position, m_ListCodeDimensionLayer, TableValues(FurnitureListRows(secondary), 1 - primaryType));
}
