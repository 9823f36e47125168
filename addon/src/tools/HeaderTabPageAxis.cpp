#include "tools/HeaderTabPageAxis.hpp"

HeaderTabPageAxis::HeaderTabPageAxis(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule())
{
    AttachToAllItems(*this);
}

HeaderTabPageAxis::~HeaderTabPageAxis() { DetachFromAllItems(*this); }

void HeaderTabPageAxis::ButtonClicked(const DG::ButtonClickEvent&) {}

void HeaderTabPageAxis::PopUpChanged(const DG::PopUpChangeEvent&) {}

void HeaderTabPageAxis::RealEditChanged(const DG::RealEditChangeEvent&) {}

void HeaderTabPageAxis::TextEditChanged(const DG::TextEditChangeEvent&) {}
