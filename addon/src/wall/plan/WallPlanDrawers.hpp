// The plan picture's drawers of the wall finishes' library parts.
#pragma once

// Registers them with the plan picture (RegisterPartDrawer); once, before the first picture.
void RegisterWallPlanDrawers();
