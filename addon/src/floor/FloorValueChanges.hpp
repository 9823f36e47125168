// A value changed on a floor tab goes at once into every selected floor
// object of that kind, one "change Floor" step per object.
#pragma once

#include <functional>

#include "floor/FloorPaving.hpp"

// An item of the stone or the wood page (the page's kind): the fields it
// edits go into the selected pavings that the field table says.
void ChangeFloorValue(const FloorPaving& values, FloorKind page, short itemId);
// An item of the wave-line page.
void ChangeWaveLineValue(const FloorPaving& values, short itemId);

// The source of the "refreshCustom" numbers, 0 to 32767; tests may replace it.
void SetRefreshNumberSource(std::function<int()> source);
