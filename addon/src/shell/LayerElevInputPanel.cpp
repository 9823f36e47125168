/*
 * A modal dialog whose result record starts at LayerElevParams' defaults, not at the shown values.
 * OK copies the elevation, layer and title into it and accepts. Layer and elevation edits also
 * copy in as they happen, so a cancelled dialog's result can still hold edits.
 */
#include "shell/LayerElevInputPanel.hpp"

#include "ACAPinc.h"
#include "shell/AttributeControls.hpp"

LayerElevInputPanel::LayerElevInputPanel(const LayerElevParams& shown)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      elevationEdit(*this, ElevationEdit),
      layerPicker(*this, LayerPicker)
{
    // Makes the picker the host's layer control before its value is set below.
    BindAttributeControl(ResourceId, LayerPicker, APIUserControlType_Layer);

    SetTitle(shown.title);
    elevationEdit.SetValue(shown.elevation);
    layerPicker.SetValue(shown.layer);
    // Routes every item's events to the overrides below; the destructor detaches.
    AttachToAllItems(*this);
}

LayerElevInputPanel::~LayerElevInputPanel() { DetachFromAllItems(*this); }

void LayerElevInputPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == OkButton) {
        result.elevation = elevationEdit.GetValue();
        result.layer = short(layerPicker.GetValue());
        result.title = GetTitle();
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == CancelButton) {
        PostCloseRequest(DG::Cancel);
    }
}

void LayerElevInputPanel::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    if (ev.GetItemId() == LayerPicker)
        result.layer = short(layerPicker.GetValue());
}

void LayerElevInputPanel::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    if (ev.GetItemId() == ElevationEdit)
        result.elevation = elevationEdit.GetValue();
}
