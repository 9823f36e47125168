// Library parts and their GDL parameters found by name.
#pragma once

#include "ACAPinc.h"

// The `index` of the first of `count` parameters with that name (case mode 1);
// -1 when none has it or the count is 0 or less.
short GetParamIndexByName(const char* name, API_AddParType** params, Int32 count);

// The library-part index of the loaded part with that document name; -1 when none.
Int32 GetLibPartIndexByName(GS::UniString name);

// Sets each name of the table that is a parameter of the library part to the
// parameter's position in the part's list; other names keep their values.
// True when at least one name was found.
bool CollectLibPartParamNames(GS::HashTable<GS::UniString, Int32>& names, Int32 libInd);
