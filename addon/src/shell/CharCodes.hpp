// The default character codes the add-on switches between: its own texts
// are read with the add-on's code while its windows are up, the host's code
// is set back when they close.
#pragma once

#include "ACAPinc.h"

constexpr Int32 AddOnCharCode = 34;
constexpr Int32 HostCharCode = 99;
