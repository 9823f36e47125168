// The current selection as neigs, with the selection record's marquee released.
#pragma once

#include <map>

#include "ACAPinc.h"

// The host's answer: NoError, APIERR_NOSEL for an empty selection, or its error.
GSErrCode GetSelectionNeigs(GS::Array<API_Neig>& neigs, bool onlyEditable, bool ignorePartial = false);

// How many of the neigs name elements of each type: a tool that keeps the
// elements it reads makes room for each type's list at once.
std::map<API_ElemTypeID, USize> NeigsByType(const GS::Array<API_Neig>& neigs);
