/*
 * Asks for a profile and a layer in a modal dialog. Both pickers are bound to their attribute
 * kinds and open with the values passed in. OK copies both into the result and closes with Accept;
 * Cancel leaves the result as shown.
 */
#include "tools/ProfileInputPanel.hpp"

#include "ACAPinc.h"
#include "shell/AttributeControls.hpp"

ProfileInputPanel::ProfileInputPanel(const ProfileLayerPair& shown)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      profilePicker(*this, ProfilePicker),
      layerPicker(*this, LayerPicker),
      result(shown)
{
    BindAttributeControl(ResourceId, ProfilePicker, APIUserControlType_Profile);
    BindAttributeControl(ResourceId, LayerPicker, APIUserControlType_Layer);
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
        // Both picker values are narrowed to short to fit ProfileLayerPair.
        result.profile = short(profilePicker.GetValue());
        result.layer = short(layerPicker.GetValue());
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == CancelButton) {
        PostCloseRequest(DG::Cancel);
    }
}
