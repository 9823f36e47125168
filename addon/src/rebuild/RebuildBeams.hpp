// The beam rebuild: beams from paired side lines with the size their name
// texts give, each with a size label, as the undo step "speedcreate beam".
#pragma once

#include "rebuild/BeamLabels.hpp"

// The two command bodies: concentrated labels (names by keyword, layers by
// index) and labels in place (any name, layers by index and name).
void RebuildBeamsConcentrated(const RebuildSettings& settings);
void RebuildBeamsInPlace(const RebuildSettings& settings);

// One beam and its size label.
void CreateBeamWithLabel(const RebuildSettings& settings, const BeamInfo& beam, const RebuildBeamParams& params);
