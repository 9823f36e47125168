// A placed object's parameter script, run so that the values it derives are
// brought up to date.
#pragma once

#include "ACAPinc.h"

class PlacedPart;

// Runs the parameter script of the placed object; the host's error.
GSErrCode RunParameterScript(const API_Guid& object);

// Reads the placed object into `part`, then runs its parameter script: the
// part holds the values from before the script ran.
void ReadThenRunParameterScript(PlacedPart& part, const API_Guid& object);
