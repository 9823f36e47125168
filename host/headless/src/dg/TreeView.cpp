// Tree views: items numbered from 1 in the order they were made, under the
// invisible root; the selection is kept in tree order.
#include <algorithm>
#include <unordered_set>

#include "DGState.hpp"

namespace DG {
namespace {

TreeNodeState* Node(ItemState* s, Int32 id)
{
    if (s == nullptr || id == DG_TVI_ROOT) return nullptr;
    auto it = s->tree.find(id);
    return it == s->tree.end() ? nullptr : &it->second;
}

const TreeNodeState* Node(const ItemState* s, Int32 id) { return Node(const_cast<ItemState*>(s), id); }

void CollectInTreeOrder(const ItemState& s, Int32 id, std::vector<Int32>& out)
{
    for (Int32 child : s.tree.at(id).children) {
        out.push_back(child);
        CollectInTreeOrder(s, child, out);
    }
}

void SortSelection(ItemState& s)
{
    std::vector<Int32> order;
    CollectInTreeOrder(s, DG_TVI_ROOT, order);
    const std::unordered_set<Int32> selected(s.treeSelection.begin(), s.treeSelection.end());
    std::vector<Int32> sorted;
    for (Int32 id : order)
        if (selected.count(id) != 0) sorted.push_back(id);
    s.treeSelection = sorted;
}

void Erase(ItemState& s, Int32 id)
{
    const std::vector<Int32> children = s.tree.at(id).children;
    for (Int32 child : children) Erase(s, child);
    s.treeSelection.erase(std::remove(s.treeSelection.begin(), s.treeSelection.end(), id), s.treeSelection.end());
    s.tree.erase(id);
}

}  // namespace

Int32 TreeView::GetItemCount() const
{
    const ItemState* s = State();
    return s != nullptr ? Int32(s->tree.size() - 1) : 0;
}

Int32 TreeView::InsertItem(Int32 parent, Int32 after)
{
    ItemState* s = State();
    if (s == nullptr || s->tree.count(parent) == 0) return DG_TVI_NONE;
    const Int32 id = s->nextTreeItem++;
    TreeNodeState node;
    node.parent = parent;
    s->tree[id] = node;
    auto& siblings = s->tree[parent].children;
    auto pos = std::find(siblings.begin(), siblings.end(), after);
    if (after == DG_TVI_TOP)
        siblings.insert(siblings.begin(), id);
    else if (pos != siblings.end())
        siblings.insert(pos + 1, id);
    else
        siblings.push_back(id);
    return id;
}

void TreeView::DeleteItem(Int32 treeItem)
{
    ItemState* s = State();
    if (s == nullptr) return;
    if (treeItem == DG_ALL_ITEMS) {
        s->tree = {{DG_TVI_ROOT, TreeNodeState{}}};
        s->treeSelection.clear();
        return;
    }
    TreeNodeState* node = Node(s, treeItem);
    if (node == nullptr) return;
    auto& siblings = s->tree[node->parent].children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), treeItem), siblings.end());
    Erase(*s, treeItem);
}

void TreeView::SetItemText(Int32 treeItem, const GS::UniString& text)
{
    if (TreeNodeState* n = Node(State(), treeItem)) n->text = text;
}

GS::UniString TreeView::GetItemText(Int32 treeItem) const
{
    const TreeNodeState* n = Node(State(), treeItem);
    return n != nullptr ? n->text : GS::UniString();
}

void TreeView::SetItemIcon(Int32 treeItem, const Icon& icon)
{
    if (TreeNodeState* n = Node(State(), treeItem)) n->icon = icon.GetResourceId();
}

Icon TreeView::GetItemIcon(Int32 treeItem) const
{
    const TreeNodeState* n = Node(State(), treeItem);
    return n != nullptr ? Icon(0, n->icon) : Icon();
}

void TreeView::SetItemValue(Int32 treeItem, GS::IntPtr value)
{
    if (TreeNodeState* n = Node(State(), treeItem)) n->value = value;
}

GS::IntPtr TreeView::GetItemValue(Int32 treeItem) const
{
    const TreeNodeState* n = Node(State(), treeItem);
    return n != nullptr ? n->value : 0;
}

Int32 TreeView::GetParentItem(Int32 treeItem) const
{
    const TreeNodeState* n = Node(State(), treeItem);
    return n != nullptr ? n->parent : DG_TVI_NONE;
}

Int32 TreeView::GetFirstItem(Int32 parent) const
{
    const ItemState* s = State();
    if (s == nullptr || s->tree.count(parent) == 0 || s->tree.at(parent).children.empty()) return DG_TVI_NONE;
    return s->tree.at(parent).children.front();
}

Int32 TreeView::GetNextItem(Int32 treeItem) const
{
    const ItemState* s = State();
    const TreeNodeState* n = Node(s, treeItem);
    if (n == nullptr) return DG_TVI_NONE;
    const auto& siblings = s->tree.at(n->parent).children;
    auto it = std::find(siblings.begin(), siblings.end(), treeItem);
    return it + 1 == siblings.end() ? DG_TVI_NONE : *(it + 1);
}

void TreeView::ExpandItem(Int32 treeItem)
{
    if (TreeNodeState* n = Node(State(), treeItem)) n->expanded = true;
}

void TreeView::CollapseItem(Int32 treeItem)
{
    if (TreeNodeState* n = Node(State(), treeItem)) n->expanded = false;
}

bool TreeView::IsItemExpanded(Int32 treeItem) const
{
    const TreeNodeState* n = Node(State(), treeItem);
    return n != nullptr && n->expanded;
}

void TreeView::SelectItem(Int32 treeItem)
{
    ItemState* s = State();
    if (Node(s, treeItem) == nullptr) return;
    if (!s->multiSelection) s->treeSelection.clear();
    if (std::find(s->treeSelection.begin(), s->treeSelection.end(), treeItem) == s->treeSelection.end())
        s->treeSelection.push_back(treeItem);
    SortSelection(*s);
}

void TreeView::DeselectItem(Int32 treeItem)
{
    ItemState* s = State();
    if (s == nullptr) return;
    if (treeItem == DG_ALL_ITEMS)
        s->treeSelection.clear();
    else
        s->treeSelection.erase(std::remove(s->treeSelection.begin(), s->treeSelection.end(), treeItem), s->treeSelection.end());
}

Int32 TreeView::GetSelectedItem() const
{
    const ItemState* s = State();
    return s != nullptr && !s->treeSelection.empty() ? s->treeSelection.front() : DG_TVI_NONE;
}

Int32 TreeView::GetSelectedCount() const
{
    const ItemState* s = State();
    return s != nullptr ? Int32(s->treeSelection.size()) : 0;
}

GS::Array<Int32> TreeView::GetSelectedItems() const
{
    GS::Array<Int32> items;
    if (const ItemState* s = State())
        for (Int32 id : s->treeSelection) items.Push(id);
    return items;
}

}  // namespace DG
