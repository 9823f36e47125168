/*
 * Fills the floor palette from a selected floor object. The field tables say which parameters each
 * kind loads, the Load overloads copy each value present into a FloorPavingValues, and lists and
 * base layers are copied up to their counts. ReadFloorValues works on a copy and keeps it only if
 * the object is still readable afterwards. LoadSelectedFloorPart reads the object and runs its
 * parameter script, disables the three pages, then shows and fills the page of the object's kind.
 */
#include "floor/SelectedFloorPart.hpp"

#include <algorithm>
#include <cmath>

#include "floor/FloorModelPanel.hpp"
#include "floor/PavingFields.hpp"
#include "shell/CustomPanelNames.hpp"
#include "shell/ParameterScript.hpp"

namespace {

void Load(const PartParams& params, const PavingField<double>& field, FloorPavingValues& v)
{
    // An absent parameter leaves the field's present value.
    if (std::optional<double> value = params.Number(field.name))
        v.*field.member = *value;
}

// A whole number; a stone paving's stored above the page's value by its offset.
void Load(const PartParams& params, const PavingField<short>& field, FloorPavingValues& v, FloorKind kind)
{
    const std::optional<double> stored = params.Number(field.name);
    if (!stored)
        return;
    // Stone values are stored above the page value by the offset. For example, stored 5.8 with
    // offset 2 loads 3, and a result that is no short leaves the field as it was.
    const short offset = kind == StoneKind ? field.stoneOffset : short(0);
    if (std::optional<short> value = params.Whole<short>(std::trunc(*stored) - offset))
        v.*field.member = *value;
}

void Load(const PartParams& params, const PavingField<bool>& field, FloorPavingValues& v)
{
    if (std::optional<double> value = params.Number(field.name))
        v.*field.member = *value != 0.0;
}

// The count stored under `countName`, at least 0 and at most `limit`; 0 when
// the part has no such count.
USize StoredCount(const PartParams& params, const char* countName, std::size_t limit)
{
    const std::optional<short> count = params.Whole<short>(countName);
    // An absent or non-positive count gives 0, and the array bounds the rest. For example, count 7
    // over a 5-cell array gives 5.
    if (!count || *count <= 0)
        return 0;
    return USize(std::min<std::size_t>(std::size_t(*count), limit));
}

// A list and its count (when the part has one), as many entries as the count
// says and the array holds.
template <typename T>
void LoadList(const PartParams& params, const PavingList& list, GS::Array<T>& values, short& count)
{
    const std::vector<double> stored = params.Numbers(list.valuesName);
    const USize n = StoredCount(params, list.countName, stored.size());
    // The count field changes only when the part stores a count, and then to the bounded number
    // loaded.
    if (params.Number(list.countName))
        count = short(n);
    values.Clear();
    for (USize i = 0; i < n; ++i) {
        // Materials are indexes; a cell that is no whole int loads as 0.
        if constexpr (std::is_same_v<T, double>)
            values.Push(stored[i]);
        else
            values.Push(params.Whole<int>(stored[i]).value_or(0));
    }
}

// The base layers: one thickness and one material each, as many as the
// count says and both arrays hold.
void LoadBaseLayers(const PartParams& params, FloorPavingValues& v)
{
    const PavingList& layers = paving::BaseLayers;
    const std::vector<double> thicknesses = params.Numbers(layers.valuesName);
    const std::vector<double> materials = params.Numbers(layers.secondName);
    // Both arrays bound the count, so each loaded layer has both a thickness and a material.
    const USize n = StoredCount(params, layers.countName, std::min(thicknesses.size(), materials.size()));
    v.baseLayerThicknesses.Clear();
    v.baseLayerMaterials.Clear();
    for (USize i = 0; i < n; ++i) {
        v.baseLayerThicknesses.Push(thicknesses[i]);
        v.baseLayerMaterials.Push(params.Whole<int>(materials[i]).value_or(0));
    }
    if (params.Number(layers.countName))
        v.baseLayerCount = short(n);
}

void LoadPaving(const PartParams& params, FloorKind kind, FloorPavingValues& v)
{
    for (const PavingField<double>& field : paving::Reals)
        if (Includes(field.loaded, kind))
            Load(params, field, v);
    for (const PavingField<short>& field : paving::Wholes)
        if (Includes(field.loaded, kind))
            Load(params, field, v, kind);
    for (const PavingField<bool>& field : paving::Switches)
        if (Includes(field.loaded, kind))
            Load(params, field, v);
    // Custom panel names are appended for both stone and wood kinds.
    AppendCustomPanelNames(v.customPanelNames, params);
    LoadBaseLayers(params, v);
    if (Includes(paving::Widths.parts, kind))
        LoadList(params, paving::Widths, v.widths, v.widthCount);
    if (Includes(paving::Materials.parts, kind))
        LoadList(params, paving::Materials, v.materials, v.materialCount);
}

void LoadWaveLine(const PartParams& params, FloorPavingValues& v)
{
    for (const WaveLineField<double>& field : waveline::Lengths)
        if (std::optional<double> value = params.Number(field.name))
            v.*field.member = *value;
    for (const WaveLineField<short>& field : waveline::Wholes)
        if (std::optional<short> value = params.Whole<short>(field.name))
            v.*field.member = *value;
}

}  // namespace

void ReadFloorValues(const PlacedPart& part, FloorKind kind, FloorPavingValues& values)
{
    if (!part.IsReadable())
        return;
    // Reading goes into a copy, so a failed read leaves the caller's values untouched. IsReadable
    // is checked again because a value its field cannot hold makes the part unreadable while
    // reading.
    FloorPavingValues read = values;
    if (kind == WaveLineKind)
        LoadWaveLine(part.Params(), read);
    else if (kind == StoneKind || kind == WoodKind)
        LoadPaving(part.Params(), kind, read);
    if (part.IsReadable())
        values = read;
}

void LoadSelectedFloorPart(std::optional<FloorKind> kind, const API_Guid& object)
{
    PlacedPart part;
    // With no kind the object is not read, but the pages are still disabled.
    if (kind)
        ReadThenRunParameterScript(part, object);
    FloorModelPanel& palette = FloorModelPanel::GetInstance();
    // All three pages are disabled first, so only the page of the object's kind is enabled below.
    palette.StonePage().EnableItems(false);
    palette.WoodPage().EnableItems(false);
    palette.WaveLinePage().EnableItems(false);
    if (!kind)
        return;
    FloorPavingValues values;
    ReadFloorValues(part, *kind, values);
    // The kind is set after reading, so the page is told the object's kind.
    values.kind = *kind;
    switch (*kind) {
        case StoneKind:
            palette.ShowTab(FloorModelPanel::StoneTab);
            palette.StonePage().EnableItems(true);
            palette.StonePage().LoadParams(values);
            break;
        case WoodKind:
            palette.ShowTab(FloorModelPanel::WoodTab);
            palette.WoodPage().EnableItems(true);
            palette.WoodPage().LoadParams(values);
            break;
        case WaveLineKind:
            palette.ShowTab(FloorModelPanel::WaveLineTab);
            palette.WaveLinePage().EnableItems(true);
            palette.WaveLinePage().LoadParams(values);
            break;
        // Any other kind leaves every page disabled.
        default: break;
    }
}
