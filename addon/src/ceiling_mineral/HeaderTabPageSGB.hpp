// The ceiling palette's gypsum-board page: buttons that show the element
// list, the generator and the editor palettes.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"

class HeaderTabPageSGB : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32421;
    enum Items : short { ListButton = 1, GenerateButton = 2, EditButton = 3 };

    explicit HeaderTabPageSGB(const DG::TabControl& tabControl);
    ~HeaderTabPageSGB() override;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    DG::Button listButton;
    DG::Button generateButton;
    DG::Button editButton;
};
