// Which linked objects are refitted to their source's outline instead of
// being moved with it.
#pragma once

#include "ACAPinc.h"

// Rebuilds one linked object from its source's current outline.
using LinkedObjectRefit = void (*)(const API_Guid& source, const API_Guid& object);

// The refit of a linked element, found by its library part's name; null when
// the element moves with its source.
LinkedObjectRefit RefitOfLinkedElement(const API_Element& element);

// Sets the refit of one of the refitted parts (the stone and wood floor
// objects, the mineral-wool ceiling object); other names are ignored.
void SetLinkedObjectRefit(const GS::UniString& partName, LinkedObjectRefit refit);
