// The body of the undoable command "Create": the picked source, the clicked
// drop levels and light troughs, then every level's boards, keels and parts,
// all grouped.
#pragma once

#include "ceiling_gypsum/BoardCeilingJob.hpp"

GSErrCode GenerateGypsumCeiling(BoardCeilingJob& job, const Bone& settings);

// Refuses a run whose spacings are zero or negative: false after the alert.
bool CheckCeilingSpacings(const Bone& settings);
