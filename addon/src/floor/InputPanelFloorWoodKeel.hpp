// The wood-keel dialog: floor and keel elevation and layer, keel size and spacing.
#pragma once

#include "DGModule.hpp"
#include "floor/FloorPaving.hpp"
#include "shell/DialogObservers.hpp"

// Modal dialog that observes its own items; the enum values are item ids in resource 32428, where
// OK and Cancel are 1 and 2.
class InputPanelFloorWoodKeel : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32428;
    enum Items : short {
        OkButton = 1,
        CancelButton = 2,
        FloorElevation = 3,
        FloorLayer = 5,
        KeelElevation = 7,
        KeelLayer = 9,
        KeelWidth = 11,
        KeelHeight = 13,
        KeelSpacing = 15
    };

    explicit InputPanelFloorWoodKeel(const WoodKeelValues& shown);
    ~InputPanelFloorWoodKeel() override;

    // After OK: the seven values.
    const WoodKeelValues& GetResult() const { return result; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    DG::Button okButton;
    DG::Button cancelButton;
    DG::LengthEdit floorElevation;
    DG::UserControl floorLayer;
    DG::LengthEdit keelElevation;
    DG::UserControl keelLayer;
    DG::LengthEdit keelWidth;
    DG::LengthEdit keelHeight;
    DG::LengthEdit keelSpacing;
    // Starts as a copy of the values passed in and is overwritten only on OK.
    WoodKeelValues result;
};
