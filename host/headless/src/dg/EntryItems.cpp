// Pop-up menus and tab controls: 1-based entries, one of them selected.
#include "DGState.hpp"

namespace DG {
namespace {

// The strip of tabs above a tab control's pages.
constexpr short TabStripHeight = 26;

// Entries are numbered from 1. An index is valid from 1 to the entry count, and a null state has
// no valid index.
bool InRange(const ItemState* s, short index) { return s != nullptr && index >= 1 && index <= short(s->entries.size()); }

// Inserts an entry before `index` (DG_LIST_BOTTOM or past the end: appends)
// and keeps the selected entry selected.
void InsertEntry(ItemState* s, short index, EntryState entry)
{
    if (s == nullptr)
        return;
    // DG_LIST_TOP inserts before the first entry.
    if (index == DG_LIST_TOP)
        index = 1;
    // Any index below 1 or past the last entry appends, the same as DG_LIST_BOTTOM.
    if (index == DG_LIST_BOTTOM || index < 1 || index > short(s->entries.size()))
        index = short(s->entries.size() + 1);
    s->entries.insert(s->entries.begin() + (index - 1), std::move(entry));
    // The selection follows its entry. With entry 2 selected, inserting at 1 moves the selection
    // to 3, while inserting at 3 leaves it at 2. A value of 0 (none) stays 0, because index is at
    // least 1.
    if (s->value >= index)
        s->value += 1;
}

void DeleteEntry(ItemState* s, short index)
{
    if (s == nullptr)
        return;
    // DG_ALL_ITEMS empties the list and leaves nothing selected.
    if (index == DG_ALL_ITEMS) {
        s->entries.clear();
        s->value = 0;
        return;
    }
    if (!InRange(s, index))
        return;
    s->entries.erase(s->entries.begin() + (index - 1));
    // Deleting the selected entry selects the entry that takes its place, else the new last one.
    // Deleting entry 2 of 3 selects the old third, now entry 2. Deleting 3 of 3 selects 2, and
    // deleting the only entry leaves 0.
    if (s->value == index)
        s->value = s->entries.empty() ? 0 : std::min<double>(index, double(s->entries.size()));
    else if (s->value > index)
        s->value -= 1;
}

}  // namespace

short PopUp::GetItemCount() const
{
    const ItemState* s = State();
    return s != nullptr ? short(s->entries.size()) : 0;
}

// New entries have empty text, no icon and are enabled. They get text through SetItemText.
void PopUp::AppendItem() { InsertEntry(State(), DG_LIST_BOTTOM, EntryState{}); }
void PopUp::InsertItem(short index) { InsertEntry(State(), index, EntryState{}); }
void PopUp::DeleteItem(short index) { DeleteEntry(State(), index); }

void PopUp::AppendSeparator()
{
    EntryState separator;
    separator.separator = true;
    InsertEntry(State(), DG_LIST_BOTTOM, separator);
}

void PopUp::SetItemText(short index, const GS::UniString& text)
{
    if (InRange(State(), index))
        State()->entries[index - 1].text = text;
}

GS::UniString PopUp::GetItemText(short index) const
{
    return InRange(State(), index) ? State()->entries[index - 1].text : GS::UniString();
}

void PopUp::SetItemIcon(short index, const Icon& icon)
{
    if (InRange(State(), index))
        State()->entries[index - 1].icon = icon.GetResourceId();
}

// An out-of-range index gives a default-made Icon.
Icon PopUp::GetItemIcon(short index) const
{
    return InRange(State(), index) ? Icon(0, State()->entries[index - 1].icon) : Icon();
}

// Separators and out-of-range indices are ignored, so the selection stays where it was.
void PopUp::SelectItem(short index)
{
    if (InRange(State(), index) && !State()->entries[index - 1].separator)
        State()->value = index;
}

short PopUp::GetSelectedItem() const
{
    const ItemState* s = State();
    // The selection is kept as a double in the item's value and returned truncated to short.
    return s != nullptr ? short(s->value) : 0;
}

// With nothing selected (0) the index is out of range, so the text is empty.
GS::UniString PopUp::GetSelectedText() const { return GetItemText(GetSelectedItem()); }

short TabControl::GetItemCount() const
{
    const ItemState* s = State();
    return s != nullptr ? short(s->entries.size()) : 0;
}

void TabControl::SetItemText(short tab, const GS::UniString& text)
{
    if (InRange(State(), tab))
        State()->entries[tab - 1].text = text;
}

GS::UniString TabControl::GetItemText(short tab) const
{
    return InRange(State(), tab) ? State()->entries[tab - 1].text : GS::UniString();
}

// Unlike pop-ups, a disabled tab can still be selected here; only the range is checked.
void TabControl::SelectItem(short tab)
{
    if (InRange(State(), tab))
        State()->value = tab;
}

short TabControl::GetSelectedItem() const
{
    const ItemState* s = State();
    return s != nullptr ? short(s->value) : 0;
}

void TabControl::EnableItem(short tab)
{
    if (InRange(State(), tab))
        State()->entries[tab - 1].enabled = true;
}

void TabControl::DisableItem(short tab)
{
    if (InRange(State(), tab))
        State()->entries[tab - 1].enabled = false;
}

bool TabControl::IsItemEnabled(short tab) const { return InRange(State(), tab) && State()->entries[tab - 1].enabled; }

// The client height excludes the 26-point tab strip: SetClientHeight(100) makes the item 126 high.
// A negative height counts as 0.
void TabControl::SetClientHeight(short height) { SetHeight(short(std::max<short>(height, 0) + TabStripHeight)); }
// An item lower than the strip reports 0, never a negative height.
short TabControl::GetClientHeight() const { return short(std::max(GetHeight() - TabStripHeight, 0)); }

}  // namespace DG
