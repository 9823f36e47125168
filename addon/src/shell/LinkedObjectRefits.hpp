// Which linked objects are refitted to their source's outline instead of
// being moved with it.
#pragma once

#include "ACAPinc.h"

// Rebuilds one linked object from its source's current outline.
using LinkedObjectRefit = void (*)(const API_Guid& source, const API_Guid& object);

// The refit of a linked element, found by its library part's name; null when
// the element moves with its source.
LinkedObjectRefit RefitOfLinkedElement(const API_Element& element);

// Makes linked objects of that library part refitted by `refit` (null: moved
// with their source again). A module registers its own parts at start-up; a
// part registered again takes the new refit.
void SetLinkedObjectRefit(const GS::UniString& partName, LinkedObjectRefit refit);
