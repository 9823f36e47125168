// The attribute pop-ups of the BoardCeiling pages: the host's layer and
// building-material pickers, bound to their item through the host's user-control
// binding, whose value is the index of the attribute they show.
#pragma once

#include "ACAPinc.h"
#include "UCModule.hpp"

// Binds `picker` (an item of page `pageId`) to the host's attribute list of
// `listType` and sets it to show attribute `index`.
void BindAttributePicker(UC::UC257& picker, short pageId, API_UCTypeID listType, Int32 index);

// The name of the attribute the picker shows; empty when it is unbound or
// the attribute does not exist.
GS::UniString AttributePickerName(const UC::UC257& picker);

// The name of the building material with that index; empty when there is none.
GS::UniString MaterialName(Int32 index);
