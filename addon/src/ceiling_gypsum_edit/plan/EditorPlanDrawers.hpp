// The plan picture's drawers of the library parts only the ceiling editor
// knows: the straight and corner connectors.
#pragma once

// Registers them with the plan picture (RegisterPartDrawer); once, before the first picture.
void RegisterEditorPlanDrawers();
