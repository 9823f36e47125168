// The part type page of the ceiling editor: a kind and one of its models (or
// a custom model with its seven sizes) written into every selected placed
// part of that kind, as the undoable command "Create".
#pragma once

#include "DGModule.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "shell/DialogObservers.hpp"

class Ceil_EditTabDialog : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32581;
    enum Items : short {
        KindPopUp = 1,
        KindGroup = 2,
        ModelPopUp = 3,
        CustomNameEdit = 5,
        SizeEdit = 6,
        SizeList = 7,
        ApplyButton = 8
    };

    Ceil_EditTabDialog(const DG::TabControl& tabControl, short tabIndex);
    ~Ceil_EditTabDialog() override;

private:
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void ListBoxClicked(const DG::ListBoxClickEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    void KindChosen();
    void ModelChosen();
    void FillSizeList(KEELELEMENTINDEXANDVALUES record);
    void ReadSizeList();
    void RemoveSizeEditor();
    GSErrCode ChangePartTypeOfSelection();

    DG::PopUp kindPopUp;
    DG::GroupBox kindGroup;
    DG::PopUp modelPopUp;
    DG::TextEdit customNameEdit;
    DG::MMPointEdit sizeEdit;
    DG::SingleSelListBox sizeList;
    DG::Button applyButton;

    KindPartNames kindParts;
    KEELELEMENTINDEXANDVALUES record;
};
