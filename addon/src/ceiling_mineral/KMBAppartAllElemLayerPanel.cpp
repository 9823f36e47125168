/*
 * Shows seven layer pickers filled from the given layers and, on OK, copies their values into the
 * result. The result starts as a copy of the input, so a cancelled dialog leaves it holding the
 * layers it was shown. Each picker is bound to the host's layer control before its value is set.
 */
#include "ceiling_mineral/KMBAppartAllElemLayerPanel.hpp"

#include "ACAPinc.h"
#include "shell/AttributeControls.hpp"

KMBAppartAllElemLayerPanel::KMBAppartAllElemLayerPanel(const KMBExplodeLayers& shown)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      pickers{{*this, Pickers[0]}, {*this, Pickers[1]}, {*this, Pickers[2]}, {*this, Pickers[3]},
              {*this, Pickers[4]}, {*this, Pickers[5]}, {*this, Pickers[6]}},
      input(shown),
      result(shown)
{
    for (int i = 0; i < 7; ++i) {
        BindAttributeControl(ResourceId, Pickers[i], APIUserControlType_Layer);
        pickers[i].SetValue(input.layers[i]);
    }
    AttachToAllItems(*this);
}

KMBAppartAllElemLayerPanel::~KMBAppartAllElemLayerPanel() { DetachFromAllItems(*this); }

void KMBAppartAllElemLayerPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == OkButton) {
        // Picker values are cut to short to fit KMBExplodeLayers; the dialog closes only after all
        // seven are copied.
        for (int i = 0; i < 7; ++i)
            result.layers[i] = short(pickers[i].GetValue());
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == CancelButton) {
        PostCloseRequest(DG::Cancel);
    }
}
