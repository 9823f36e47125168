// A polygon input record owned by one scope.
#pragma once

#include "ACAPinc.h"

// A polygon input record, zeroed when made; the coordinates, arcs and heights
// the host leaves in it are released when it goes, whatever path leaves the
// scope. The host fills it through Get().
class HeldPolygonInput {
public:
    HeldPolygonInput();
    ~HeldPolygonInput();
    HeldPolygonInput(const HeldPolygonInput&) = delete;
    HeldPolygonInput& operator=(const HeldPolygonInput&) = delete;

    API_GetPolyType* Get() { return &record; }
    const API_GetPolyType* Get() const { return &record; }
    API_GetPolyType* operator->() { return &record; }
    const API_GetPolyType* operator->() const { return &record; }

    // Hands the record over, its handles with it (the taker releases them),
    // and holds a zeroed one.
    API_GetPolyType Give();
    // Releases the handles now and zeroes the record.
    void Release();

private:
    API_GetPolyType record;
};
