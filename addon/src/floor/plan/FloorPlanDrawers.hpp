// The plan picture's drawers of the floor paving's library parts.
#pragma once

// Registers them with the plan picture (RegisterPartDrawer); once, before the first picture.
void RegisterFloorPlanDrawers();
