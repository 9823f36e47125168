// The base-layer dialog of wet-laid stone: building materials and their
// thicknesses as the rows of one table.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"
#include "wall/PairedLists.hpp"

// Both arrays are indexed by row minus 1. Item numbers are the controls' ids in dialog resource
// 32446.
class BasicSetPanel : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32446;
    enum Items : short {
        OkButton = 1,
        CancelButton = 2,
        MaterialEditor = 3,
        WidthEditor = 4,
        Table = 5,
        AddButton = 6,
        DeleteButton = 7
    };

    BasicSetPanel(GS::Array<int> materials, GS::Array<double> widths);
    ~BasicSetPanel() override;

    // The arrays as left by the dialog. Edits are written as they happen, so these reflect them
    // however the dialog closed.
    const GS::Array<int>& Materials() const { return lists.first; }
    const GS::Array<double>& Widths() const { return lists.second; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;
    void WriteRow(short row);
    void PlaceEditors(short row);

    DG::Button okButton, cancelButton, addButton, deleteButton;
    DG::UserControl materialEditor;
    DG::LengthEdit widthEditor;
    DG::SingleSelListBox table;
    // first holds material attribute indices and second holds widths, one pair per table row.
    PairedLists<int, double> lists;
};
