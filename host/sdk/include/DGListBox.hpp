// List boxes: rows of tab fields (1-based) under an optional header, with
// single or multiple selection and in-list editors placed over a tab field.
#pragma once

#include "DGItem.hpp"

namespace DG {

class ListBox;

class ListBoxSelectionEvent : public ItemEvent<ListBox> {
public:
    using ItemEvent<ListBox>::ItemEvent;
};

class ListBoxClickEvent : public ItemEvent<ListBox> {
public:
    ListBoxClickEvent(Item* source, std::unique_ptr<Item> owned, short listItem)
        : ItemEvent<ListBox>(source, std::move(owned)), listItem(listItem)
    {
    }
    short GetListItem() const { return listItem; }

private:
    short listItem;
};

class ListBoxDoubleClickEvent : public ListBoxClickEvent {
public:
    using ListBoxClickEvent::ListBoxClickEvent;
};

class ListBoxObserver : public virtual ItemObserver {
public:
    virtual void ListBoxSelectionChanged(const ListBoxSelectionEvent& ev);
    virtual void ListBoxClicked(const ListBoxClickEvent& ev);
    virtual void ListBoxDoubleClicked(const ListBoxDoubleClickEvent& ev);
};

class ListBox : public Item {
public:
    enum Justification : short { DefaultJust = 0, Left = 1, Center = 2, Right = 3 };
    enum Truncation : short { NoTruncate = 0, EndTruncate = 1, MiddleTruncate = 2 };

    using Item::Item;

    // Tab fields.
    void SetTabFieldCount(short count);
    short GetTabFieldCount() const;
    void SetTabFieldProperties(short field, short begin, short end, Justification justification, Truncation truncation,
                               bool hasSeparator = false, bool enabled = true);
    short GetTabFieldBeginPosition(short field) const;
    short GetTabFieldEndPosition(short field) const;

    // Header.
    void SetHeaderSynchron(bool synchron);
    void SetHeaderItemCount(short count);
    short GetHeaderItemCount() const;
    void SetHeaderItemText(short headerItem, const GS::UniString& text);
    GS::UniString GetHeaderItemText(short headerItem) const;
    void SetHeaderItemSize(short headerItem, short size);
    short GetHeaderItemSize(short headerItem) const;

    // Rows.
    short GetItemCount() const;
    void AppendItem();
    void InsertItem(short listItem);  // before row `listItem`; DG_LIST_TOP, DG_LIST_BOTTOM
    void DeleteItem(short listItem);  // DG_ALL_ITEMS empties the list
    void SetTabItemText(short listItem, short field, const GS::UniString& text);
    GS::UniString GetTabItemText(short listItem, short field) const;
    void SetItemText(short listItem, const GS::UniString& text) { SetTabItemText(listItem, 1, text); }
    GS::UniString GetItemText(short listItem) const { return GetTabItemText(listItem, 1); }
    void SetTabItemIcon(short listItem, short field, const Icon& icon);
    Icon GetTabItemIcon(short listItem, short field) const;
    void SetItemValue(short listItem, GS::IntPtr value);
    GS::IntPtr GetItemValue(short listItem) const;
    void SetItemHeight(short height);
    short GetItemHeight() const;
    short GetItemWidth() const;  // the width of a row: the item's width
    void DisableDraw() {}
    void EnableDraw() {}

    // Selection.
    void SelectItem(short listItem);    // a single-selection list drops the former row
    void DeselectItem(short listItem);  // DG_ALL_ITEMS clears the selection
    short GetSelectedItem() const;      // the first selected row, 0 when none
    short GetSelectedCount() const;
    GS::Array<short> GetSelectedItems() const;
    void ScrollTo(short) {}

    // In-list editors: item `editor` of the same panel sits over `field` of the selected row.
    void SetOnTabItem(short field, const Item& editor);
    void RemoveOnTabItem(short field);
    short GetOnTabItem(short field) const;  // 0 when none

    void Attach(ListBoxObserver& observer) { AttachObserver(observer); }
    void Detach(ListBoxObserver& observer) { DetachObserver(observer); }
};

class SingleSelListBox : public ListBox {
public:
    using ListBox::ListBox;
};

class MultiSelListBox : public ListBox {
public:
    using ListBox::ListBox;
};

}  // namespace DG
