/*
 * Runs a modal dialog that edits two parallel lists, spacings and widths, as the rows of one
 * table. The lists are taken by value and changed in place. Two hidden edits are moved onto the
 * selected row's cells, and each change writes back into its list entry and redraws that row. Rows
 * are 1-based, so row r shows entry r - 1. The add-on's character code and the observers are set
 * up in the constructor and undone in the destructor.
 */
#include "wall/SubtypeLengthDistPanel.hpp"

#include "ACAPinc.h"
#include "shell/CharCodes.hpp"
#include "wall/PairedListsTable.hpp"

namespace {

constexpr double NewEntry = 0.2;

}  // namespace

SubtypeLengthDistPanel::SubtypeLengthDistPanel(GS::Array<double> spacings, GS::Array<double> widths, short rowsPerAdd)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      addButton(*this, AddButton),
      deleteButton(*this, DeleteButton),
      spacingEditor(*this, SpacingEditor),
      widthEditor(*this, WidthEditor),
      table(*this, Table),
      rowsPerAddEdit(*this, RowsPerAddEdit),
      rowsPerAdd(rowsPerAdd)
{
    lists.first = std::move(spacings);
    lists.second = std::move(widths);
    rowsPerAddEdit.SetValue(rowsPerAdd);
    CHSetDefaultCharCode(AddOnCharCode);
    spacingEditor.Hide();
    widthEditor.Hide();
    // The editors stay hidden until PlaceEditors shows them for a selected or newly added row.
    FillPairedListsTable(table, lists, 80, "间距:", "宽度:", [this](short row) { WriteRow(row); });
    AttachToAllItems(*this);
}

SubtypeLengthDistPanel::~SubtypeLengthDistPanel()
{
    DetachFromAllItems(*this);
    CHSetDefaultCharCode(HostCharCode);
}

void SubtypeLengthDistPanel::WriteRow(short row)
{
    table.SetTabItemText(row, 1, DG::LongToString(row));
    table.SetTabItemText(row, 2, DG::LengthToString(lists.first[USize(row - 1)]));
    table.SetTabItemText(row, 3, DG::LengthToString(lists.second[USize(row - 1)]));
}

void SubtypeLengthDistPanel::PlaceEditors(short row)
{
    spacingEditor.SetValue(lists.first[USize(row - 1)]);
    widthEditor.SetValue(lists.second[USize(row - 1)]);
    table.SetOnTabItem(2, spacingEditor);
    table.SetOnTabItem(3, widthEditor);
    spacingEditor.Show();
    widthEditor.Show();
}

void SubtypeLengthDistPanel::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent&)
{
    const short row = table.GetSelectedItem();
    // A selection outside the rows leaves the editors where they are.
    if (lists.IsRow(row))
        PlaceEditors(row);
}

void SubtypeLengthDistPanel::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    const short row = table.GetSelectedItem();
    if (!lists.IsRow(row))
        return;
    if (ev.GetItemId() == SpacingEditor)
        lists.first[USize(row - 1)] = spacingEditor.GetValue();
    if (ev.GetItemId() == WidthEditor)
        lists.second[USize(row - 1)] = widthEditor.GetValue();
    WriteRow(row);
}

void SubtypeLengthDistPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case AddButton:
            // Each click adds as many rows as the count edit holds, each with spacing and width
            // 0.2; a count of 0 or less adds none.
            for (Int32 n = 0; n < rowsPerAddEdit.GetValue(); ++n)
                AddPairedListsRow(
                    table, lists, NewEntry, NewEntry, [this](short row) { WriteRow(row); },
                    [this](short row) { PlaceEditors(row); });
            break;
        case DeleteButton: DeletePairedListsRow(table, lists); break;
        case OkButton:
            // The count is kept only on OK, so a cancelled dialog leaves RowsPerAdd at the value
            // passed in.
            rowsPerAdd = short(rowsPerAddEdit.GetValue());
            PostCloseRequest(DG::Accept);
            break;
        case CancelButton: PostCloseRequest(DG::Cancel); break;
        default: break;
    }
}
