// The wall paving written from and read into the record through its field table.
#include "wall/WallPavingRecords.hpp"

#include <random>

#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"
#include "wall/WallPanelRecords.hpp"
#include "wall/WallPavingFields.hpp"

namespace {

using namespace wallpaving;
using RowList = GS::Array<GS::Array<double>>;

constexpr short AllItems = 0;

// Each value becomes its own one-cell row, e.g. {0.5, 0.6} gives {{0.5}, {0.6}}.
RowList Rows(const GS::Array<double>& values)
{
    RowList rows;
    for (double value : values)
        rows.Push(GS::Array<double>{value});
    return rows;
}

// "refreshCustom": a new whole number from 0 to 32767.
double NewRefreshValue()
{
    // Seeded once per process from std::random_device, then reused by later calls.
    static std::minstd_rand generator(std::random_device{}());
    return double(std::uniform_int_distribution<int>(0, 32767)(generator));
}

}  // namespace

WallPavingValues WallPavingValuesOf(const WallPavingParams& params, short item, bool keepSegmentValues)
{
    WallPavingValues values;
    // Item 0 selects everything; any other item selects only the rows edited by that page item.
    auto selected = [item](short rowItem) { return item == AllItems || item == rowItem; };
    for (const WallPavingField& row : Fields)
        if (selected(row.item) && !(keepSegmentValues && row.segment))
            values.reals.Put(GS::UniString(row.name), row.stored(params));
    for (const WallPavingList& list : Lists) {
        // A list is selected by its apply button's item and written whole, together with its count
        // when it has one.
        if (!selected(list.apply))
            continue;
        const GS::Array<double> entries = list.values(params);
        if (list.countName != nullptr)
            values.reals.Put(GS::UniString(list.countName), double(entries.GetSize()));
        values.rows.Put(GS::UniString(list.name), Rows(entries));
    }
    if (selected(BaseLayers.apply)) {
        values.rows.Put(GS::UniString(BaseLayers.materialsName), Rows(AsNumbers(params.basic_bmat)));
        values.rows.Put(GS::UniString(BaseLayers.thicknessesName), Rows(params.basic_thick));
        // The count is the material list's size, written with both base lists.
        values.reals.Put(GS::UniString(BaseLayers.countName), double(params.basic_bmat.GetSize()));
    }
    return values;
}

void WriteWallPavingParams(API_Guid element, short item, bool keepSegmentValues, WallPavingParams params)
{
    if (!IsObjectOfPart(element, WallPavingPartName))
        return;
    API_Element object, mask;
    if (!ReadElement(element, object))
        return;
    // The y ratio is changed in its own call before the parameters are read, whatever the item.
    object.object.yRatio = params.CZ_TH;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, yRatio);
    ACAPI_Element_Change(&object, &mask, nullptr, 0, true);

    WallPavingValues values = WallPavingValuesOf(params, item, keepSegmentValues);
    if (item == AllItems || item == HeaderTabPageSC::RefreshButton)
        values.reals.Put(GS::UniString(WallPavingParam::Refresh), NewRefreshValue());
    PlacedPart part(element);
    if (!part.IsRead())
        return;
    for (const auto& entry : values.reals)
        part.Params().SetReal(entry.key.ToCStr().Get(), entry.value);
    for (const auto& entry : values.rows)
        part.Params().SetTable(entry.key.ToCStr().Get(), entry.value);
    part.WriteBack();
}

bool ReadWallPavingFromObject(const API_Guid& object, bool forTab, WallPavingParams& params)
{
    const PlacedPart part(object);
    return ReadWallPaving(part, forTab, params);
}

bool ReadWallPaving(const PlacedPart& part, bool forTab, WallPavingParams& params)
{
    if (!part.IsRead())
        return false;
    const PartParams& p = part.Params();
    WallPavingParams read;
    // A stored value that its field cannot hold makes the object unreadable.
    for (const WallPavingField& row : Fields) {
        // An absent parameter falls back to a blank record's stored value, so the field keeps its
        // default.
        double stored = p.Real(row.name, row.stored(read));
        // The page takes every switch as on when its value is not 0 (the
        // sync truncates some of them first).
        if (forTab && row.control == K::CheckBox)
            stored = stored != 0.0 ? 1.0 : 0.0;
        // The first field that cannot be loaded ends the read, with params unchanged.
        if (!row.load(read, stored))
            return false;
    }
    for (const WallPavingList& list : Lists) {
        // A list without a count name uses the row count already loaded from number_sp.
        const double count = list.countName != nullptr ? p.Real(list.countName, -1.0) : read.number_sp;
        if (!list.load(read, p.Numbers(list.name), count))
            return false;
    }
    // The base layers only when the part has both lists and their count.
    const double baseCount = p.Real(BaseLayers.countName, -1.0);
    const std::vector<double> materials = p.Numbers(BaseLayers.materialsName);
    const std::vector<double> thicknesses = p.Numbers(BaseLayers.thicknessesName);
    if (baseCount >= 0.0 && !materials.empty() && !thicknesses.empty()) {
        if (!FirstValues(materials, baseCount, read.basic_bmat) || !FirstValues(thicknesses, baseCount, read.basic_thick))
            return false;
    }
    if (forTab) {
        auto names = [&p](const char* name) {
            GS::Array<GS::UniString> list;
            for (const GS::UniString& text : p.Texts(name))
                if (!text.IsEmpty())
                    list.Push(text);
            return list;
        };
        read.custom_panel_names = names(WallPavingParam::CustomPanelNames);
        read.lefttype_text = names(WallPavingParam::StartEdgeNames);
        read.righttype_text = names(WallPavingParam::EndEdgeNames);
        // Splice codes become page choices only for the tab, matching how the field table shows
        // them.
        read.pingjie = ChoiceOfSplice(read.pingjie);
        read.shujie = ChoiceOfSplice(read.shujie);
    }
    // params is assigned only after every field and list has loaded.
    params = read;
    return true;
}
