// Tree views: items numbered from 1 in the order they were made, under the
// invisible root. Selecting and adding an item costs the same in a tree of
// any size; the selection is put in tree order when it is asked for.
#include <algorithm>

#include "DGState.hpp"

namespace DG {
namespace {

// Returns null for a missing panel state, for the invisible root and for an id that is not in the
// tree. The item setters therefore never touch the root or a deleted item.
TreeNodeState* Node(ItemState* s, Int32 id)
{
    if (s == nullptr || id == DG_TVI_ROOT)
        return nullptr;
    auto it = s->tree.find(id);
    return it == s->tree.end() ? nullptr : &it->second;
}

// The const overload reuses the mutable lookup and never writes through it.
const TreeNodeState* Node(const ItemState* s, Int32 id) { return Node(const_cast<ItemState*>(s), id); }

// Children before their later siblings, depth first, without recursion.
template <typename Visit>
void WalkInTreeOrder(const ItemState& s, Visit visit)
{
    // Each stack entry is a child list and the index of its next child, starting with the root's
    // children. Each visited item pushes its own children, so for root children [2,5] where 2 has
    // child [3] the order is 2, 3, 5.
    std::vector<std::pair<const std::vector<Int32>*, std::size_t>> stack{{&s.tree.at(DG_TVI_ROOT).children, 0}};
    while (!stack.empty()) {
        auto& [children, next] = stack.back();
        if (next == children->size()) {
            stack.pop_back();
            continue;
        }
        const Int32 id = (*children)[next++];
        // A visitor returning false ends the walk at once, so a caller can stop as soon as it has
        // what it needs.
        if (!visit(id))
            return;
        const std::vector<Int32>& grandChildren = s.tree.at(id).children;
        if (!grandChildren.empty())
            stack.emplace_back(&grandChildren, 0);
    }
}

// Removes the item and all its descendants without recursion, and drops each from the selection.
// The id must exist. Unlinking it from its parent's child list is left to the caller.
void Erase(ItemState& s, Int32 id)
{
    std::vector<Int32> pending{id};
    while (!pending.empty()) {
        const Int32 next = pending.back();
        pending.pop_back();
        auto it = s.tree.find(next);
        pending.insert(pending.end(), it->second.children.begin(), it->second.children.end());
        s.treeSelection.erase(next);
        s.tree.erase(it);
    }
}

}  // namespace

// Walks in tree order only until `wanted` selected items are found, so the cost stops at the
// position of the last one needed. A limit of 0 or an empty selection returns at once without
// walking.
std::vector<Int32> TreeSelectionInOrder(const ItemState& s, std::size_t limit)
{
    std::vector<Int32> selected;
    const std::size_t wanted = std::min(limit, s.treeSelection.size());
    if (wanted == 0)
        return selected;
    selected.reserve(wanted);
    WalkInTreeOrder(s, [&](Int32 id) {
        if (s.treeSelection.count(id) != 0)
            selected.push_back(id);
        return selected.size() < wanted;
    });
    return selected;
}

Int32 TreeView::GetItemCount() const
{
    const ItemState* s = State();
    // One is subtracted for the root's own entry in the map.
    return s != nullptr ? Int32(s->tree.size() - 1) : 0;
}

Int32 TreeView::InsertItem(Int32 parent, Int32 after)
{
    ItemState* s = State();
    if (s == nullptr || s->tree.count(parent) == 0)
        return DG_TVI_NONE;
    // Ids come from a counter that deletion never lowers, so a deleted item's id is never handed
    // out again.
    const Int32 id = s->nextTreeItem++;
    TreeNodeState node;
    node.parent = parent;
    s->tree[id] = node;
    // The sibling list is taken after the new node is inserted, so that insertion cannot
    // invalidate the reference.
    auto& siblings = s->tree[parent].children;
    if (after == DG_TVI_TOP) {
        siblings.insert(siblings.begin(), id);
    } else if (after == DG_TVI_BOTTOM) {
        siblings.push_back(id);
    } else {
        // A new item goes after the named sibling, or last when `after` is not a sibling. For
        // example, siblings [4,7] with after 4 become [4,new,7].
        auto pos = std::find(siblings.begin(), siblings.end(), after);
        siblings.insert(pos != siblings.end() ? pos + 1 : siblings.end(), id);
    }
    return id;
}

void TreeView::DeleteItem(Int32 treeItem)
{
    ItemState* s = State();
    if (s == nullptr)
        return;
    if (treeItem == DG_ALL_ITEMS) {
        // Clearing everything leaves only the root. nextTreeItem is kept, so later ids keep
        // rising.
        s->tree = {{DG_TVI_ROOT, TreeNodeState{}}};
        s->treeSelection.clear();
        return;
    }
    TreeNodeState* node = Node(s, treeItem);
    if (node == nullptr)
        return;
    // The item is unlinked from its parent before its subtree is erased, because Erase only
    // removes map entries.
    auto& siblings = s->tree[node->parent].children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), treeItem), siblings.end());
    Erase(*s, treeItem);
}

void TreeView::SetItemText(Int32 treeItem, const GS::UniString& text)
{
    if (TreeNodeState* n = Node(State(), treeItem))
        n->text = text;
}

GS::UniString TreeView::GetItemText(Int32 treeItem) const
{
    const TreeNodeState* n = Node(State(), treeItem);
    return n != nullptr ? n->text : GS::UniString();
}

void TreeView::SetItemIcon(Int32 treeItem, const Icon& icon)
{
    if (TreeNodeState* n = Node(State(), treeItem))
        n->icon = icon.GetResourceId();
}

Icon TreeView::GetItemIcon(Int32 treeItem) const
{
    const TreeNodeState* n = Node(State(), treeItem);
    // The icon is rebuilt from the stored resource id. An unknown item gives a default Icon.
    return n != nullptr ? Icon(0, n->icon) : Icon();
}

void TreeView::SetItemValue(Int32 treeItem, GS::IntPtr value)
{
    if (TreeNodeState* n = Node(State(), treeItem))
        n->value = value;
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
    // The parent may be the root. An unknown parent or a childless one gives DG_TVI_NONE.
    if (s == nullptr || s->tree.count(parent) == 0 || s->tree.at(parent).children.empty())
        return DG_TVI_NONE;
    return s->tree.at(parent).children.front();
}

Int32 TreeView::GetNextItem(Int32 treeItem) const
{
    const ItemState* s = State();
    const TreeNodeState* n = Node(s, treeItem);
    if (n == nullptr)
        return DG_TVI_NONE;
    const auto& siblings = s->tree.at(n->parent).children;
    // The item is in its parent's child list because InsertItem put it there, so find succeeds.
    auto it = std::find(siblings.begin(), siblings.end(), treeItem);
    return it + 1 == siblings.end() ? DG_TVI_NONE : *(it + 1);
}

void TreeView::ExpandItem(Int32 treeItem)
{
    if (TreeNodeState* n = Node(State(), treeItem))
        n->expanded = true;
}

void TreeView::CollapseItem(Int32 treeItem)
{
    if (TreeNodeState* n = Node(State(), treeItem))
        n->expanded = false;
}

bool TreeView::IsItemExpanded(Int32 treeItem) const
{
    const TreeNodeState* n = Node(State(), treeItem);
    return n != nullptr && n->expanded;
}

void TreeView::SelectItem(Int32 treeItem)
{
    ItemState* s = State();
    if (Node(s, treeItem) == nullptr)
        return;
    // In single-selection mode a new selection replaces the old one; otherwise it is added. The
    // root and unknown ids are ignored.
    if (!s->multiSelection)
        s->treeSelection.clear();
    s->treeSelection.insert(treeItem);
}

void TreeView::DeselectItem(Int32 treeItem)
{
    ItemState* s = State();
    if (s == nullptr)
        return;
    if (treeItem == DG_ALL_ITEMS)
        s->treeSelection.clear();
    else
        s->treeSelection.erase(treeItem);
}

Int32 TreeView::GetSelectedItem() const
{
    const ItemState* s = State();
    if (s == nullptr || s->treeSelection.empty())
        return DG_TVI_NONE;
    // The result is the first selected item in tree order, not the one selected first.
    return TreeSelectionInOrder(*s, 1).front();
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
        for (Int32 id : TreeSelectionInOrder(*s))
            items.Push(id);
    return items;
}

}  // namespace DG
