#include "dispatcher/FloorSelection.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shell/CustomPanelNames.hpp"
#include "floor/FloorModelPanel.hpp"

namespace {

// Stone pattern types are stored 6 above the tab's choice.
constexpr Int32 StonePatternOffset = 6;

template <typename Field>
void SetNumber(const PartParams& params, const char* name, Field& field)
{
    if (std::optional<double> value = params.Number(name))
        field = Field(*value);
}

void SetWhole16(const PartParams& params, const char* name, short& field)
{
    if (std::optional<short> value = params.Whole<short>(name))
        field = *value;
}

void SetSwitch(const PartParams& params, const char* name, bool& field)
{
    if (std::optional<double> value = params.Number(name))
        field = *value != 0.0;
}

// The count stored under `countName`, at least 0 and at most `limit`; 0 when
// the part has no such count.
USize StoredCount(const PartParams& params, const char* countName, std::size_t limit)
{
    const std::optional<short> count = params.Whole<short>(countName);
    if (!count || *count <= 0)
        return 0;
    return USize(std::min<std::size_t>(std::size_t(*count), limit));
}

void ReadWaveLine(const PartParams& params, FloorPavingValues& v)
{
    SetNumber(params, "ZRV_length", v.waveLength);
    SetNumber(params, "ZRV_width", v.waveWidth);
    SetNumber(params, "ZRV_thick", v.waveThick);
    SetNumber(params, "ZRV_gap", v.waveGap);
    SetWhole16(params, "ZRV_direction", v.waveDirection);
    SetWhole16(params, "ZRV_mat", v.waveMaterial);
    SetWhole16(params, "dockType", v.waveCornerJoin);
}

void ReadCommon(const PartParams& params, FloorPavingValues& v)
{
    SetNumber(params, "length", v.length);
    SetNumber(params, "thick", v.thick);
    SetNumber(params, "dist_gap", v.jointGap);
    SetNumber(params, "dist", v.staggerDistance);
    SetNumber(params, "smoothness", v.arcPrecision);
    SetNumber(params, "ZARVO_backLine", v.setBackJoint);
    SetWhole16(params, "custom_panel", v.customPanel);
    AppendCustomPanelNames(v.customPanelNames, params);
    SetSwitch(params, "ZARVO__2dOpen", v.snap2D);
    SetSwitch(params, "ZARVO__Elevation_simple", v.elevationSimplified);

    // The base layers: one thickness and one material each, as many as the
    // count says and both arrays hold.
    const std::vector<double> thicknesses = params.Numbers("ZARVO_SpacerThick");
    const std::vector<double> materials = params.Numbers("ZARVO_SpacerBMat");
    const USize layers = StoredCount(params, "ZARVO_SpacerNum", std::min(thicknesses.size(), materials.size()));
    v.baseLayerThicknesses.Clear();
    v.baseLayerMaterials.Clear();
    for (USize i = 0; i < layers; ++i) {
        v.baseLayerThicknesses.Push(thicknesses[i]);
        v.baseLayerMaterials.Push(params.Whole<int>(materials[i]).value_or(0));
    }
    if (params.Number("ZARVO_SpacerNum"))
        v.baseLayerCount = short(layers);
    SetSwitch(params, "is_custom", v.customPanelOn);
}

void ReadWood(const PartParams& params, FloorPavingValues& v)
{
    SetWhole16(params, "break", v.staggerCount);
    SetNumber(params, "width", v.width);
    SetWhole16(params, "type", v.patternType);
    SetWhole16(params, "mat", v.material);
}

void ReadStone(const PartParams& params, FloorPavingValues& v)
{
    SetWhole16(params, "break", v.staggerCount);
    SetSwitch(params, "ZARVO_BMatCross", v.materialCross);
    SetNumber(params, "ZARVO_UnitSplit", v.unitSplit);
    SetSwitch(params, "ZARVO_UnitSplit_off", v.unitSplitOff);

    const std::vector<double> widths = params.Numbers("ZARVO_Width");
    const USize widthCount = StoredCount(params, "num_pj", widths.size());
    if (params.Number("num_pj"))
        v.widthCount = short(widthCount);
    v.widths.Clear();
    for (USize i = 0; i < widthCount; ++i)
        v.widths.Push(widths[i]);

    const std::vector<double> materials = params.Numbers("mat");
    const USize materialCount = StoredCount(params, "ZARVO_matNum", materials.size());
    if (params.Number("ZARVO_matNum"))
        v.materialCount = short(materialCount);
    v.materials.Clear();
    for (USize i = 0; i < materialCount; ++i)
        v.materials.Push(params.Whole<int>(materials[i]).value_or(0));

    if (std::optional<double> type = params.Number("type"))
        if (std::optional<short> choice = params.Whole<short>(std::trunc(*type) - StonePatternOffset))
            v.patternType = *choice;
}

}  // namespace

void ReadFloorValues(const PlacedPart& part, SelectedPartKind kind, FloorPavingValues& values)
{
    if (!part.IsReadable())
        return;
    const PartParams& params = part.Params();
    // Read into a copy: an object with a value its field cannot hold is
    // unreadable, and the values stay as they were.
    FloorPavingValues read = values;
    if (kind == SelectedPartKind::WaveLine) {
        ReadWaveLine(params, read);
    } else if (kind == SelectedPartKind::StoneFloor || kind == SelectedPartKind::WoodFloor) {
        ReadCommon(params, read);
        if (kind == SelectedPartKind::WoodFloor)
            ReadWood(params, read);
        else
            ReadStone(params, read);
    }
    if (part.IsReadable())
        values = read;
}

void DispatchFloorSelection(SelectedPartKind kind, FloorPavingValues values)
{
    FloorModelPanel& palette = FloorModelPanel::GetInstance();
    palette.StonePage().EnableItems(false);
    palette.WoodPage().EnableItems(false);
    palette.WaveLinePage().EnableItems(false);
    switch (kind) {
        case SelectedPartKind::StoneFloor:
            values.kind = StoneKind;
            palette.ShowTab(FloorModelPanel::StoneTab);
            palette.StonePage().EnableItems(true);
            palette.StonePage().LoadParams(values);
            break;
        case SelectedPartKind::WoodFloor:
            values.kind = WoodKind;
            palette.ShowTab(FloorModelPanel::WoodTab);
            palette.WoodPage().EnableItems(true);
            palette.WoodPage().LoadParams(values);
            break;
        case SelectedPartKind::WaveLine:
            values.kind = WaveLineKind;
            palette.ShowTab(FloorModelPanel::WaveLineTab);
            palette.WaveLinePage().EnableItems(true);
            palette.WaveLinePage().LoadParams(values);
            break;
        default: break;
    }
}
