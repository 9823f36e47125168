// The start-point dialog: which corner of a unit the click will mark.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"

class FloorAnchorPointInput : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32433;
    enum Items : short { OkButton = 1, CancelButton = 2, TopLeft = 3, TopRight = 4, BottomLeft = 5, BottomRight = 6 };

    FloorAnchorPointInput();
    ~FloorAnchorPointInput() override;

    // After OK: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    Int32 GetAnchor() const { return anchor; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    DG::Button okButton;
    DG::Button cancelButton;
    DG::IconPushRadio topLeft;
    DG::IconPushRadio topRight;
    DG::IconPushRadio bottomLeft;
    DG::IconPushRadio bottomRight;
    Int32 anchor = 3;
};
