// Item values set and read from code: check and radio items, numeric and
// text edits, user controls. Setting a value calls no observer.
#include <algorithm>
#include <cmath>

#include "DGState.hpp"

namespace DG {

// Normalizes the value by item kind before storing it. Check and radio items become 0 or 1,
// limited items are clamped, and integer edits and user controls are rounded. For example, an
// IntEdit limited to 0..10 given 12.6 stores 10, and given 3.4 stores 3.
void SetItemValue(PanelImpl& panel, ItemState& item, double value)
{
    if (item.IsCheckItem() || item.IsRadioItem())
        value = value != 0.0 ? 1.0 : 0.0;
    if (item.HasLimits())
        value = std::clamp(value, item.minValue, std::max(item.minValue, item.maxValue));
    if (item.kind == ItemKind::IntEdit || item.kind == ItemKind::UserControl)
        value = std::round(value);
    item.value = value;
    // Selecting a radio item clears every other radio item of the same group on the panel, so at
    // most one per group is set. Deselecting one touches no other item.
    if (item.IsRadioItem() && value != 0.0)
        for (ItemState& other : panel.items)
            if (&other != &item && other.IsRadioItem() && other.group == item.group)
                other.value = 0.0;
}

// Cuts the text to maxLength UTF-16 units. A zero or negative maxLength means no limit, and the
// text comes back unchanged.
GS::UniString FitText(const ItemState& item, const GS::UniString& text)
{
    if (item.maxLength <= 0)
        return text;
    return GS::UniString(GSText::CutUtf16(text.GetUtf16(), std::size_t(item.maxLength)));
}

namespace {

// A null state, meaning an id the panel's items do not have, is ignored without a note.
void SetValueOf(const Item& handle, ItemState* state, double value)
{
    if (state != nullptr)
        SetItemValue(handle.GetPanel()->Impl(), *state, value);
}

// A missing item reads as 0, which the check and radio getters report as unchecked.
double ValueOf(const ItemState* state) { return state != nullptr ? state->value : 0.0; }

// Sets one limit and clamps the current value into the new range with the same inverted-range
// guard as SetItemValue. Unlike SetItemValue, it does not round the value.
void SetLimit(ItemState* state, double value, bool isMax)
{
    if (state == nullptr)
        return;
    (isMax ? state->maxValue : state->minValue) = value;
    state->value = std::clamp(state->value, state->minValue, std::max(state->minValue, state->maxValue));
}

}  // namespace

void CheckItem::SetState(bool checked) { SetValueOf(*this, State(), checked ? 1.0 : 0.0); }
bool CheckItem::IsChecked() const { return ValueOf(State()) != 0.0; }

void RadioItem::SetState(bool selected) { SetValueOf(*this, State(), selected ? 1.0 : 0.0); }
bool RadioItem::IsSelected() const { return ValueOf(State()) != 0.0; }

short RadioItem::GetGroupId() const
{
    const ItemState* s = State();
    return s != nullptr ? s->group : 0;
}

void RealEdit::SetValue(double value) { SetValueOf(*this, State(), value); }
double RealEdit::GetValue() const { return ValueOf(State()); }
void RealEdit::SetMin(double value) { SetLimit(State(), value, false); }
void RealEdit::SetMax(double value) { SetLimit(State(), value, true); }

double RealEdit::GetMin() const
{
    const ItemState* s = State();
    return s != nullptr ? s->minValue : 0.0;
}

double RealEdit::GetMax() const
{
    const ItemState* s = State();
    return s != nullptr ? s->maxValue : 0.0;
}

void IntEdit::SetValue(Int32 value) { SetValueOf(*this, State(), value); }
// The conversion to Int32 truncates, but SetItemValue has already rounded the stored IntEdit
// value.
Int32 IntEdit::GetValue() const { return Int32(ValueOf(State())); }
void IntEdit::SetMin(Int32 value) { SetLimit(State(), value, false); }
void IntEdit::SetMax(Int32 value) { SetLimit(State(), value, true); }

Int32 IntEdit::GetMin() const
{
    const ItemState* s = State();
    // A non-finite limit or a missing item reports the edge of the Int32 range, because converting
    // infinity to Int32 is undefined.
    return s != nullptr && std::isfinite(s->minValue) ? Int32(s->minValue) : INT32_MIN;
}

Int32 IntEdit::GetMax() const
{
    const ItemState* s = State();
    return s != nullptr && std::isfinite(s->maxValue) ? Int32(s->maxValue) : INT32_MAX;
}

void TextEditBase::SetMaxLength(Int32 length)
{
    if (ItemState* s = State()) {
        s->maxLength = length;
        // Passes the stored text back through SetText once the new length is in place.
        SetText(s->text);
    }
}

Int32 TextEditBase::GetMaxLength() const
{
    const ItemState* s = State();
    return s != nullptr ? s->maxLength : 0;
}

void UserControl::SetValue(Int32 value) { SetValueOf(*this, State(), value); }
Int32 UserControl::GetValue() const { return Int32(ValueOf(State())); }
void UserControl::SetMin(Int32 value) { SetLimit(State(), value, false); }
void UserControl::SetMax(Int32 value) { SetLimit(State(), value, true); }

// The bound type is not kept on the item state. It is looked up each time from the panel's
// resource id and this item's id.
Int32 UserControl::GetBoundType() const { return BoundUserControlType(GetPanel()->GetResourceId(), GetId()); }

}  // namespace DG
