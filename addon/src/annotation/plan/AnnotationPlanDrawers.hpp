// The plan picture's drawers of the annotation's library parts.
#pragma once

// Registers them with the plan picture (RegisterPartDrawer); once, before the first picture.
void RegisterAnnotationPlanDrawers();
