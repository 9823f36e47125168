// The plan picture's drawers of the parts the drawing rebuild places: the beam size label.
#pragma once

// Registers them with the plan picture (RegisterLabelDrawer); once, before the first picture.
void RegisterRebuildPlanDrawers();
