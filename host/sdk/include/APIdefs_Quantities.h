// Element quantities: the measures the host computes for an element.
#pragma once

#include "APIdefs_Base.h"

struct API_QuantityPar {
    double minOpeningSize;  // openings smaller than this (m²) are not subtracted
};

struct API_SlabQuantity {
    double topSurface;  // the polygon's area less its holes, arcs counted
    double bottomSurface;
    double perimeter;
    double volume;
};

struct API_ZoneAllQuantity {
    double area;
    double perimeter;
};

struct API_HatchQuantity {
    double surface;
    double perimeter;
};

union API_ElementQuantity {
    API_SlabQuantity slab;
    API_ZoneAllQuantity zone;
    API_HatchQuantity hatch;
};

struct API_Quantities {
    API_ElementQuantity* elements;  // the caller's record, filled for the element's type
};

// Which quantities to compute; set full for every quantity.
struct API_QuantitiesMask {
    UInt64 elements;
};
#define ACAPI_ELEMENT_QUANTITIES_MASK_SETFULL(mask) ((mask).elements = ~UInt64(0))
