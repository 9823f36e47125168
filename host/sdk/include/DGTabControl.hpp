// Tab controls: tabs (1-based) each showing one tab page.
#pragma once

#include "DGItem.hpp"

namespace DG {

class TabControl;

class TabControlChangeEvent : public ItemEvent<TabControl> {
public:
    // previousTab is the tab that was selected before the change. GetPreviousTabItem returns it,
    // while the control itself already reports the new tab.
    TabControlChangeEvent(Item* source, std::unique_ptr<Item> owned, short previousTab)
        : ItemEvent<TabControl>(source, std::move(owned)), previousTab(previousTab)
    {
    }
    short GetPreviousTabItem() const { return previousTab; }

private:
    short previousTab;
};

class TabControlClickEvent : public ItemEvent<TabControl> {
public:
    // clickedTab is the number of the tab that was clicked, returned unchanged by
    // GetClickedTabItem.
    TabControlClickEvent(Item* source, std::unique_ptr<Item> owned, short clickedTab)
        : ItemEvent<TabControl>(source, std::move(owned)), clickedTab(clickedTab)
    {
    }
    short GetClickedTabItem() const { return clickedTab; }

private:
    short clickedTab;
};

// NormalTabObserver and SimpleTabObserver have the same shape but are distinct types. NormalTab
// attaches only the first and SimpleTab only the second, so an observer must derive from the one
// matching its control.
class NormalTabObserver : public virtual ItemObserver {
public:
    virtual void NormalTabClicked(const TabControlClickEvent& ev);
    virtual void NormalTabChanged(const TabControlChangeEvent& ev);
};

class SimpleTabObserver : public virtual ItemObserver {
public:
    virtual void SimpleTabClicked(const TabControlClickEvent& ev);
    virtual void SimpleTabChanged(const TabControlChangeEvent& ev);
};

class TabControl : public Item {
public:
    using Item::Item;
    // Tabs are numbered from 1. EnableItem, DisableItem and IsItemEnabled take one of these tab
    // numbers, not an item number of the panel.
    short GetItemCount() const;
    void SetItemText(short tab, const GS::UniString& text);
    GS::UniString GetItemText(short tab) const;
    void SelectItem(short tab);
    short GetSelectedItem() const;  // 0 when none
    void EnableItem(short tab);
    void DisableItem(short tab);
    bool IsItemEnabled(short tab) const;
    // The height of the area under the tabs where the pages show: the
    // control's height less its strip of tabs.
    void SetClientHeight(short height);
    short GetClientHeight() const;
};

class NormalTab : public TabControl {
public:
    using TabControl::TabControl;
    // Passes the observer to Item's AttachObserver.
    void Attach(NormalTabObserver& observer) { AttachObserver(observer); }
    void Detach(NormalTabObserver& observer) { DetachObserver(observer); }
};

class SimpleTab : public TabControl {
public:
    using TabControl::TabControl;
    void Attach(SimpleTabObserver& observer) { AttachObserver(observer); }
    void Detach(SimpleTabObserver& observer) { DetachObserver(observer); }
};

}  // namespace DG
