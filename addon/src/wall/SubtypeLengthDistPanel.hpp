// The list dialog of the wall panel's division lists: spacings and widths as
// the rows of one table, with "添加" adding a number of copies at once.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"
#include "wall/PairedLists.hpp"

class SubtypeLengthDistPanel : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32445;
    enum Items : short {
        OkButton = 1,
        CancelButton = 2,
        SpacingEditor = 3,
        WidthEditor = 4,
        Table = 5,
        AddButton = 6,
        DeleteButton = 7,
        RowsPerAddEdit = 8,
    };

    SubtypeLengthDistPanel(GS::Array<double> spacings, GS::Array<double> widths, short rowsPerAdd);
    ~SubtypeLengthDistPanel() override;

    const GS::Array<double>& Spacings() const { return lists.first; }
    const GS::Array<double>& Widths() const { return lists.second; }
    short RowsPerAdd() const { return rowsPerAdd; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void WriteRow(short row);
    void PlaceEditors(short row);

    DG::Button okButton, cancelButton, addButton, deleteButton;
    DG::LengthEdit spacingEditor, widthEditor;
    DG::SingleSelListBox table;
    DG::IntEdit rowsPerAddEdit;
    PairedLists<double, double> lists;
    short rowsPerAdd;
};
