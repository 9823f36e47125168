// The generation bound of a ceiling run (shell/GenerationBound.hpp): the
// settings and the levels' outlines must be usable numbers, and the objects
// the run places, estimated from each level's and each trough's area and
// perimeter (an arc edge with the box it sweeps through and its length), grown by the farthest the settings move an outline or a row's
// start (board inset and thickness, edge distances), and the spacings, at
// most the add-on's limit. Pure computation.
#pragma once

#include "ceiling_gypsum/Bone.hpp"
#include "geometry/FlatContour.hpp"
#include "shell/GenerationBound.hpp"

// The settings alone (checked before the run starts).
GenerationEstimate CeilingSettingsEstimate(const Bone& settings);
// The settings and the levels, each level its contours (outline first); the
// trough lines are checked for usable numbers.
GenerationEstimate CeilingEstimate(const Bone& settings, const GS::Array<FlatContourList>& levels,
                                   const FlatContourList& troughLines);
