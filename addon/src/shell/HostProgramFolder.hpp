// The host's program folder, under which the add-on's own files lie.
#pragma once

#include "ACAPinc.h"

// The folder of the host's executable with its trailing backslash; empty when
// the executable's path cannot be read whole.
GS::UniString GetHostProgramFolder();
