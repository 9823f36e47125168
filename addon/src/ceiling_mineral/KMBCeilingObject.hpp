// The mineral-wool ceiling's library part and its placed objects.
#pragma once

#include "ACAPinc.h"

// The library-part index of the ceiling part; -1 when it is not loaded.
Int32 KMBCeilingPartIndex();
// Whether the element is an object of the ceiling part.
bool IsKMBCeilingObject(const API_Element& element);
