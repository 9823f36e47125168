/*
 * Shows WoodKeelValues in a modal dialog. The constructor copies the given values into result and
 * into the seven controls. OK reads all seven controls back into result before closing with
 * Accept. Cancel closes without touching result, so GetResult then still returns the values that
 * were shown.
 */
#include "floor/InputPanelFloorWoodKeel.hpp"

#include "ACAPinc.h"
#include "shell/AttributeControls.hpp"

InputPanelFloorWoodKeel::InputPanelFloorWoodKeel(const WoodKeelValues& shown)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      floorElevation(*this, FloorElevation),
      floorLayer(*this, FloorLayer),
      keelElevation(*this, KeelElevation),
      keelLayer(*this, KeelLayer),
      keelWidth(*this, KeelWidth),
      keelHeight(*this, KeelHeight),
      keelSpacing(*this, KeelSpacing),
      result(shown)
{
    // Both layer controls are bound as layer choosers before their values are set below.
    BindAttributeControl(ResourceId, FloorLayer, APIUserControlType_Layer);
    BindAttributeControl(ResourceId, KeelLayer, APIUserControlType_Layer);
    floorElevation.SetValue(shown.floorElevation);
    floorLayer.SetValue(shown.floorLayer);
    keelElevation.SetValue(shown.keelElevation);
    keelLayer.SetValue(shown.keelLayer);
    keelWidth.SetValue(shown.keelWidth);
    keelHeight.SetValue(shown.keelHeight);
    keelSpacing.SetValue(shown.keelSpacing);
    AttachToAllItems(*this);
}

InputPanelFloorWoodKeel::~InputPanelFloorWoodKeel() { DetachFromAllItems(*this); }

void InputPanelFloorWoodKeel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == OkButton) {
        result.floorElevation = floorElevation.GetValue();
        result.floorLayer = short(floorLayer.GetValue());
        result.keelElevation = keelElevation.GetValue();
        result.keelLayer = short(keelLayer.GetValue());
        result.keelWidth = keelWidth.GetValue();
        result.keelHeight = keelHeight.GetValue();
        result.keelSpacing = keelSpacing.GetValue();
        // The values are captured before the close request, so result is complete once the dialog
        // ends with Accept.
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == CancelButton) {
        PostCloseRequest(DG::Cancel);
    }
}
