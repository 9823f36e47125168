/*
 * Gives the settings dialogs their shared Save, Cancel and list-button handling and calls back
 * into the derived panel for its controls and lists. The saved and cancelled flags record which
 * button closed the dialog, so PanelClosed reads the controls only when the dialog is accepted
 * some other way. The add-on's character code is set for the dialog's lifetime and the host's is
 * restored on destruction.
 */
#include "annotation/LayerSettingsDialog.hpp"

#include "annotation/LayerToDimensionPanel.hpp"
#include "shell/AttributeControls.hpp"
#include "shell/CharCodes.hpp"

LayerSettingsDialog::LayerSettingsDialog(short resourceId, short firstListButton, short listCount)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), resourceId, ACAPI_GetOwnResModule()),
      resourceId(resourceId),
      firstListButton(firstListButton),
      listCount(listCount),
      saveButton(*this, SaveButton),
      cancelButton(*this, CancelButton)
{
    Attach(*this);
    CHSetDefaultCharCode(AddOnCharCode);
}

LayerSettingsDialog::~LayerSettingsDialog()
{
    Detach(*this);
    CHSetDefaultCharCode(HostCharCode);
}

void LayerSettingsDialog::BindLayerPicker(short item) const { BindAttributeControl(resourceId, item, APIUserControlType_Layer); }

void LayerSettingsDialog::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    const short item = ev.GetItemId();
    if (item == SaveButton) {
        ReadControls();
        // Set before closing so that PanelClosed does not read the controls a second time.
        saved = true;
        PostCloseRequest(DG::Accept);
    } else if (item == CancelButton) {
        cancelled = true;
        PostCloseRequest(DG::Cancel);
    } else if (item >= firstListButton && item < firstListButton + listCount) {
        // Maps the button to a list index: with firstListButton 17, item 19 edits list 2.
        const short k = short(item - firstListButton);
        EditLayerListInDialog(ListTitle(k), LayerList(k));
    }
}

void LayerSettingsDialog::PanelClosed(const DG::PanelCloseEvent& ev)
{
    // Covers an accepted close that did not come from Save; a cancelled or already saved dialog is
    // not read.
    if (ev.IsAccepted() && !saved && !cancelled)
        ReadControls();
}
