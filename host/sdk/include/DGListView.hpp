// List views: items (1-based) with a text and an icon, in single or multiple selection.
#pragma once

#include "DGItem.hpp"

namespace DG {

class ListView;

class ListViewSelectionEvent : public ItemEvent<ListView> {
public:
    using ItemEvent<ListView>::ItemEvent;
};

class ListViewDoubleClickEvent : public ItemEvent<ListView> {
public:
    // The constructor hands `source` and `owned` to the base event and keeps the 1-based number of
    // the double-clicked item, which GetListItem returns unchanged.
    ListViewDoubleClickEvent(Item* source, std::unique_ptr<Item> owned, short listItem)
        : ItemEvent<ListView>(source, std::move(owned)), listItem(listItem)
    {
    }
    short GetListItem() const { return listItem; }

private:
    short listItem;
};

// ItemObserver is a virtual base, so one class can derive from this and other item observers and
// still hold a single ItemObserver subobject.
class ListViewObserver : public virtual ItemObserver {
public:
    virtual void ListViewSelectionChanged(const ListViewSelectionEvent& ev);
    virtual void ListViewDoubleClicked(const ListViewDoubleClickEvent& ev);
};

// Item numbers are 1-based.
class ListView : public Item {
public:
    using Item::Item;
    short GetItemCount() const;
    void AppendItem();
    void InsertItem(short listItem);  // before `listItem`; DG_LIST_TOP, DG_LIST_BOTTOM
    void DeleteItem(short listItem);  // DG_ALL_ITEMS empties the view
    void SetItemText(short listItem, const GS::UniString& text);
    GS::UniString GetItemText(short listItem) const;
    void SetItemIcon(short listItem, const Icon& icon);
    Icon GetItemIcon(short listItem) const;
    void SetItemValue(short listItem, GS::IntPtr value);
    GS::IntPtr GetItemValue(short listItem) const;
    void SelectItem(short listItem);
    void DeselectItem(short listItem);  // DG_ALL_ITEMS clears the selection
    // 0 can mean "none" because no item is ever numbered 0.
    short GetSelectedItem() const;      // 0 when none
    short GetSelectedCount() const;
    GS::Array<short> GetSelectedItems() const;
    void DisableDraw() {}
    void EnableDraw() {}
    // Attach accepts only a ListViewObserver and forwards it to Item's AttachObserver, so
    // unrelated observer types cannot be attached through a view.
    void Attach(ListViewObserver& observer) { AttachObserver(observer); }
    void Detach(ListViewObserver& observer) { DetachObserver(observer); }
};

// SingleSelListView and MultiSelListView add no members and inherit ListView's constructors, so
// code written against ListView& accepts either one.
class SingleSelListView : public ListView {
public:
    using ListView::ListView;
};

class MultiSelListView : public ListView {
public:
    using ListView::ListView;
};

}  // namespace DG
