// The dialog that asks for the profile and the layer of a new sweep.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"
#include "tools/SweepSettings.hpp"

class ProfileInputPanel : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32423;
    enum Items : short { OkButton = 1, CancelButton = 2, ProfilePicker = 7, LayerPicker = 8 };

    explicit ProfileInputPanel(const ProfileLayerPair& shown);
    ~ProfileInputPanel() override;

    // After a true Invoke: the chosen profile and layer.
    const ProfileLayerPair& GetResult() const { return result; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    DG::Button okButton;
    DG::Button cancelButton;
    DG::UserControl profilePicker;
    DG::UserControl layerPicker;
    ProfileLayerPair result;
};
