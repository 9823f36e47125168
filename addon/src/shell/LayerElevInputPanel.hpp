// The elevation and layer dialog: the generators ask in it for the elevation
// and the layer of what they are about to place.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"
#include "shell/LayerElevParams.hpp"

class LayerElevInputPanel : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32422;
    enum Items : short { OkButton = 1, CancelButton = 2, ElevationEdit = 3, LayerPicker = 6 };

    // Shows `shown`'s title, elevation and layer.
    explicit LayerElevInputPanel(const LayerElevParams& shown);
    ~LayerElevInputPanel() override;

    // After a true Invoke: the chosen layer and elevation, and the title the dialog showed.
    const LayerElevParams& GetResult() const { return result; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;

    DG::Button okButton;
    DG::Button cancelButton;
    DG::LengthEdit elevationEdit;
    DG::UserControl layerPicker;
    LayerElevParams result;
};
