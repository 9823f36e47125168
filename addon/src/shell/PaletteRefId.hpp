// The reference id under which the host knows a palette.
#pragma once

#include "GSRoot.hpp"

// The sum, wrapping at 32 bits, of the GUID's four 32-bit words.
Int32 PaletteRefId(const GS::Guid& guid);
