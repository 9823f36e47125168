// The about dialog: the product's name, version and language in a list.
#pragma once

#include "ACAPinc.h"
#include "DGModule.hpp"

class AddonsInfoPanel : public DG::ModalDialog,
                        public DG::ButtonItemObserver,
                        public DG::PanelObserver,
                        public DG::PopUpObserver,
                        public DG::UserControlObserver,
                        public DG::CompoundItemObserver,
                        public DG::IntEditObserver,
                        public DG::ListBoxObserver,
                        public DG::StaticTextObserver {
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
