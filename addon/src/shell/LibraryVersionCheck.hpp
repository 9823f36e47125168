// The version of the loaded object library, read from its version part.
#pragma once

#include "ACAPinc.h"

// The text of "ZARVOversion" of the part "ZARVOversioncheck"; empty when the
// part is not loaded or lacks the parameter.
GS::UniString ReadLibraryVersion();
