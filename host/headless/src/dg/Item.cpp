// Item handles: their registration with the panel, and the properties every
// item kind has (status, visibility, text, icon, rectangle, observers).
#include <algorithm>

#include "DGState.hpp"

namespace DG {
namespace {

bool IsLive(const Panel* panel)
{
    const auto& panels = LivePanels();
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

}  // namespace

// The handle is registered even when the layout lacks the item; the missing item is only noted.
Item::Item(const Panel& panel, short id) : panel(const_cast<Panel*>(&panel)), id(id)
{
    // Handles are appended, so the oldest one stays in front, and EventSource shows that one as an
    // event's source.
    this->panel->Impl().handles[id].push_back(this);
    if (this->panel->Impl().Find(id) == nullptr)
        NoteMissingItem(this->panel->Impl(), id, "an item object made for it");
}

Item::~Item()
{
    // When the panel is no longer among the live panels, its handle list is left alone.
    if (!IsLive(panel))
        return;
    auto& handles = panel->Impl().handles[id];
    handles.erase(std::remove(handles.begin(), handles.end(), this), handles.end());
}

// Every property access goes through here, so each access to a missing item leaves one note naming
// `what`. IsValid checks the same thing without a note.
ItemState* Item::State(const char* what) const
{
    ItemState* state = panel->Impl().Find(id);
    if (state == nullptr)
        NoteMissingItem(panel->Impl(), id, what);
    return state;
}

bool Item::IsValid() const { return panel->Impl().Find(id) != nullptr; }

void Item::AttachObserver(ItemObserver& observer)
{
    // Attaching the same observer twice keeps one entry, so it gets each event once.
    if (ItemState* s = State())
        if (std::find(s->observers.begin(), s->observers.end(), &observer) == s->observers.end())
            s->observers.push_back(&observer);
}

void Item::DetachObserver(ItemObserver& observer)
{
    if (ItemState* s = State())
        s->observers.erase(std::remove(s->observers.begin(), s->observers.end(), &observer), s->observers.end());
}

void Item::Enable() { SetStatus(true); }
void Item::Disable() { SetStatus(false); }

void Item::SetStatus(bool enabled)
{
    if (ItemState* s = State())
        s->enabled = enabled;
}

bool Item::IsEnabled() const
{
    const ItemState* s = State();
    // A missing item reads as disabled, and below as invisible.
    return s != nullptr && s->enabled;
}

void Item::Show() { SetVisibility(true); }
void Item::Hide() { SetVisibility(false); }

void Item::SetVisibility(bool visible)
{
    if (ItemState* s = State())
        s->visible = visible;
}

bool Item::IsVisible() const
{
    const ItemState* s = State();
    return s != nullptr && s->visible;
}

void Item::SetText(const GS::UniString& text)
{
    if (ItemState* s = State())
        s->text = FitText(*s, text);
}

GS::UniString Item::GetText() const
{
    const ItemState* s = State();
    return s != nullptr ? s->text : GS::UniString();
}

void Item::SetIcon(const Icon& icon)
{
    if (ItemState* s = State())
        s->icon = icon.GetResourceId();
}

Icon Item::GetIcon() const
{
    const ItemState* s = State();
    return s != nullptr ? Icon(0, s->icon) : Icon();
}

Rect Item::GetRect() const
{
    const ItemState* s = State();
    return s != nullptr ? s->rect : Rect();
}

void Item::SetRect(const Rect& rect)
{
    if (ItemState* s = State())
        s->rect = rect;
}

// Move, SetPosition and SetSize read the rectangle, change it and write it back. On a missing
// item, each step notes it again and the default Rect is used.
void Item::Move(short dx, short dy)
{
    Rect r = GetRect();
    SetPosition(short(r.left + dx), short(r.top + dy));
}

void Item::SetPosition(short x, short y)
{
    Rect r = GetRect();
    r.left = x;
    r.top = y;
    SetRect(r);
}

void Item::SetSize(short width, short height)
{
    Rect r = GetRect();
    r.width = width;
    r.height = height;
    SetRect(r);
}

// Width and height change one at a time, each keeping the other dimension as it is.
void Item::SetWidth(short width) { SetSize(width, GetHeight()); }
void Item::SetHeight(short height) { SetSize(GetWidth(), height); }
short Item::GetWidth() const { return GetRect().width; }
short Item::GetHeight() const { return GetRect().height; }

CompoundItemObserver::~CompoundItemObserver() = default;

// The observer joins the panel's compound list once. Each event offers it to every item of the
// panel, including items added later.
void CompoundItemObserver::AttachToAllItems(const Panel& panel)
{
    auto& list = panel.Impl().compoundObservers;
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
}

void CompoundItemObserver::DetachFromAllItems(const Panel& panel)
{
    // Detaching from a panel that is no longer live does nothing.
    if (!IsLive(&panel))
        return;
    auto& list = panel.Impl().compoundObservers;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

ItemEventBase::~ItemEventBase() = default;

}  // namespace DG
