// The plan picture's drawers of the parts the tools place: the profile sweep and the grid marker.
#pragma once

// Registers them with the plan picture (RegisterPartDrawer); once, before the first picture.
void RegisterToolsPlanDrawers();
