// A value changed on a floor tab goes at once into every selected floor
// object of that kind, one "change Floor" step per object.
#pragma once

#include <functional>

#include "floor/FloorPaving.hpp"

// The stone and wood pages' items (their ids decide what is written).
void ChangeFloorValue(FloorPaving& values, short itemId);
// The wave-line page's items.
void ChangeWaveLineValue(FloorPaving& values, short itemId);

// The source of the "refreshCustom" numbers, 0 to 32767; tests may replace it.
void SetRefreshNumberSource(std::function<int()> source);
