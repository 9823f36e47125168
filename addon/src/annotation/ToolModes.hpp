// The modes of the dimension and label palettes: plan tools in a floor plan,
// section and elevation tools in sections and elevations, no tool elsewhere.
// Only the host's end of disabling enables tools; every other palette
// message leaves none enabled.
#pragma once

#include <initializer_list>

#include "ACAPinc.h"
#include "DGModule.hpp"

enum ToolMode : short { PlanToolMode = 1, ElevationToolMode = 2, NoToolsMode = 3 };

// The mode for the current window when `enabling`, else no tool.
short ToolModeForCurrentWindow(bool enabling);

// Enables the plan or the elevation buttons of the palette by the mode and
// disables the others; any other mode value changes nothing.
void ApplyToolMode(short resourceId, short mode, std::initializer_list<short> planButtons,
                   std::initializer_list<short> elevationButtons);
