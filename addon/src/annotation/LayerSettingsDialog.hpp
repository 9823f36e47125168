// What the dimension and the label settings dialogs share: Save reads the
// controls and closes the dialog with OK, Cancel closes it, each layer-list
// button edits its list in the layer dialog, and a dialog closed with OK in
// another way reads the controls as well. The dialog runs in the add-on's
// character code; its layer pickers are the host's layer controls.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"

class LayerSettingsDialog : public DG::ModalDialog, public DialogObservers {
public:
    enum CommonItems : short { SaveButton = 1, CancelButton = 2 };

protected:
    // The layer-list buttons are the `listCount` items from `firstListButton` on.
    LayerSettingsDialog(short resourceId, short firstListButton, short listCount);
    ~LayerSettingsDialog() override;

    // Makes the user control `item` a layer picker.
    void BindLayerPicker(short item) const;

    // The controls into the edited settings.
    virtual void ReadControls() = 0;
    // The title of the layer dialog of list k, and the list it edits.
    virtual const char* ListTitle(short k) const = 0;
    virtual GS::Array<short>& LayerList(short k) = 0;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;

    short resourceId;
    short firstListButton;
    short listCount;
    DG::Button saveButton, cancelButton;
    bool saved = false;
    bool cancelled = false;
};
