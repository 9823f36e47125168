// What the floor tabs' buttons share: a command body run as one undoable
// "create TJ" step, and the building-material pickers' binding.
#pragma once

#include <functional>

#include "DGModule.hpp"

void RunCreateTJ(const std::function<void()>& body);

// The start-point dialog, then the start-point command on the record, in one step.
class FloorPaving;
void RunStartPoint(FloorPaving& record);
