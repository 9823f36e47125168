// A library part's parameter list owned by one scope.
#pragma once

#include "ACAPinc.h"
#include "shell/HeldHandle.hpp"

// Releases a parameter list the host made.
struct DisposeAddPars {
    void operator()(API_AddParType**& params) const { ACAPI_DisposeAddParHdl(&params); }
};

// A parameter list (a part's defaults, a parameter session's current list),
// released when it goes; one handed to a memo or a placed part is given away
// with Give() or exchanged with the memo's own with Swap().
using HeldAddPars = HeldHandle<API_AddParType, DisposeAddPars>;
