// Items of a panel. An item object is a handle to item `id` of a panel's
// layout: the dialog manager keeps the item's state, so several handles, or
// the C-style item functions, see the same item.
#pragma once

#include <memory>

#include "DGPanel.hpp"

namespace DG {

struct ItemState;

// Base of every item observer interface.
class ItemObserver {
public:
    virtual ~ItemObserver();
};

class Item {
public:
    Item(const Panel& panel, short id);
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    short GetId() const { return id; }
    Panel* GetPanel() const { return panel; }
    bool IsValid() const;  // the layout has this item

    void Enable();
    void Disable();
    void SetStatus(bool enabled);
    bool IsEnabled() const;
    void Show();
    void Hide();
    void SetVisibility(bool visible);
    bool IsVisible() const;
    void Redraw() {}

    void SetText(const GS::UniString& text);
    GS::UniString GetText() const;
    void SetIcon(const Icon& icon);
    Icon GetIcon() const;

    Rect GetRect() const;
    void SetRect(const Rect& rect);
    void Move(short dx, short dy);
    void SetPosition(short x, short y);
    void SetSize(short width, short height);
    void SetWidth(short width);
    void SetHeight(short height);
    short GetWidth() const;
    short GetHeight() const;

protected:
    // Null when the layout lacks the item: the host notes the fault, naming
    // the operation `what` (by default the calling member function).
    ItemState* State(const char* what = __builtin_FUNCTION()) const;
    void AttachObserver(ItemObserver& observer);
    void DetachObserver(ItemObserver& observer);

private:
    Panel* panel;
    short id;
};

// Attached to a whole panel, it receives the events of every item for each
// item observer interface that its object also implements.
class CompoundItemObserver {
public:
    virtual ~CompoundItemObserver();
    void AttachToAllItems(const Panel& panel);
    void DetachFromAllItems(const Panel& panel);
};

// The event of one item; `T` is the item class the source is seen as. When
// the panel has no handle of its own for the item, the event holds one.
class ItemEventBase {
public:
    ItemEventBase(Item* source, std::unique_ptr<Item> owned) : source(source), owned(std::move(owned)) {}
    virtual ~ItemEventBase();
    short GetItemId() const { return source->GetId(); }

protected:
    Item* source;
    std::unique_ptr<Item> owned;
};

template <typename T>
class ItemEvent : public ItemEventBase {
public:
    using ItemEventBase::ItemEventBase;
    T* GetSource() const { return static_cast<T*>(source); }
};

}  // namespace DG
