/*
 * Binds the label settings dialog to its own copy of LabelSettings through three tables that share
 * one index, 0 to 4: layer pickers 8 to 12, list buttons 17 to 21 and list titles. The constructor
 * copies the settings in and fills the pickers and the two lengths. The shared base calls
 * ReadControls on Save, or on an OK close, to copy the pickers and lengths back. The base's list
 * buttons reach each list and its title through LayerList and ListTitle.
 */
#include "annotation/LabelSettingPanel.hpp"

namespace {

// Entry k is the field shown by picker FirstLayerPicker + k, so its order must match listFields
// and listTitles.
short LabelSettings::*const layerFields[LabelSettingPanel::LayerCount] = {
    &LabelSettings::m_WallMatLayer,           &LabelSettings::m_TopMatLayer,
    &LabelSettings::m_FloorMatLayer,          &LabelSettings::m_InsideElementionLayer,
    &LabelSettings::m_OutsideElementionLayer,
};

GS::Array<short> LabelSettings::*const listFields[LabelSettingPanel::LayerCount] = {
    &LabelSettings::WallMat,    &LabelSettings::TopMat,      &LabelSettings::FloorMat,
    &LabelSettings::InsideElev, &LabelSettings::OutSideElve,
};

const char* const listTitles[LabelSettingPanel::LayerCount] = {"设置墙面材料标签标注图层", "设置顶面材料标签标注图层",
                                                               "设置地面材料标签标注图层", "设置室内立面标签标注图层",
                                                               "设置外立面标签标注图层"};

}  // namespace

LabelSettingPanel::LabelSettingPanel(const LabelSettings& settings)
    : LayerSettingsDialog(ResourceId, FirstListButton, LayerCount),
      layerPickers{{*this, 8}, {*this, 9}, {*this, 10}, {*this, 11}, {*this, 12}},
      baseLength(*this, BaseLengthEdit),
      leaderLength(*this, LeaderLengthEdit),
      listButtons{{*this, 17}, {*this, 18}, {*this, 19}, {*this, 20}, {*this, 21}}
{
    result = settings;
    for (short k = 0; k < LayerCount; ++k) {
        BindLayerPicker(short(FirstLayerPicker + k));
        // Layer indices are stored as short; ReadControls casts the picker's value back to short.
        layerPickers[k].SetValue(result.*layerFields[k]);
    }
    baseLength.SetValue(result.m_LengthofLabel);
    leaderLength.SetValue(result.m_LengthofLabelFirst);
    AttachToAllItems(*this);
}

LabelSettingPanel::~LabelSettingPanel() { DetachFromAllItems(*this); }

void LabelSettingPanel::ReadControls()
{
    // Only the pickers and lengths are read here, because the list buttons already edit result's
    // arrays in place through LayerList.
    for (short k = 0; k < LayerCount; ++k)
        result.*layerFields[k] = short(layerPickers[k].GetValue());
    result.m_LengthofLabel = baseLength.GetValue();
    result.m_LengthofLabelFirst = leaderLength.GetValue();
}

const char* LabelSettingPanel::ListTitle(short k) const { return listTitles[k]; }

// Returns a reference into result, so an OK in the layer dialog changes the copy at once, before
// Save is pressed.
GS::Array<short>& LabelSettingPanel::LayerList(short k) { return result.*listFields[k]; }
