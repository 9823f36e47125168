// Showing the selection in the 3D window or back in the floor plan.
#pragma once

// Switches to the 3D window keeping the selection; zooms to it with `zoom`.
void ShowSelectionIn3D(bool zoom);

// Switches to the floor plan on the story of the (last) selected element,
// keeping the selection; zooms to it with `zoom`.
void ShowSelectionInPlan(bool zoom);
