// The UI file: every built palette, dialog and tab page as the user sees it,
// with each item's kind, rectangle, text or value, state, entries and rows.
#include "HeadlessDialogs.hpp"
#include "JsonOut.hpp"
#include "Session.hpp"

namespace driver {
namespace {

// A substring test, not an equality test: "textedit" and "multilineedit" both contain "edit", and
// a kind holding two parts, such as "checklist", matches both.
bool KindHas(const std::string& kind, const char* part) { return kind.find(part) != std::string::npos; }

// These kinds have their value written out: any kind containing "edit" or "tab", and exactly
// "popup" or "usercontrol". ItemJson then leaves out the text edits.
bool IsValueKind(const std::string& kind)
{
    return KindHas(kind, "edit") || kind == "popup" || KindHas(kind, "tab") || kind == "usercontrol";
}

JsonOut Texts(const std::vector<GS::UniString>& texts)
{
    JsonOut out = JsonOut::Array();
    for (const GS::UniString& text : texts)
        out.Push(text.ToUtf8());
    return out;
}

// resourceId is used only to look up the nodes of a tree item, because those nodes are fetched by
// panel and item rather than held in the item.
JsonOut ItemJson(short resourceId, const headless::DialogItem& item)
{
    JsonOut out = JsonOut::Object();
    out.Set("id", item.id).Set("kind", item.kind);
    out.Set("rect", JsonOut::Array().Push(item.rect.left).Push(item.rect.top).Push(item.rect.width).Push(item.rect.height));
    const bool textEdit = item.kind == "textedit" || item.kind == "multilineedit";
    // Text edits always get "text", even when empty, so a cleared field shows as ""; other kinds
    // get "text" only when they have some.
    if (!item.text.IsEmpty() || textEdit)
        out.Set("text", item.text.ToUtf8());
    // A text edit shows its content as text, not value; another edit kind, such as "numedit",
    // still gets a value.
    if (IsValueKind(item.kind) && !textEdit)
        out.Set("value", item.value);
    out.Set("enabled", item.enabled).Set("visible", item.visible);
    // "checked" is derived from the value: any non-zero value, such as 1.0 or -1.0, gives true.
    if (KindHas(item.kind, "check") || KindHas(item.kind, "radio"))
        out.Set("checked", item.value != 0.0);
    if (!item.entries.empty())
        out.Set("entries", Texts(item.entries));
    if (!item.header.empty())
        out.Set("header", Texts(item.header));
    // Every list kind gets "rows" and "selection", even when they are empty, so a list with no
    // rows reads as [].
    if (KindHas(item.kind, "list")) {
        JsonOut rows = JsonOut::Array();
        for (const std::vector<GS::UniString>& row : item.rows)
            rows.Push(Texts(row));
        out.Set("rows", std::move(rows));
        JsonOut selection = JsonOut::Array();
        for (short row : item.selection)
            selection.Push(row);
        out.Set("selection", std::move(selection));
    }
    if (KindHas(item.kind, "tree")) {
        JsonOut nodes = JsonOut::Array();
        for (const headless::DialogTreeItem& node : headless::dialogs::TreeItems(resourceId, item.id)) {
            JsonOut n = JsonOut::Object();
            n.Set("id", node.id).Set("depth", node.depth).Set("text", node.text.ToUtf8());
            // icon and selected are written only when they are non-zero or true.
            if (node.icon != 0)
                n.Set("icon", node.icon);
            if (node.selected)
                n.Set("selected", true);
            nodes.Push(std::move(n));
        }
        out.Set("nodes", std::move(nodes));
    }
    return out;
}

}  // namespace

std::string Session::UiJson() const
{
    JsonOut panels = JsonOut::Array();
    // Panels come out in BuiltPanels order. A panel that FindPanel no longer finds is skipped, as
    // is an item id that FindItem does not find.
    for (short resourceId : headless::dialogs::BuiltPanels()) {
        const std::optional<headless::DialogPanel> panel = headless::dialogs::FindPanel(resourceId);
        if (!panel)
            continue;
        JsonOut out = JsonOut::Object();
        out.Set("resource", panel->resourceId).Set("kind", panel->kind).Set("class", panel->className);
        out.Set("title", panel->title.ToUtf8());
        out.Set("size", JsonOut::Array().Push(panel->width).Push(panel->height));
        out.Set("visible", panel->visible);
        JsonOut items = JsonOut::Array();
        for (short id : panel->items)
            if (const std::optional<headless::DialogItem> item = headless::dialogs::FindItem(resourceId, id))
                items.Push(ItemJson(resourceId, *item));
        out.Set("items", std::move(items));
        panels.Push(std::move(out));
    }
    return JsonOut::Object().Set("panels", std::move(panels)).Write();
}

void Session::KeepUi(const std::string& fileName)
{
    // The UI is captured at this call. A later call with the same fileName replaces the text in
    // place, keeping its first position; new names are appended in call order.
    std::string text = UiJson();
    for (auto& kept : keptUis)
        if (kept.first == fileName) {
            kept.second = std::move(text);
            return;
        }
    keptUis.emplace_back(fileName, std::move(text));
}

}  // namespace driver
