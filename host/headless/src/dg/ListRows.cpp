// List boxes and list views: rows (1-based) with their texts by tab field,
// icons and values, and the selection.
#include <algorithm>

#include "DGState.hpp"

namespace DG {
namespace {

// Rows are 1-based, so valid indices run from 1 to the row count. A null state is never in range.
bool RowInRange(const ItemState* s, short row) { return s != nullptr && row >= 1 && row <= short(s->rows.size()); }

// DG_LIST_TOP inserts first, while DG_LIST_BOTTOM and any out-of-range index append. For example,
// with 3 rows, inserting at 2 puts the new empty row second and shifts a selection of {2, 3} to
// {3, 4}. That way each selected index still names the same row data.
void InsertRow(ItemState* s, short row)
{
    if (s == nullptr)
        return;
    if (row == DG_LIST_TOP)
        row = 1;
    if (row == DG_LIST_BOTTOM || row < 1 || row > short(s->rows.size()))
        row = short(s->rows.size() + 1);
    s->rows.insert(s->rows.begin() + (row - 1), ListRowState{});
    for (short& selected : s->selection)
        if (selected >= row)
            ++selected;
}

void DeleteRow(ItemState* s, short row)
{
    if (s == nullptr)
        return;
    // DG_ALL_ITEMS empties both rows and selection. Any other out-of-range row is ignored.
    if (row == DG_ALL_ITEMS) {
        s->rows.clear();
        s->selection.clear();
        return;
    }
    if (!RowInRange(s, row))
        return;
    s->rows.erase(s->rows.begin() + (row - 1));
    // The deleted row leaves the selection, and selected rows after it move up by one. For
    // example, deleting row 2 from a selection of {2, 4} leaves {3}.
    s->selection.erase(std::remove(s->selection.begin(), s->selection.end(), row), s->selection.end());
    for (short& selected : s->selection)
        if (selected > row)
            --selected;
}

// Texts are kept in a per-row map keyed by field, so any field number is accepted, even beyond the
// tab field count. Writes to rows that do not exist are ignored.
void SetCell(ItemState* s, short row, short field, const GS::UniString& text)
{
    if (RowInRange(s, row))
        s->rows[row - 1].texts[field] = text;
}

// A missing row or a field never set reads as empty text.
GS::UniString Cell(const ItemState* s, short row, short field)
{
    if (!RowInRange(s, row))
        return GS::UniString();
    const auto& texts = s->rows[row - 1].texts;
    auto it = texts.find(field);
    return it == texts.end() ? GS::UniString() : it->second;
}

void SetCellIcon(ItemState* s, short row, short field, const Icon& icon)
{
    // Only the icon's resource id is stored. CellIcon rebuilds an Icon from it with 0 as the first
    // argument.
    if (RowInRange(s, row))
        s->rows[row - 1].icons[field] = icon.GetResourceId();
}

Icon CellIcon(const ItemState* s, short row, short field)
{
    if (!RowInRange(s, row))
        return Icon();
    const auto& icons = s->rows[row - 1].icons;
    auto it = icons.find(field);
    // A field with no icon gives a default-constructed Icon.
    return it == icons.end() ? Icon() : Icon(0, it->second);
}

void SetRowValue(ItemState* s, short row, GS::IntPtr value)
{
    if (RowInRange(s, row))
        s->rows[row - 1].value = value;
}

// A missing row reads as value 0.
GS::IntPtr RowValue(const ItemState* s, short row) { return RowInRange(s, row) ? s->rows[row - 1].value : 0; }

// A single-selection list replaces its selection, while a multi-selection list adds the row once.
// The selection is kept sorted, so FirstSelected returns the lowest selected row rather than the
// one selected last.
void Select(ItemState* s, short row)
{
    if (!RowInRange(s, row))
        return;
    if (!s->multiSelection)
        s->selection.clear();
    if (std::find(s->selection.begin(), s->selection.end(), row) == s->selection.end())
        s->selection.push_back(row);
    std::sort(s->selection.begin(), s->selection.end());
}

// DG_ALL_ITEMS clears the selection. Any other row is removed if present, and an unknown row
// changes nothing.
void Deselect(ItemState* s, short row)
{
    if (s == nullptr)
        return;
    if (row == DG_ALL_ITEMS)
        s->selection.clear();
    else
        s->selection.erase(std::remove(s->selection.begin(), s->selection.end(), row), s->selection.end());
}

// Returns 0 for no selection, which cannot be confused with a row because rows start at 1.
short FirstSelected(const ItemState* s) { return s != nullptr && !s->selection.empty() ? s->selection.front() : 0; }
short SelectedCount(const ItemState* s) { return s != nullptr ? short(s->selection.size()) : 0; }

GS::Array<short> Selected(const ItemState* s)
{
    GS::Array<short> rows;
    if (s != nullptr)
        for (short r : s->selection)
            rows.Push(r);
    return rows;
}

short RowCount(const ItemState* s) { return s != nullptr ? short(s->rows.size()) : 0; }

}  // namespace

// ---- list boxes ----

void ListBox::SetTabFieldCount(short count)
{
    // A negative count becomes zero. Growing adds default tab fields and shrinking drops the last
    // ones, while row texts already stored for dropped fields stay in their maps.
    if (ItemState* s = State())
        s->tabFields.resize(std::size_t(std::max<short>(count, 0)));
}

short ListBox::GetTabFieldCount() const
{
    const ItemState* s = State();
    return s != nullptr ? short(s->tabFields.size()) : 0;
}

void ListBox::SetTabFieldProperties(short field, short begin, short end, Justification justification, Truncation truncation,
                                    bool hasSeparator, bool enabled)
{
    ItemState* s = State();
    // Tab fields are 1-based like rows, and an out-of-range field is ignored.
    if (s == nullptr || field < 1 || field > short(s->tabFields.size()))
        return;
    // Justification and truncation are stored as short values.
    s->tabFields[field - 1] = TabFieldState{begin, end, short(justification), short(truncation), hasSeparator, enabled};
}

short ListBox::GetTabFieldBeginPosition(short field) const
{
    const ItemState* s = State();
    // Returns 0 for a missing item or a field outside 1..count.
    return s != nullptr && field >= 1 && field <= short(s->tabFields.size()) ? s->tabFields[field - 1].begin : 0;
}

short ListBox::GetTabFieldEndPosition(short field) const
{
    const ItemState* s = State();
    return s != nullptr && field >= 1 && field <= short(s->tabFields.size()) ? s->tabFields[field - 1].end : 0;
}

void ListBox::SetHeaderSynchron(bool synchron)
{
    if (ItemState* s = State())
        s->headerSynchron = synchron;
}

void ListBox::SetHeaderItemCount(short count)
{
    // Header items resize like tab fields: a negative count becomes zero and they are 1-based.
    if (ItemState* s = State())
        s->header.resize(std::size_t(std::max<short>(count, 0)));
}

short ListBox::GetHeaderItemCount() const
{
    const ItemState* s = State();
    return s != nullptr ? short(s->header.size()) : 0;
}

void ListBox::SetHeaderItemText(short headerItem, const GS::UniString& text)
{
    ItemState* s = State();
    if (s != nullptr && headerItem >= 1 && headerItem <= short(s->header.size()))
        s->header[headerItem - 1].text = text;
}

GS::UniString ListBox::GetHeaderItemText(short headerItem) const
{
    const ItemState* s = State();
    return s != nullptr && headerItem >= 1 && headerItem <= short(s->header.size()) ? s->header[headerItem - 1].text
                                                                                    : GS::UniString();
}

void ListBox::SetHeaderItemSize(short headerItem, short size)
{
    ItemState* s = State();
    if (s != nullptr && headerItem >= 1 && headerItem <= short(s->header.size()))
        s->header[headerItem - 1].size = size;
}

short ListBox::GetHeaderItemSize(short headerItem) const
{
    const ItemState* s = State();
    return s != nullptr && headerItem >= 1 && headerItem <= short(s->header.size()) ? s->header[headerItem - 1].size : 0;
}

short ListBox::GetItemCount() const { return RowCount(State()); }
void ListBox::AppendItem() { InsertRow(State(), DG_LIST_BOTTOM); }
void ListBox::InsertItem(short listItem) { InsertRow(State(), listItem); }
void ListBox::DeleteItem(short listItem) { DeleteRow(State(), listItem); }
void ListBox::SetTabItemText(short listItem, short field, const GS::UniString& text) { SetCell(State(), listItem, field, text); }
GS::UniString ListBox::GetTabItemText(short listItem, short field) const { return Cell(State(), listItem, field); }
void ListBox::SetTabItemIcon(short listItem, short field, const Icon& icon) { SetCellIcon(State(), listItem, field, icon); }
Icon ListBox::GetTabItemIcon(short listItem, short field) const { return CellIcon(State(), listItem, field); }
void ListBox::SetItemValue(short listItem, GS::IntPtr value) { SetRowValue(State(), listItem, value); }
GS::IntPtr ListBox::GetItemValue(short listItem) const { return RowValue(State(), listItem); }

void ListBox::SetItemHeight(short height)
{
    if (ItemState* s = State())
        s->rowHeight = height;
}

short ListBox::GetItemHeight() const
{
    const ItemState* s = State();
    return s != nullptr ? s->rowHeight : 0;
}

// The row width is simply the width of the whole item.
short ListBox::GetItemWidth() const { return GetWidth(); }
void ListBox::SelectItem(short listItem) { Select(State(), listItem); }
void ListBox::DeselectItem(short listItem) { Deselect(State(), listItem); }
short ListBox::GetSelectedItem() const { return FirstSelected(State()); }
short ListBox::GetSelectedCount() const { return SelectedCount(State()); }
GS::Array<short> ListBox::GetSelectedItems() const { return Selected(State()); }

void ListBox::SetOnTabItem(short field, const Item& editor)
{
    // Remembers the editor item only by its id, one per tab field. Setting a field again replaces
    // its editor.
    if (ItemState* s = State())
        s->onTabItems[field] = editor.GetId();
}

void ListBox::RemoveOnTabItem(short field)
{
    if (ItemState* s = State())
        s->onTabItems.erase(field);
}

short ListBox::GetOnTabItem(short field) const
{
    const ItemState* s = State();
    if (s == nullptr)
        return 0;
    auto it = s->onTabItems.find(field);
    // Returns 0 when the field has no editor or the item is missing.
    return it == s->onTabItems.end() ? 0 : it->second;
}

// ---- list views ----

short ListView::GetItemCount() const { return RowCount(State()); }
void ListView::AppendItem() { InsertRow(State(), DG_LIST_BOTTOM); }
void ListView::InsertItem(short listItem) { InsertRow(State(), listItem); }
void ListView::DeleteItem(short listItem) { DeleteRow(State(), listItem); }
// A list view row has one text and one icon, kept as tab field 1 so list views share the list box
// row storage and helpers.
void ListView::SetItemText(short listItem, const GS::UniString& text) { SetCell(State(), listItem, 1, text); }
GS::UniString ListView::GetItemText(short listItem) const { return Cell(State(), listItem, 1); }
void ListView::SetItemIcon(short listItem, const Icon& icon) { SetCellIcon(State(), listItem, 1, icon); }
Icon ListView::GetItemIcon(short listItem) const { return CellIcon(State(), listItem, 1); }
void ListView::SetItemValue(short listItem, GS::IntPtr value) { SetRowValue(State(), listItem, value); }
GS::IntPtr ListView::GetItemValue(short listItem) const { return RowValue(State(), listItem); }
void ListView::SelectItem(short listItem) { Select(State(), listItem); }
void ListView::DeselectItem(short listItem) { Deselect(State(), listItem); }
short ListView::GetSelectedItem() const { return FirstSelected(State()); }
short ListView::GetSelectedCount() const { return SelectedCount(State()); }
GS::Array<short> ListView::GetSelectedItems() const { return Selected(State()); }

}  // namespace DG
