// The table side of PairedLists: a numbered three-column table whose rows
// follow the two lists as rows are added and deleted. The dialog keeps how a
// row is written and where its editors go; these steps keep table and lists
// in step.
#pragma once

#include "DGModule.hpp"
#include "wall/PairedLists.hpp"

// Columns: the row number, the first list up to `split`, the second list to
// the table's edge; one row a pair of entries, written by `writeRow(row)`.
template <typename A, typename B, typename WriteRow>
void FillPairedListsTable(DG::SingleSelListBox& table, const PairedLists<A, B>& lists, short split,
                          const GS::UniString& firstHeader, const GS::UniString& secondHeader, WriteRow writeRow)
{
    table.SetTabFieldCount(3);
    table.SetTabFieldProperties(1, 0, 20, DG::ListBox::DefaultJust, DG::ListBox::NoTruncate);
    table.SetTabFieldProperties(2, 20, split, DG::ListBox::DefaultJust, DG::ListBox::NoTruncate);
    table.SetTabFieldProperties(3, split, table.GetItemWidth(), DG::ListBox::DefaultJust, DG::ListBox::NoTruncate);
    table.SetHeaderItemCount(3);
    table.SetHeaderItemText(1, "序号");
    table.SetHeaderItemText(2, firstHeader);
    table.SetHeaderItemText(3, secondHeader);
    for (USize i = 0; i < lists.Count(); ++i) {
        table.AppendItem();
        writeRow(short(i + 1));
    }
}

// The row numbers again from row `from` (at least 1) to the last.
inline void RenumberPairedListsTable(DG::SingleSelListBox& table, short from)
{
    for (short row = from < 1 ? short(1) : from; row <= table.GetItemCount(); ++row)
        table.SetTabItemText(row, 1, DG::LongToString(row));
}

// PairedLists::Add with its row in the table: inserted after the selected
// row, or appended, selected, with the editors placed on it.
template <typename A, typename B, typename WriteRow, typename PlaceEditors>
void AddPairedListsRow(DG::SingleSelListBox& table, PairedLists<A, B>& lists, const A& emptyFirst, const B& emptySecond,
                       WriteRow writeRow, PlaceEditors placeEditors)
{
    const short selected = table.GetSelectedItem();
    const short added = lists.Add(selected, emptyFirst, emptySecond);
    if (lists.IsRow(selected)) {
        table.InsertItem(added);
        writeRow(added);
        RenumberPairedListsTable(table, selected);
    } else {
        table.AppendItem();
        writeRow(added);
        // The new row is selected, so that its editors take what the user types.
        table.SelectItem(added);
        placeEditors(added);
    }
}

// PairedLists::Delete with its row in the table (the selected one, or the last).
template <typename A, typename B>
void DeletePairedListsRow(DG::SingleSelListBox& table, PairedLists<A, B>& lists)
{
    const short selected = table.GetSelectedItem();
    const short row = lists.IsRow(selected) ? selected : table.GetItemCount();
    if (lists.Delete(selected)) {
        table.DeleteItem(row);
        RenumberPairedListsTable(table, row);
    }
}
