// The scripted user's actions on live panels: each reaches an enabled,
// visible item of a shown panel, changes it as a click or an entry would,
// and sends the item's events to its observers.
#include <cmath>

#include "../HostInternals.hpp"
#include "DGState.hpp"
#include "HeadlessDialogs.hpp"

namespace headless::dialogs {
namespace {

using DG::ItemKind;
using DG::ItemState;
using DG::PanelImpl;

// Holds the panel and item that Reach found. Both stay null until Reach succeeds.
struct Target {
    PanelImpl* panel = nullptr;
    ItemState* item = nullptr;
};

// A list shows the editor attached to one of its tab fields over its selected
// row, whatever the editor's own visibility: the user reaches it there.
bool ShownOnSelectedRow(const PanelImpl& panel, const ItemState& editor)
{
    // Any visible item with a non-empty selection counts when one of its tab-field attachments
    // names this editor's id.
    for (const ItemState& list : panel.items) {
        if (!list.visible || list.selection.empty())
            continue;
        for (const auto& attached : list.onTabItems)
            if (attached.second == editor.id)
                return true;
    }
    return false;
}

// Finds the item the user means, or says why the user cannot reach it.
UserActionResult Reach(short resourceId, short id, bool (*kindFits)(const ItemState&), const char* what, Target& target)
{
    // The name has the form resource/item, such as 32500/4, and is used in every failure message.
    const std::string name = std::to_string(resourceId) + "/" + std::to_string(id);
    DG::Panel* panel = DG::FindLivePanel(resourceId);
    // The checks run in a fixed order: built, shown, exists, right kind, visible, enabled. The
    // first failing check gives the message.
    if (panel == nullptr)
        return UserActionResult::Fail("dialog " + std::to_string(resourceId) + " is not built");
    if (!panel->IsVisible())
        return UserActionResult::Fail("dialog " + std::to_string(resourceId) + " is not shown");
    ItemState* item = panel->Impl().Find(id);
    if (item == nullptr)
        return UserActionResult::Fail("item " + name + " does not exist");
    if (!kindFits(*item))
        return UserActionResult::Fail("item " + name + " is a " + item->kindName + ", not " + what);
    if (!item->visible && !ShownOnSelectedRow(panel->Impl(), *item))
        return UserActionResult::Fail("item " + name + " is hidden");
    if (!item->enabled)
        return UserActionResult::Fail("item " + name + " is disabled");
    // The target is written only on success. An empty result means success.
    target = Target{&panel->Impl(), item};
    return {};
}

bool IsButton(const ItemState& s) { return s.IsButton(); }
bool IsCheck(const ItemState& s) { return s.IsCheckItem(); }
bool IsRadio(const ItemState& s) { return s.IsRadioItem(); }
// Angle edits are excluded here so that they are set only through SetAngle, which takes degrees.
bool IsReal(const ItemState& s) { return s.IsRealEdit() && s.kind != ItemKind::AngleEdit; }
bool IsAngle(const ItemState& s) { return s.kind == ItemKind::AngleEdit; }
bool IsInt(const ItemState& s) { return s.kind == ItemKind::IntEdit; }
bool IsText(const ItemState& s) { return s.IsTextEdit(); }
bool IsPopUp(const ItemState& s) { return s.kind == ItemKind::PopUp; }
bool IsUserControl(const ItemState& s) { return s.kind == ItemKind::UserControl; }
bool IsList(const ItemState& s) { return s.kind == ItemKind::ListBox || s.kind == ItemKind::ListView; }
bool IsTree(const ItemState& s) { return s.kind == ItemKind::TreeView; }
bool IsTabs(const ItemState& s) { return s.IsTabControl(); }

// Delivers one event of item `t` to the observers of `Observer`, as part of
// a user action: the host's notifications follow when it ends.
template <typename Observer, typename Event, typename Source, typename... Extra>
void Send(const Target& t, void (Observer::*handler)(const Event&), Extra... extra)
{
    // When a host exists, a UserAction lives across the observer calls and ends when Send returns.
    std::optional<UserAction> action;
    if (Host::Exists())
        action.emplace(Host::Current());
    auto source = DG::EventSource<Source>(*t.panel, t.item->id);
    // The event is built from the EventSource pair plus any extra arguments, such as the row or
    // the tab.
    Event ev(source.first, std::move(source.second), extra...);
    DG::ForEachObserver<Observer>(*t.panel, *t.item, [&](Observer& o) { (o.*handler)(ev); });
}

// Sets a numeric item as the user's entry does and reports the change.
template <typename Observer, typename Event, typename Source>
UserActionResult Enter(const Target& t, double value, void (Observer::*handler)(const Event&))
{
    const double before = t.item->value;
    // The stored value is compared after SetItemValue, not the requested one. Re-entering the
    // current value, such as checking an already checked item (1.0 == 1.0), sends no event.
    DG::SetItemValue(*t.panel, *t.item, value);
    if (t.item->value != before)
        Send<Observer, Event, Source>(t, handler);
    return {};
}

// A click on a tab: the click, then the change when another tab was selected.
template <typename Observer>
void ChooseTab(const Target& t, short tab, void (Observer::*clicked)(const DG::TabControlClickEvent&),
               void (Observer::*changed)(const DG::TabControlChangeEvent&))
{
    // The click event carries the new tab while the item still holds the old one. The change
    // event, sent after the value is updated, carries the previous tab.
    const short previous = short(t.item->value);
    Send<Observer, DG::TabControlClickEvent, DG::TabControl>(t, clicked, tab);
    t.item->value = tab;
    if (tab != previous)
        Send<Observer, DG::TabControlChangeEvent, DG::TabControl>(t, changed, previous);
}

}  // namespace

UserActionResult Click(short resourceId, short item)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsButton, "a button", t); !r)
        return r;
    // A button click changes no state and always sends the click event.
    Send<DG::ButtonItemObserver, DG::ButtonClickEvent, DG::Button>(t, &DG::ButtonItemObserver::ButtonClicked);
    return {};
}

UserActionResult SetCheck(short resourceId, short item, bool checked)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsCheck, "a check item", t); !r)
        return r;
    // A checked state maps to 1 and an unchecked one to 0.
    return Enter<DG::CheckItemObserver, DG::CheckItemChangeEvent, DG::CheckItem>(t, checked ? 1.0 : 0.0,
                                                                                 &DG::CheckItemObserver::CheckItemChanged);
}

UserActionResult SelectRadio(short resourceId, short item)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsRadio, "a radio item", t); !r)
        return r;
    // A radio item is always set to 1, so selecting one that is already selected sends nothing.
    return Enter<DG::RadioItemObserver, DG::RadioItemChangeEvent, DG::RadioItem>(t, 1.0,
                                                                                 &DG::RadioItemObserver::RadioItemChanged);
}

UserActionResult SetReal(short resourceId, short item, double value)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsReal, "a real or length edit", t); !r)
        return r;
    // Non-finite values are rejected only after Reach, so reachability errors are reported first.
    if (!std::isfinite(value))
        return UserActionResult::Fail("not a number");
    return Enter<DG::RealEditObserver, DG::RealEditChangeEvent, DG::RealEdit>(t, value, &DG::RealEditObserver::RealEditChanged);
}

UserActionResult SetAngle(short resourceId, short item, double degrees)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsAngle, "an angle edit", t); !r)
        return r;
    if (!std::isfinite(degrees))
        return UserActionResult::Fail("not a number");
    // Degrees become radians, with pi taken as acos(-1). For example, 90 becomes about 1.5708.
    return Enter<DG::RealEditObserver, DG::RealEditChangeEvent, DG::RealEdit>(t, degrees * std::acos(-1.0) / 180.0,
                                                                              &DG::RealEditObserver::RealEditChanged);
}

UserActionResult SetInt(short resourceId, short item, Int32 value)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsInt, "an integer edit", t); !r)
        return r;
    return Enter<DG::IntEditObserver, DG::IntEditChangeEvent, DG::IntEdit>(t, value, &DG::IntEditObserver::IntEditChanged);
}

UserActionResult SetText(short resourceId, short item, const GS::UniString& text)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsText, "a text edit", t); !r)
        return r;
    // The fitted text is compared, not the raw text, so an entry that FitText reduces to the
    // current text sends no event.
    const GS::UniString fitted = DG::FitText(*t.item, text);
    if (fitted == t.item->text)
        return {};
    t.item->text = fitted;
    Send<DG::TextEditBaseObserver, DG::TextEditChangeEvent, DG::TextEditBase>(t, &DG::TextEditBaseObserver::TextEditChanged);
    return {};
}

UserActionResult SelectPopUp(short resourceId, short item, short entry)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsPopUp, "a pop-up", t); !r)
        return r;
    // Entries are numbered from 1 and separators cannot be picked. With three entries, entry 4
    // fails.
    if (entry < 1 || entry > short(t.item->entries.size()) || t.item->entries[entry - 1].separator)
        return UserActionResult::Fail("pop-up " + std::to_string(resourceId) + "/" + std::to_string(item) + " has no entry " +
                                      std::to_string(entry));
    return Enter<DG::PopUpObserver, DG::PopUpChangeEvent, DG::PopUp>(t, entry, &DG::PopUpObserver::PopUpChanged);
}

UserActionResult SelectPopUpText(short resourceId, short item, const GS::UniString& text)
{
    // The first entry whose text matches is chosen. SelectPopUp then applies all the reach and
    // entry checks. An unknown item or unmatched text fails with the text quoted.
    if (auto found = FindItem(resourceId, item))
        for (std::size_t i = 0; i < found->entries.size(); ++i)
            if (found->entries[i] == text)
                return SelectPopUp(resourceId, item, short(i + 1));
    return UserActionResult::Fail("pop-up " + std::to_string(resourceId) + "/" + std::to_string(item) + " has no entry \"" +
                                  text.ToUtf8() + "\"");
}

UserActionResult SetUserControl(short resourceId, short item, Int32 value)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsUserControl, "a user control", t); !r)
        return r;
    // Only a value the bound attribute list holds is accepted. Unbound or unchecked types accept
    // any value.
    if (!DG::AttributeExists(DG::BoundUserControlType(resourceId, item), value))
        return UserActionResult::Fail("the picker lists no attribute " + std::to_string(value));
    return Enter<DG::UserControlObserver, DG::UserControlChangeEvent, DG::UserControl>(
        t, value, &DG::UserControlObserver::UserControlChanged);
}

UserActionResult SelectRow(short resourceId, short item, short row, bool add)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsList, "a list", t); !r)
        return r;
    // Rows are numbered from 1.
    if (row < 1 || row > short(t.item->rows.size()))
        return UserActionResult::Fail("list " + std::to_string(resourceId) + "/" + std::to_string(item) + " has no row " +
                                      std::to_string(row));
    const std::vector<short> before = t.item->selection;
    // The selection is kept sorted, so the comparison ignores click order. For example, selection
    // [3] plus row 1 gives [1,3] when adding in multi-selection mode, and [1] otherwise.
    if (!add || !t.item->multiSelection)
        t.item->selection.clear();
    if (std::find(t.item->selection.begin(), t.item->selection.end(), row) == t.item->selection.end())
        t.item->selection.push_back(row);
    std::sort(t.item->selection.begin(), t.item->selection.end());
    const bool changed = t.item->selection != before;
    // A list box gets a click event even when the selection is unchanged. A list view only hears
    // about a change.
    if (t.item->kind == ItemKind::ListBox) {
        Send<DG::ListBoxObserver, DG::ListBoxClickEvent, DG::ListBox>(t, &DG::ListBoxObserver::ListBoxClicked, row);
        if (changed)
            Send<DG::ListBoxObserver, DG::ListBoxSelectionEvent, DG::ListBox>(t, &DG::ListBoxObserver::ListBoxSelectionChanged);
    } else if (changed) {
        Send<DG::ListViewObserver, DG::ListViewSelectionEvent, DG::ListView>(t, &DG::ListViewObserver::ListViewSelectionChanged);
    }
    return {};
}

UserActionResult ClearRowSelection(short resourceId, short item)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsList, "a list", t); !r)
        return r;
    // Clearing an empty selection sends nothing.
    if (t.item->selection.empty())
        return {};
    t.item->selection.clear();
    if (t.item->kind == ItemKind::ListBox)
        Send<DG::ListBoxObserver, DG::ListBoxSelectionEvent, DG::ListBox>(t, &DG::ListBoxObserver::ListBoxSelectionChanged);
    else
        Send<DG::ListViewObserver, DG::ListViewSelectionEvent, DG::ListView>(t, &DG::ListViewObserver::ListViewSelectionChanged);
    return {};
}

UserActionResult DoubleClickRow(short resourceId, short item, short row)
{
    if (auto r = SelectRow(resourceId, item, row); !r)
        return r;
    Target t;
    // SelectRow does not return its target, so the item is reached again. This also re-checks the
    // panel after the selection observers have run.
    if (auto r = Reach(resourceId, item, IsList, "a list", t); !r)
        return r;
    if (t.item->kind == ItemKind::ListBox)
        Send<DG::ListBoxObserver, DG::ListBoxDoubleClickEvent, DG::ListBox>(t, &DG::ListBoxObserver::ListBoxDoubleClicked, row);
    else
        Send<DG::ListViewObserver, DG::ListViewDoubleClickEvent, DG::ListView>(t, &DG::ListViewObserver::ListViewDoubleClicked,
                                                                               row);
    return {};
}

UserActionResult SelectTreeItem(short resourceId, short item, Int32 treeItem, bool add)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsTree, "a tree view", t); !r)
        return r;
    // The root and ids not in the tree are refused.
    if (treeItem == DG_TVI_ROOT || t.item->tree.count(treeItem) == 0)
        return UserActionResult::Fail("tree " + std::to_string(resourceId) + "/" + std::to_string(item) + " has no item " +
                                      std::to_string(treeItem));
    const std::unordered_set<Int32> before = t.item->treeSelection;
    // Going through TreeView keeps the single- and multi-selection rules the same as in the API.
    // The old selection is cleared first unless this adds to a multi-selection.
    DG::TreeView view(*t.panel->self, item);
    if (!add || !t.item->multiSelection)
        view.DeselectItem(DG_ALL_ITEMS);
    view.SelectItem(treeItem);
    if (t.item->treeSelection != before)
        Send<DG::TreeViewObserver, DG::TreeViewSelectionEvent, DG::TreeView>(t, &DG::TreeViewObserver::TreeViewSelectionChanged);
    return {};
}

UserActionResult SelectTab(short resourceId, short item, short tab)
{
    Target t;
    if (auto r = Reach(resourceId, item, IsTabs, "a tab control", t); !r)
        return r;
    // Tabs are numbered from 1, and a disabled tab cannot be chosen.
    if (tab < 1 || tab > short(t.item->entries.size()))
        return UserActionResult::Fail("tab control " + std::to_string(resourceId) + "/" + std::to_string(item) + " has no tab " +
                                      std::to_string(tab));
    if (!t.item->entries[tab - 1].enabled)
        return UserActionResult::Fail("tab " + std::to_string(tab) + " is disabled");
    // A normal tab reports to normal-tab observers. Every other tab-control kind reports to
    // simple-tab observers.
    if (t.item->kind == ItemKind::NormalTab)
        ChooseTab(t, tab, &DG::NormalTabObserver::NormalTabClicked, &DG::NormalTabObserver::NormalTabChanged);
    else
        ChooseTab(t, tab, &DG::SimpleTabObserver::SimpleTabClicked, &DG::SimpleTabObserver::SimpleTabChanged);
    return {};
}

UserActionResult Close(short resourceId)
{
    DG::Panel* panel = DG::FindLivePanel(resourceId);
    if (panel == nullptr)
        return UserActionResult::Fail("dialog " + std::to_string(resourceId) + " is not built");
    // Tab pages are refused before the visibility check, and the cast below relies on every other
    // live panel being a Dialog.
    if (panel->Impl().kind == DG::PanelKind::TabPage)
        return UserActionResult::Fail("a tab page has no close box");
    if (!panel->IsVisible())
        return UserActionResult::Fail("dialog " + std::to_string(resourceId) + " is not shown");
    // As in Send, a UserAction lives while the close request is delivered.
    std::optional<UserAction> action;
    if (Host::Exists())
        action.emplace(Host::Current());
    static_cast<DG::Dialog*>(panel)->SendCloseRequest();
    return {};
}

}  // namespace headless::dialogs
