#include "tools/InputPanelRebuildAxis.hpp"

#include "ACAPinc.h"

InputPanelRebuildAxis::InputPanelRebuildAxis(const StoryAndLayer& shown)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      storyEdit(*this, StoryEdit),
      layerPicker(*this, LayerPicker),
      result(shown)
{
    API_UCCallbackType binding;
    BNZeroMemory(binding);
    binding.type = APIUserControlType_Layer;
    binding.dialogID = ResourceId;
    binding.itemID = LayerPicker;
    ACAPI_Interface(APIIo_SetUserControlCallbackID, &binding);
    storyEdit.SetValue(shown.story);
    layerPicker.SetValue(shown.layer);
    okButton.Attach(*this);
    cancelButton.Attach(*this);
}

InputPanelRebuildAxis::~InputPanelRebuildAxis()
{
    okButton.Detach(*this);
    cancelButton.Detach(*this);
}

void InputPanelRebuildAxis::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == OkButton) {
        result.story = short(storyEdit.GetValue());
        result.layer = short(layerPicker.GetValue());
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == CancelButton) {
        PostCloseRequest(DG::Cancel);
    }
}
