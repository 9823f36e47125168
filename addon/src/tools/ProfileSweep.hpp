// The profile sweep: one "ZARVO_放样" object that sweeps a profile along the
// outline of an opening, the outline of a selected slab, zone, fill or
// polyline, or a drawn polygon; and the changes of its controls written into
// the selected sweeps.
#pragma once

#include "tools/SweepPath.hpp"
#include "tools/SweepSettings.hpp"

extern const char* const SweepPartName;

// The tab's " 截面放样 " command: asks for the profile and the layer, then
// places one sweep. Runs inside the caller's undo step.
void RunProfileSweep(ProfileLayerPair& lastChoice);

// Places one sweep with the profile and layer of the pair (low and high 16 bits).
void CreateProfileSweep(Int32 pair);

// The outline of the one selected window or door on the clicked side of its
// wall; false when there is none or the click was cancelled.
bool GetOpeningOutline(GS::Array<API_Coord3D>& points);

// One path for each selected slab, zone, fill and polyline (outer contours);
// `level` is the slab level of the first one (0 for the other kinds). False
// when none was found.
bool CollectSweepPaths(std::vector<SweepPath>& paths, double& level);

// Writes the field of the one changed control of the tab into every selected
// sweep, each its own undo step.
void ApplySweepChange(const SweepSettings& settings, short itemId);
