#include "annotation/LabelSettingPanel.hpp"

#include "annotation/LayerToDimensionPanel.hpp"
#include "shell/CharCodes.hpp"

namespace {

short LabelSettings::*const layerFields[LabelSettingPanel::LayerCount] = {
    &LabelSettings::m_WallMatLayer, &LabelSettings::m_TopMatLayer, &LabelSettings::m_FloorMatLayer,
    &LabelSettings::m_InsideElementionLayer, &LabelSettings::m_OutsideElementionLayer,
};

GS::Array<short> LabelSettings::*const listFields[LabelSettingPanel::LayerCount] = {
    &LabelSettings::WallMat, &LabelSettings::TopMat, &LabelSettings::FloorMat, &LabelSettings::InsideElev,
    &LabelSettings::OutSideElve,
};

const char* const listTitles[LabelSettingPanel::LayerCount] = {"设置墙面材料标签标注图层", "设置顶面材料标签标注图层",
                                                               "设置地面材料标签标注图层", "设置室内立面标签标注图层",
                                                               "设置外立面标签标注图层"};

}  // namespace

LabelSettingPanel::LabelSettingPanel(const LabelSettings& settings)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      saveButton(*this, SaveButton),
      cancelButton(*this, CancelButton),
      layerPickers{{*this, 8}, {*this, 9}, {*this, 10}, {*this, 11}, {*this, 12}},
      baseLength(*this, BaseLengthEdit),
      leaderLength(*this, LeaderLengthEdit),
      listButtons{{*this, 17}, {*this, 18}, {*this, 19}, {*this, 20}, {*this, 21}}
{
    Attach(*this);
    CHSetDefaultCharCode(AddOnCharCode);
    result = settings;
    for (short k = 0; k < LayerCount; ++k) {
        API_UCCallbackType binding;
        BNZeroMemory(binding);
        binding.type = APIUserControlType_Layer;
        binding.dialogID = ResourceId;
        binding.itemID = short(FirstLayerPicker + k);
        ACAPI_Interface(APIIo_SetUserControlCallbackID, &binding);
        layerPickers[k].SetValue(result.*layerFields[k]);
    }
    baseLength.SetValue(result.m_LengthofLabel);
    leaderLength.SetValue(result.m_LengthofLabelFirst);
    AttachToAllItems(*this);
}

LabelSettingPanel::~LabelSettingPanel()
{
    DetachFromAllItems(*this);
    Detach(*this);
    CHSetDefaultCharCode(HostCharCode);
}

void LabelSettingPanel::ReadControls()
{
    for (short k = 0; k < LayerCount; ++k) result.*layerFields[k] = short(layerPickers[k].GetValue());
    result.m_LengthofLabel = baseLength.GetValue();
    result.m_LengthofLabelFirst = leaderLength.GetValue();
}

void LabelSettingPanel::EditLayerList(short button)
{
    const short k = short(button - FirstListButton);
    EditLayerListInDialog(listTitles[k], result.*listFields[k]);
}

void LabelSettingPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    const short item = ev.GetItemId();
    if (item == SaveButton) {
        ReadControls();
        saved = true;
        PostCloseRequest(DG::Accept);
    } else if (item == CancelButton) {
        cancelled = true;
        PostCloseRequest(DG::Cancel);
    } else if (item >= FirstListButton && item < FirstListButton + LayerCount) {
        EditLayerList(item);
    }
}

void LabelSettingPanel::PanelClosed(const DG::PanelCloseEvent& ev)
{
    if (ev.IsAccepted() && !saved && !cancelled) ReadControls();
}
