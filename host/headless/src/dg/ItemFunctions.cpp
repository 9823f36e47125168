// The C-style item functions: a dialog named by its resource id, reached in
// its latest live instance; nothing happens when none is built.
#include <cmath>

#include "DGState.hpp"

namespace {

using DG::ItemState;

// The item of a live dialog that the add-on addresses; null, with the
// host's note, when the dialog is built and its layout lacks the item.
ItemState* Addressed(short dialId, short item, const char* what = __builtin_FUNCTION())
{
    // When the dialog is not built, the result is null with no note. Only items missing from a
    // built dialog are noted.
    DG::Panel* panel = DG::FindLivePanel(dialId);
    if (panel == nullptr)
        return nullptr;
    ItemState* s = panel->Impl().Find(item);
    if (s == nullptr)
        DG::NoteMissingItem(panel->Impl(), item, what);
    return s;
}

// `what` defaults to the name of the calling function, so the note names the DG function the
// add-on called.
template <typename F>
void ForItems(short dialId, short item, F f, const char* what = __builtin_FUNCTION())
{
    DG::Panel* panel = DG::FindLivePanel(dialId);
    if (panel == nullptr)
        return;
    // DG_ALL_ITEMS applies `f` to every item of the latest instance and leaves no note.
    if (item == DG_ALL_ITEMS) {
        for (ItemState& s : panel->Impl().items)
            f(panel->Impl(), s);
        return;
    }
    if (ItemState* s = Addressed(dialId, item, what))
        f(panel->Impl(), *s);
}

void SetValue(short dialId, short item, double value, const char* what = __builtin_FUNCTION())
{
    ForItems(
        dialId, item,
        [value](DG::PanelImpl& panel, ItemState& s) {
            // For pop-ups and tab controls, a value outside 1 to the entry count is ignored, so 0
            // cannot clear the selection this way. Other kinds are clamped by SetItemValue.
            const bool hasEntries = s.kind == DG::ItemKind::PopUp || s.IsTabControl();
            if (hasEntries && (value < 1 || value > double(s.entries.size())))
                return;
            DG::SetItemValue(panel, s, value);
        },
        what);
}

}  // namespace

void DGEnableItem(short dialId, short item)
{
    ForItems(dialId, item, [](DG::PanelImpl&, ItemState& s) { s.enabled = true; });
}

void DGDisableItem(short dialId, short item)
{
    ForItems(dialId, item, [](DG::PanelImpl&, ItemState& s) { s.enabled = false; });
}

void DGShowItem(short dialId, short item)
{
    ForItems(dialId, item, [](DG::PanelImpl&, ItemState& s) { s.visible = true; });
}

void DGHideItem(short dialId, short item)
{
    ForItems(dialId, item, [](DG::PanelImpl&, ItemState& s) { s.visible = false; });
}

bool DGIsItemEnabled(short dialId, short item)
{
    const ItemState* s = Addressed(dialId, item);
    return s != nullptr && s->enabled;
}

bool DGIsItemVisible(short dialId, short item)
{
    const ItemState* s = Addressed(dialId, item);
    return s != nullptr && s->visible;
}

// The Int32 is passed on as a double, through the same path as DGSetItemValDouble.
void DGSetItemValLong(short dialId, short item, Int32 value) { SetValue(dialId, item, value); }

Int32 DGGetItemValLong(short dialId, short item)
{
    const ItemState* s = Addressed(dialId, item);
    // Rounded to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return s != nullptr ? Int32(std::lround(s->value)) : 0;
}

void DGSetItemValDouble(short dialId, short item, double value) { SetValue(dialId, item, value); }

double DGGetItemValDouble(short dialId, short item)
{
    const ItemState* s = Addressed(dialId, item);
    return s != nullptr ? s->value : 0.0;
}

void DGSetItemText(short dialId, short item, const GS::UniString& text)
{
    // The text is cut to the item's maximum length, as Item::SetText does.
    ForItems(dialId, item, [&text](DG::PanelImpl&, ItemState& s) { s.text = DG::FitText(s, text); });
}

GS::UniString DGGetItemText(short dialId, short item)
{
    const ItemState* s = Addressed(dialId, item);
    return s != nullptr ? s->text : GS::UniString();
}

void DGSetItemMinDouble(short dialId, short item, double value)
{
    ForItems(dialId, item, [value](DG::PanelImpl& panel, ItemState& s) {
        // The current value is set again so it is clamped into the new limits: with value 5,
        // setting the minimum to 10 makes the value 10.
        s.minValue = value;
        DG::SetItemValue(panel, s, s.value);
    });
}

void DGSetItemMaxDouble(short dialId, short item, double value)
{
    ForItems(dialId, item, [value](DG::PanelImpl& panel, ItemState& s) {
        // As with the minimum, the current value is clamped into the new limits, so lowering the
        // maximum below it lowers the value.
        s.maxValue = value;
        DG::SetItemValue(panel, s, s.value);
    });
}
