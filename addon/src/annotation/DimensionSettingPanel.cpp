/*
 * The settings dialog of the dimension tools. It copies an Auto_Marking into result, shows seven
 * layer pickers, four switches and four distances, and reads them back in ReadControls. Three
 * parallel tables of member pointers and titles, indexed 0 to LayerCount−1, tie each picker,
 * layer-list button and list title to one settings field, so entry k of every table must name the
 * same tool. ListTitle and LayerList give index k's title and layer list from those tables.
 */
#include "annotation/DimensionSettingPanel.hpp"

namespace {

// Order: outside walls, inside walls, objects, top shapes, lights, elevations, list codes. Pickers
// 10–16 follow this order.
short Auto_Marking::*const layerFields[DimensionSettingPanel::LayerCount] = {
    &Auto_Marking::m_OutsideDoorDimensionLayer, &Auto_Marking::m_InsideDoorDimensionLayer,
    &Auto_Marking::m_ObjectDimensionLayer,      &Auto_Marking::m_TopDimensionLayer,
    &Auto_Marking::m_LightLocDimensionLayer,    &Auto_Marking::m_ElementionDimensionLayer,
    &Auto_Marking::m_ListCodeDimensionLayer,
};

// Must keep the order of layerFields; entry k is the element-layer list for the tool whose
// dimension layer is layerFields[k].
GS::Array<short> Auto_Marking::*const listFields[DimensionSettingPanel::LayerCount] = {
    &Auto_Marking::OutSideDoorLayerArr, &Auto_Marking::InsideSideDoorLayerArr, &Auto_Marking::ObjectLayerArr,
    &Auto_Marking::TopLayerArr,         &Auto_Marking::LightLayerArr,          &Auto_Marking::ElevLayerArr,
    &Auto_Marking::ObjectMarkLayerArr,
};

// One title per list, in the same order as the two tables above.
const char* const listTitles[DimensionSettingPanel::LayerCount] = {
    "设置外墙参与标注图层", "设置隔墙参与标注图层", "设置道具参与标注图层",     "设置顶面参与标注图层",
    "设置灯具参与标注图层", "设置立面参与标注图层", "设置道具编号参与编号图层",
};

}  // namespace

DimensionSettingPanel::DimensionSettingPanel(Auto_Marking settings)
    : LayerSettingsDialog(ResourceId, FirstListButton, LayerCount),
      layerPickers{{*this, 10}, {*this, 11}, {*this, 12}, {*this, 13}, {*this, 14}, {*this, 15}, {*this, 16}},
      insideFull(*this, InsideFullCheck),
      objectFull(*this, ObjectFullCheck),
      elevFull(*this, ElevFullCheck),
      withOpenings(*this, WithOpeningsCheck),
      listButtons{{*this, 21}, {*this, 22}, {*this, 23}, {*this, 24}, {*this, 25}, {*this, 26}, {*this, 27}},
      dimLengthOne(*this, DimLengthOneEdit),
      dimLengthTwo(*this, DimLengthTwoEdit),
      eleLengthOne(*this, EleLengthOneEdit),
      eleLengthTwo(*this, EleLengthTwoEdit)
{
    // Works on a copy, so closing without accepting leaves the caller's settings untouched.
    result = settings;
    for (short k = 0; k < LayerCount; ++k) {
        // Each picker is bound by item id in the same order as layerPickers, then set from its
        // field through the member pointer.
        BindLayerPicker(short(FirstLayerPicker + k));
        layerPickers[k].SetValue(result.*layerFields[k]);
    }
    dimLengthOne.SetValue(result.m_DimlengthOne);
    dimLengthTwo.SetValue(result.m_DimlengthTwo);
    eleLengthOne.SetValue(result.m_ElelengthOne);
    eleLengthTwo.SetValue(result.m_ElelengthTwo);
    insideFull.SetState(result.m_InsideFullDimension);
    objectFull.SetState(result.m_ObjectFullDimension);
    elevFull.SetState(result.m_ElevFullDimension);
    withOpenings.SetState(result.m_ObjectWithOpenings);
    AttachToAllItems(*this);
}

DimensionSettingPanel::~DimensionSettingPanel() { DetachFromAllItems(*this); }

void DimensionSettingPanel::ReadControls()
{
    for (short k = 0; k < LayerCount; ++k)
        result.*layerFields[k] = short(layerPickers[k].GetValue());
    result.m_InsideFullDimension = insideFull.IsChecked();
    result.m_ObjectFullDimension = objectFull.IsChecked();
    result.m_ElevFullDimension = elevFull.IsChecked();
    result.m_ObjectWithOpenings = withOpenings.IsChecked();
    // The distances are in millimetres, as the settings declare.
    result.m_DimlengthOne = dimLengthOne.GetValue();
    result.m_DimlengthTwo = dimLengthTwo.GetValue();
    result.m_ElelengthOne = eleLengthOne.GetValue();
    result.m_ElelengthTwo = eleLengthTwo.GetValue();
}

const char* DimensionSettingPanel::ListTitle(short k) const { return listTitles[k]; }

// Returns a reference into result, so edits to the list change the settings the dialog returns.
GS::Array<short>& DimensionSettingPanel::LayerList(short k) { return result.*listFields[k]; }
