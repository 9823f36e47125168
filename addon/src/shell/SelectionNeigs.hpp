// The current selection as neigs, with the selection record's marquee released.
#pragma once

#include "ACAPinc.h"

// The host's answer: NoError, APIERR_NOSEL for an empty selection, or its error.
GSErrCode GetSelectionNeigs(GS::Array<API_Neig>& neigs, bool onlyEditable, bool ignorePartial = false);
