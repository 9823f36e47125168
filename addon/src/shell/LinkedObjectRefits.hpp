// Which linked objects are refitted to their source's outline instead of
// being moved with it.
#pragma once

#include "ACAPinc.h"

// Rebuilds one linked object from its source's current outline.
using LinkedObjectRefit = void (*)(const API_Guid& source, const API_Guid& object);

// The refit of a linked element, found by its library part's name; null when
// the element moves with its source.
LinkedObjectRefit RefitOfLinkedElement(const API_Element& element);

// Hands the refit of the table's part of that name to the link manager; false
// (nothing changed) for a part the table does not list.
bool SetLinkedObjectRefit(const char16_t* partName, LinkedObjectRefit refit);
