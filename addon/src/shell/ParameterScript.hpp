// A placed object's parameter script, run so that the values it derives are
// brought up to date.
#pragma once

#include "ACAPinc.h"

// Runs the parameter script of the placed object; the host's error.
GSErrCode RunParameterScript(const API_Guid& object);
