// Tree views: items with a text and an icon under the invisible root
// DG_TVI_ROOT; item numbers are positive and stay valid until deleted.
#pragma once

#include "DGItem.hpp"

namespace DG {

class TreeView;

class TreeViewSelectionEvent : public ItemEvent<TreeView> {
public:
    using ItemEvent<TreeView>::ItemEvent;
};

class TreeViewDoubleClickEvent : public ItemEvent<TreeView> {
public:
    TreeViewDoubleClickEvent(Item* source, std::unique_ptr<Item> owned, Int32 treeItem)
        : ItemEvent<TreeView>(source, std::move(owned)), treeItem(treeItem)
    {
    }
    Int32 GetTreeItem() const { return treeItem; }

private:
    Int32 treeItem;
};

class TreeViewObserver : public virtual ItemObserver {
public:
    virtual void TreeViewSelectionChanged(const TreeViewSelectionEvent& ev);
    virtual void TreeViewDoubleClicked(const TreeViewDoubleClickEvent& ev);
};

class TreeView : public Item {
public:
    using Item::Item;
    Int32 GetItemCount() const;  // every item of the tree
    // A new item under `parent`, after `after` (DG_TVI_TOP, DG_TVI_BOTTOM or a child); its number.
    Int32 InsertItem(Int32 parent, Int32 after);
    Int32 AppendItem(Int32 parent) { return InsertItem(parent, DG_TVI_BOTTOM); }
    void DeleteItem(Int32 treeItem);  // with its children; DG_ALL_ITEMS empties the tree
    void SetItemText(Int32 treeItem, const GS::UniString& text);
    GS::UniString GetItemText(Int32 treeItem) const;
    void SetItemIcon(Int32 treeItem, const Icon& icon);
    Icon GetItemIcon(Int32 treeItem) const;
    void SetItemValue(Int32 treeItem, GS::IntPtr value);
    GS::IntPtr GetItemValue(Int32 treeItem) const;
    Int32 GetParentItem(Int32 treeItem) const;
    Int32 GetFirstItem(Int32 parent) const;   // DG_TVI_NONE when it has no child
    Int32 GetNextItem(Int32 treeItem) const;  // the next sibling, DG_TVI_NONE after the last
    void ExpandItem(Int32 treeItem);
    void CollapseItem(Int32 treeItem);
    bool IsItemExpanded(Int32 treeItem) const;
    void SelectItem(Int32 treeItem);    // a single-selection tree drops the former item
    void DeselectItem(Int32 treeItem);  // DG_ALL_ITEMS clears the selection
    Int32 GetSelectedItem() const;      // the first selected in tree order, DG_TVI_NONE when none
    Int32 GetSelectedCount() const;
    GS::Array<Int32> GetSelectedItems() const;  // in tree order
    void DisableDraw() {}
    void EnableDraw() {}
    void Attach(TreeViewObserver& observer) { AttachObserver(observer); }
    void Detach(TreeViewObserver& observer) { DetachObserver(observer); }
};

class SingleSelTreeView : public TreeView {
public:
    using TreeView::TreeView;
};

class MultiSelTreeView : public TreeView {
public:
    using TreeView::TreeView;
};

}  // namespace DG
