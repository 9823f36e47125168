#include "tools/ProfileInputPanel.hpp"

#include "ACAPinc.h"

namespace {

void BindPicker(API_UCTypeID type, short item)
{
    API_UCCallbackType binding;
    BNZeroMemory(binding);
    binding.type = type;
    binding.dialogID = ProfileInputPanel::ResourceId;
    binding.itemID = item;
    ACAPI_Interface(APIIo_SetUserControlCallbackID, &binding);
}

}  // namespace

ProfileInputPanel::ProfileInputPanel(const ProfileLayerPair& shown)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      profilePicker(*this, ProfilePicker),
      layerPicker(*this, LayerPicker),
      result(shown)
{
    BindPicker(APIUserControlType_Profile, ProfilePicker);
    BindPicker(APIUserControlType_Layer, LayerPicker);
    profilePicker.SetValue(shown.profile);
    layerPicker.SetValue(shown.layer);
    okButton.Attach(*this);
    cancelButton.Attach(*this);
}

ProfileInputPanel::~ProfileInputPanel()
{
    okButton.Detach(*this);
    cancelButton.Detach(*this);
}

void ProfileInputPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == OkButton) {
        result.profile = short(profilePicker.GetValue());
        result.layer = short(layerPicker.GetValue());
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == CancelButton) {
        PostCloseRequest(DG::Cancel);
    }
}
