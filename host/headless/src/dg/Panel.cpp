// Panels: the state every palette, modal dialog and tab page shares, built
// from its layout; palettes and tab pages.
#include <algorithm>

#include "DGState.hpp"

namespace DG {

PanelObserver::~PanelObserver() = default;
// Panel events are ignored by default, like item events.
void PanelObserver::PanelOpened(const PanelOpenEvent&) {}
// Leaves the accept flag untouched, so a close request stays accepted unless some observer clears
// it.
void PanelObserver::PanelCloseRequested(const PanelCloseRequestEvent&, bool*) {}
void PanelObserver::PanelClosed(const PanelCloseEvent&) {}

// Builds the panel from the layout with the same resource id. Without a layout, the panel is
// invalid and has no items, yet it is still registered as live. The items are copied, so changing
// them affects neither the cached layout nor other panels with the same id.
Panel::Panel(PanelKind kind, GSResModule, short resourceId) : impl(std::make_unique<PanelImpl>())
{
    impl->self = this;
    impl->kind = kind;
    impl->resourceId = resourceId;
    if (const Layout* layout = FindLayout(resourceId)) {
        impl->valid = true;
        impl->className = layout->className;
        impl->title = layout->title;
        impl->width = layout->width;
        impl->height = layout->height;
        impl->items = layout->items;
    }
    RegisterLivePanel(this);
}

Panel::~Panel() { UnregisterLivePanel(this); }

short Panel::GetResourceId() const { return impl->resourceId; }
bool Panel::IsValid() const { return impl->valid; }
void Panel::SetTitle(const GS::UniString& title) { impl->title = title; }
GS::UniString Panel::GetTitle() const { return impl->title; }
bool Panel::IsVisible() const { return impl->visible; }
short Panel::GetItemCount() const { return short(impl->items.size()); }

void Panel::EnableItems()
{
    for (ItemState& item : impl->items)
        item.enabled = true;
}

void Panel::DisableItems()
{
    for (ItemState& item : impl->items)
        item.enabled = false;
}

// Only the size is stored. The fix point and the flag have no effect.
void Panel::SetClientWidth(short width, FixPoint, bool) { impl->width = width; }
void Panel::SetClientHeight(short height, FixPoint, bool) { impl->height = height; }

void Panel::SetClientSize(short width, short height, FixPoint, bool)
{
    impl->width = width;
    impl->height = height;
}

short Panel::GetClientWidth() const { return impl->width; }
short Panel::GetClientHeight() const { return impl->height; }

void Panel::Attach(PanelObserver& observer)
{
    auto& list = impl->panelObservers;
    // Attaching the same observer twice keeps a single entry.
    if (std::find(list.begin(), list.end(), &observer) == list.end())
        list.push_back(&observer);
}

void Panel::Detach(PanelObserver& observer)
{
    auto& list = impl->panelObservers;
    list.erase(std::remove(list.begin(), list.end(), &observer), list.end());
}

void Panel::BeginEventProcessing() { impl->eventProcessing = true; }
void Panel::EndEventProcessing() { impl->eventProcessing = false; }

void Dialog::Show(Int32)
{
    PanelImpl& state = Impl();
    // Showing an already visible dialog does nothing, so PanelOpened fires once per show.
    if (state.visible)
        return;
    state.visible = true;
    PanelOpenEvent ev(this);
    // Loops over a copy so that an observer can attach or detach during the event without breaking
    // the iteration.
    const auto observers = state.panelObservers;
    for (PanelObserver* o : observers)
        o->PanelOpened(ev);
}

void Dialog::Hide() { Impl().visible = false; }

void Dialog::SendCloseRequest()
{
    // The request starts accepted, and any observer can refuse it through the pointer. When
    // accepted, a modal dialog posts a Cancel close and any other dialog hides.
    bool accepted = true;
    PanelCloseRequestEvent ev(this);
    const auto observers = Impl().panelObservers;
    for (PanelObserver* o : observers)
        o->PanelCloseRequested(ev, &accepted);
    if (!accepted)
        return;
    if (Impl().kind == PanelKind::ModalDialog)
        static_cast<ModalDialog*>(this)->PostCloseRequest(Cancel);
    else
        Hide();
}

Palette::Palette(GSResModule module, short resourceId, GSResModule, const GS::Guid& guid)
    : Dialog(PanelKind::Palette, module, resourceId), guid(guid)
{
}

TabPage::TabPage(const TabControl& tabControl, short tabIndex, GSResModule module, short resourceId, GSResModule)
    : Panel(PanelKind::TabPage, module, resourceId),
      owner(tabControl.GetPanel()),
      tabControlId(tabControl.GetId()),
      tabIndex(tabIndex)
{
}

bool TabPage::IsVisible() const
{
    const ItemState* tabs = owner->Impl().Find(tabControlId);
    // A tab page counts as visible only when its owner is visible, its tab control exists and is
    // visible, and the control's current value equals this page's index. ParseItem starts tab
    // controls at 1.
    return owner->IsVisible() && tabs != nullptr && tabs->visible && short(tabs->value) == tabIndex;
}

}  // namespace DG
