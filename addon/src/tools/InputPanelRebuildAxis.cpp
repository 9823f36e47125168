/*
 * Asks for a story and a layer in a modal dialog. Both controls open with the values passed in. OK
 * copies them into the result and closes with Accept; Cancel closes and leaves the result as it
 * was shown.
 */
#include "tools/InputPanelRebuildAxis.hpp"

#include "ACAPinc.h"
#include "shell/AttributeControls.hpp"

InputPanelRebuildAxis::InputPanelRebuildAxis(const StoryAndLayer& shown)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      storyEdit(*this, StoryEdit),
      layerPicker(*this, LayerPicker),
      result(shown)
{
    // The picker is bound as a layer control before the shown layer index is set into it.
    BindAttributeControl(ResourceId, LayerPicker, APIUserControlType_Layer);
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
        // Both control values are narrowed to short to fit StoryAndLayer.
        result.story = short(storyEdit.GetValue());
        result.layer = short(layerPicker.GetValue());
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == CancelButton) {
        PostCloseRequest(DG::Cancel);
    }
}
