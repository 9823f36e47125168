// The plan picture's drawers of the gypsum ceiling's library parts.
#pragma once

// Registers them with the plan picture (RegisterPartDrawer); once, before the first picture.
void RegisterCeilingPlanDrawers();
