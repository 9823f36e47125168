// The dialog manager's own state: the layouts read from the add-on's
// resources, the state of each live panel and of its items, and the internal
// operations the DG files share.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "DGModule.hpp"
#include "HeadlessHost.hpp"

namespace DG {

enum class ItemKind {
    Button,
    IconButton,
    CheckBox,
    PushCheck,
    IconPushCheck,
    RadioButton,
    PushRadio,
    IconPushRadio,
    PopUp,
    RealEdit,
    LengthEdit,
    AngleEdit,
    MMEdit,
    IntEdit,
    TextEdit,
    MultiLineEdit,
    StaticText,
    GroupBox,
    Separator,
    Icon,
    ListBox,
    ListView,
    TreeView,
    NormalTab,
    SimpleTab,
    UserControl,
    UserItem,
};

// One entry of a pop-up, one tab of a tab control, one item of a list view.
struct EntryState {
    GS::UniString text;
    short icon = 0;
    bool separator = false;
    bool enabled = true;
    GS::IntPtr value = 0;
};

struct TabFieldState {
    short begin = 0, end = 0;
    short justification = 0, truncation = 0;
    bool separator = false, enabled = true;
};

struct HeaderItemState {
    GS::UniString text;
    short size = 0;
};

struct ListRowState {
    std::map<short, GS::UniString> texts;  // by tab field
    std::map<short, short> icons;
    GS::IntPtr value = 0;
};

struct TreeNodeState {
    Int32 parent = DG_TVI_ROOT;
    std::vector<Int32> children;
    GS::UniString text;
    short icon = 0;
    GS::IntPtr value = 0;
    bool expanded = false;
};

struct ItemState {
    short id = 0;
    ItemKind kind = ItemKind::StaticText;
    std::string kindName;  // as the layout names it
    Rect rect;
    GS::UniString text;
    bool enabled = true, visible = true;
    short icon = 0;
    // The value: a check item's state (0/1), a radio item's selection, the
    // selected pop-up entry or tab (0 none), an edit's or user control's value.
    double value = 0.0;
    double minValue = -std::numeric_limits<double>::infinity();
    double maxValue = std::numeric_limits<double>::infinity();
    short group = 0;                  // radio items
    Int32 maxLength = 0;              // text edits; 0 = no limit
    bool multiSelection = false;      // lists and trees
    std::vector<EntryState> entries;  // pop-up entries, tabs
    // List boxes and list views.
    std::vector<TabFieldState> tabFields;
    std::vector<HeaderItemState> header;
    bool headerSynchron = true;
    short rowHeight = 0;
    std::vector<ListRowState> rows;     // list-box rows, list-view items (field 1)
    std::vector<short> selection;       // selected rows (list box, list view), ascending
    std::map<short, short> onTabItems;  // tab field -> editor item
    // Trees: node 0 is the root. The selected nodes as a set: a tree lists
    // them in tree order when asked (TreeSelectionInOrder).
    std::unordered_map<Int32, TreeNodeState> tree{{DG_TVI_ROOT, TreeNodeState{}}};
    Int32 nextTreeItem = 1;
    std::unordered_set<Int32> treeSelection;
    std::vector<ItemObserver*> observers;

    bool IsCheckItem() const
    {
        return kind == ItemKind::CheckBox || kind == ItemKind::PushCheck || kind == ItemKind::IconPushCheck;
    }
    bool IsRadioItem() const
    {
        return kind == ItemKind::RadioButton || kind == ItemKind::PushRadio || kind == ItemKind::IconPushRadio;
    }
    bool IsButton() const { return kind == ItemKind::Button || kind == ItemKind::IconButton; }
    bool IsRealEdit() const
    {
        return kind == ItemKind::RealEdit || kind == ItemKind::LengthEdit || kind == ItemKind::AngleEdit ||
               kind == ItemKind::MMEdit;
    }
    bool IsTextEdit() const { return kind == ItemKind::TextEdit || kind == ItemKind::MultiLineEdit; }
    bool IsTabControl() const { return kind == ItemKind::NormalTab || kind == ItemKind::SimpleTab; }
    bool HasLimits() const { return IsRealEdit() || kind == ItemKind::IntEdit || kind == ItemKind::UserControl; }
};

// A layout resource: a panel with its items, or an alert.
struct Layout {
    short resourceId = 0;
    std::string kind;  // "palette", "dialog", "tabpage", "alert"
    std::string className;
    GS::UniString title;
    short width = 0, height = 0;
    std::vector<ItemState> items;  // ascending ids
    // Alerts.
    GS::UniString largeText, smallText;
    std::vector<GS::UniString> buttons;
};

// The selected nodes of a tree, in tree order (parents before their
// children, siblings in their order); at most `limit` of them.
std::vector<Int32> TreeSelectionInOrder(const ItemState& tree, std::size_t limit = std::numeric_limits<std::size_t>::max());

// The layout of a resource id, from the current host's resource folder; null when there is none.
const Layout* FindLayout(short resourceId);
// The resource id whose layout names `className`; 0 when none does.
short FindLayoutOfClass(const std::string& className);

struct PanelImpl {
    Panel* self = nullptr;
    PanelKind kind = PanelKind::ModalDialog;
    short resourceId = 0;
    bool valid = false;
    std::string className;
    GS::UniString title;
    short width = 0, height = 0;
    bool visible = false;
    bool eventProcessing = false;
    std::vector<ItemState> items;
    std::map<short, std::vector<Item*>> handles;  // the item objects of each item, oldest first
    std::vector<PanelObserver*> panelObservers;
    std::vector<CompoundItemObserver*> compoundObservers;
    // Modal dialogs.
    bool running = false;
    bool closePosted = false;
    DialogResponse response = Cancel;

    ItemState* Find(short id);
    const ItemState* Find(short id) const;
};

// Live panels, in the order they were built.
void RegisterLivePanel(Panel* panel);
void UnregisterLivePanel(Panel* panel);
Panel* FindLivePanel(short resourceId);  // the latest one built
const std::vector<Panel*>& LivePanels();

// The state of item `id` of the latest live panel of `resourceId`.
ItemState* FindLiveItem(short resourceId, short id);
// The host's note that the add-on addressed (by `what`) an item that the
// panel's layout does not have.
void NoteMissingItem(const PanelImpl& panel, short id, const std::string& what);

// Setting an item's value from code: clamped into its limits and, for radio
// items, the others of the group deselected. Calls no observer.
void SetItemValue(PanelImpl& panel, ItemState& item, double value);

// Event delivery to the observers attached to the item and to the panel's
// compound observers that implement `Observer`; each observer once.
template <typename Observer>
void ForEachObserver(PanelImpl& panel, ItemState& item, const std::function<void(Observer&)>& call)
{
    std::vector<Observer*> seen;
    auto deliver = [&](Observer* observer) {
        if (observer == nullptr)
            return;
        for (Observer* s : seen)
            if (s == observer)
                return;
        seen.push_back(observer);
        call(*observer);
    };
    const std::vector<ItemObserver*> attached = item.observers;
    for (ItemObserver* o : attached)
        deliver(dynamic_cast<Observer*>(o));
    const std::vector<CompoundItemObserver*> compounds = panel.compoundObservers;
    for (CompoundItemObserver* c : compounds)
        deliver(dynamic_cast<Observer*>(c));
}

// The item object an event shows as its source: the panel's own handle, else
// a temporary one that the event owns.
template <typename T>
std::pair<Item*, std::unique_ptr<Item>> EventSource(PanelImpl& panel, short id)
{
    auto it = panel.handles.find(id);
    if (it != panel.handles.end() && !it->second.empty())
        return {it->second.front(), nullptr};
    auto owned = std::make_unique<T>(*panel.self, id);
    Item* raw = owned.get();
    return {raw, std::move(owned)};
}

// A text as the item keeps it: cut to its maximum length.
GS::UniString FitText(const ItemState& item, const GS::UniString& text);

// The attribute list that user control `item` of dialog `dialogId` was
// bound to with 'SUCC' (the latest binding); 0 when it is unbound.
Int32 BoundUserControlType(short dialogId, short item);
// True when a picker bound to `boundType` lists attribute `index`; an
// unbound picker takes any value.
bool AttributeExists(Int32 boundType, Int32 index);

// Scripted answers: the first responder queued for `resourceId` (0: alerts),
// taken out of the queue; the answer of the next alert (its first button when
// nothing is queued).
std::optional<headless::DialogAnswer> TakeScriptedAnswer(Int32 resourceId);
Int32 TakeAlertAnswer();

}  // namespace DG
