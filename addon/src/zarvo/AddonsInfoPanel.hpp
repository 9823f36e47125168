// The about dialog: the product's name, version and language in a list.
#pragma once

#include "ACAPinc.h"
#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"

class AddonsInfoPanel : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32518;
    enum Items : short { OkButton = 1, CaptionText = 10, ProductList = 11 };

    AddonsInfoPanel();
    ~AddonsInfoPanel() override;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    DG::Button okButton;
    DG::SingleSelListBox productList;
};
