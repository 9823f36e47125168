#include "wall/SubtypeLengthDistPanel.hpp"

#include "ACAPinc.h"
#include "shell/CharCodes.hpp"

namespace {

constexpr double NewEntry = 0.2;

}  // namespace

SubtypeLengthDistPanel::SubtypeLengthDistPanel(GS::Array<double> spacings, GS::Array<double> widths, short rowsPerAdd)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton), cancelButton(*this, CancelButton), addButton(*this, AddButton),
      deleteButton(*this, DeleteButton), spacingEditor(*this, SpacingEditor), widthEditor(*this, WidthEditor),
      table(*this, Table), rowsPerAddEdit(*this, RowsPerAddEdit), rowsPerAdd(rowsPerAdd)
{
    lists.first = std::move(spacings);
    lists.second = std::move(widths);
    rowsPerAddEdit.SetValue(rowsPerAdd);
    CHSetDefaultCharCode(AddOnCharCode);
    spacingEditor.Hide();
    widthEditor.Hide();
    table.SetTabFieldCount(3);
    table.SetTabFieldProperties(1, 0, 20, DG::ListBox::DefaultJust, DG::ListBox::NoTruncate);
    table.SetTabFieldProperties(2, 20, 80, DG::ListBox::DefaultJust, DG::ListBox::NoTruncate);
    table.SetTabFieldProperties(3, 80, table.GetItemWidth(), DG::ListBox::DefaultJust, DG::ListBox::NoTruncate);
    table.SetHeaderItemCount(3);
    table.SetHeaderItemText(1, "序号");
    table.SetHeaderItemText(2, "间距:");
    table.SetHeaderItemText(3, "宽度:");
    for (USize i = 0; i < lists.Count(); ++i) {
        table.AppendItem();
        WriteRow(short(i + 1));
    }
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

void SubtypeLengthDistPanel::Renumber(short from)
{
    for (short row = from < 1 ? short(1) : from; row <= table.GetItemCount(); ++row)
        table.SetTabItemText(row, 1, DG::LongToString(row));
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
    if (lists.IsRow(row)) PlaceEditors(row);
}

void SubtypeLengthDistPanel::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    const short row = table.GetSelectedItem();
    if (!lists.IsRow(row)) return;
    if (ev.GetItemId() == SpacingEditor) lists.first[USize(row - 1)] = spacingEditor.GetValue();
    if (ev.GetItemId() == WidthEditor) lists.second[USize(row - 1)] = widthEditor.GetValue();
    WriteRow(row);
}

void SubtypeLengthDistPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case AddButton:
            for (Int32 n = 0; n < rowsPerAddEdit.GetValue(); ++n) {
                const short selected = table.GetSelectedItem();
                const short added = lists.Add(selected, NewEntry, NewEntry);
                if (lists.IsRow(selected)) {
                    table.InsertItem(added);
                    WriteRow(added);
                    Renumber(selected);
                } else {
                    table.AppendItem();
                    WriteRow(added);
                    // The new row is selected, so that its editors take what the user types.
                    table.SelectItem(added);
                    PlaceEditors(added);
                }
            }
            break;
        case DeleteButton: {
            const short selected = table.GetSelectedItem();
            const short row = lists.IsRow(selected) ? selected : table.GetItemCount();
            if (lists.Delete(selected)) {
                table.DeleteItem(row);
                Renumber(row);
            }
            break;
        }
        case OkButton:
            rowsPerAdd = short(rowsPerAddEdit.GetValue());
            PostCloseRequest(DG::Accept);
            break;
        case CancelButton:
            PostCloseRequest(DG::Cancel);
            break;
        default:
            break;
    }
}
