// A source element of a ceiling read with its polygon.
#pragma once

#include "ceiling_mineral/KMBContour.hpp"

// Reads the element and its memo; false when either read fails.
bool ReadKMBSource(const API_Guid& guid, API_Element& element, KMBSourcePolygon& polygon);

// Zones, slabs, fills and polylines: the elements a ceiling is laid on.
bool IsKMBSourceType(API_ElemTypeID type);
