// What the user sees of the live panels, for the driver and the tests.
#include <algorithm>

#include "DGState.hpp"
#include "HeadlessDialogs.hpp"

namespace headless::dialogs {
namespace {

// Only palettes and tab pages have their own names. Every other panel kind, modal or not, reports
// "dialog".
std::string KindName(DG::PanelKind kind)
{
    switch (kind) {
        case DG::PanelKind::Palette: return "palette";
        case DG::PanelKind::TabPage: return "tabpage";
        default: return "dialog";
    }
}

// Depth-first, each node right after its parent and before its next sibling. The root's children
// have depth 0. `tree.at` throws if a listed child has no node.
void CollectTree(const DG::ItemState& s, Int32 id, int depth, std::vector<DialogTreeItem>& out)
{
    for (Int32 child : s.tree.at(id).children) {
        const DG::TreeNodeState& node = s.tree.at(child);
        DialogTreeItem item;
        item.id = child;
        item.parent = id;
        item.depth = depth;
        item.text = node.text;
        item.icon = node.icon;
        // Selection is read from the tree's selection set, node by node.
        item.selected = s.treeSelection.count(child) != 0;
        out.push_back(item);
        CollectTree(s, child, depth + 1, out);
    }
}

}  // namespace

// Built means at least one live panel of this resource exists, in any state.
bool IsBuilt(short resourceId) { return DG::FindLivePanel(resourceId) != nullptr; }

// Panels built more than once for the same resource appear once each, in the order of their first
// instance.
std::vector<short> BuiltPanels()
{
    std::vector<short> ids;
    for (const DG::Panel* panel : DG::LivePanels()) {
        const short id = panel->Impl().resourceId;
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

std::optional<DialogPanel> FindPanel(short resourceId)
{
    // When several panels of the resource are live, the latest one built is described.
    DG::Panel* panel = DG::FindLivePanel(resourceId);
    if (panel == nullptr)
        return std::nullopt;
    const DG::PanelImpl& s = panel->Impl();
    DialogPanel view;
    view.resourceId = resourceId;
    view.kind = KindName(s.kind);
    view.className = s.className;
    view.title = s.title;
    // Visibility comes from the panel object rather than the stored flag.
    view.visible = panel->IsVisible();
    view.width = s.width;
    view.height = s.height;
    // Only palettes carry a guid; other panel kinds leave it at its default.
    if (auto* palette = dynamic_cast<DG::Palette*>(panel))
        view.guid = palette->GetPaletteGuid();
    for (const DG::ItemState& item : s.items)
        view.items.push_back(item.id);
    return view;
}

std::optional<DialogItem> FindItem(short resourceId, short item)
{
    const DG::ItemState* s = DG::FindLiveItem(resourceId, item);
    if (s == nullptr)
        return std::nullopt;
    DialogItem view;
    view.id = s->id;
    view.kind = s->kindName;
    view.rect = s->rect;
    view.text = s->text;
    view.enabled = s->enabled;
    view.visible = s->visible;
    view.value = s->value;
    view.minValue = s->minValue;
    view.maxValue = s->maxValue;
    view.icon = s->icon;
    // 0 when the user control was never bound with 'SUCC'.
    view.boundType = DG::BoundUserControlType(resourceId, item);
    for (const DG::EntryState& e : s->entries) {
        view.entries.push_back(e.text);
        view.entriesEnabled.push_back(e.enabled);
    }
    // Each row is padded to the number of tab fields, at least 1, and texts for fields outside
    // that range are dropped. With 3 tab fields, a row holding only field 2 becomes {"", text,
    // ""}.
    const short fields = std::max<short>(1, short(s->tabFields.size()));
    for (const DG::ListRowState& row : s->rows) {
        std::vector<GS::UniString> texts(static_cast<std::size_t>(fields));
        for (const auto& [field, text] : row.texts)
            if (field >= 1 && field <= fields)
                texts[std::size_t(field - 1)] = text;
        view.rows.push_back(texts);
    }
    for (const DG::HeaderItemState& h : s->header)
        view.header.push_back(h.text);
    for (const DG::TabFieldState& f : s->tabFields)
        view.tabFields.emplace_back(f.begin, f.end);
    view.selection = s->selection;
    view.onTabItems = s->onTabItems;
    return view;
}

std::vector<DialogTreeItem> TreeItems(short resourceId, short item)
{
    std::vector<DialogTreeItem> items;
    const DG::ItemState* s = DG::FindLiveItem(resourceId, item);
    // Items of any other kind, or unbuilt dialogs, give an empty list.
    if (s != nullptr && s->kind == DG::ItemKind::TreeView)
        CollectTree(*s, DG_TVI_ROOT, 0, items);
    return items;
}

short ResourceIdOfClass(const std::string& className) { return DG::FindLayoutOfClass(className); }

// The latest live palette of the resource is matched by guid against the host's palette
// registrations. The first match in the host's order gives the reference id.
std::optional<Int32> PaletteReferenceId(short resourceId)
{
    auto* palette = dynamic_cast<DG::Palette*>(DG::FindLivePanel(resourceId));
    if (palette == nullptr || !Host::Exists())
        return std::nullopt;
    const API_Guid guid = GSGuid2APIGuid(palette->GetPaletteGuid());
    for (const auto& [refId, registration] : Host::Current().Palettes())
        if (registration.guid == guid)
            return refId;
    return std::nullopt;
}

}  // namespace headless::dialogs
