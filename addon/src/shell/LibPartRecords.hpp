// Library-part records: finding a loaded part by name and reading its texts.
#pragma once

#include <string>

#include "ACAPinc.h"

// The loaded part of that document name and type (0: any type) into a zeroed
// record; the host's error when there is none. The location the host gives
// is deleted, after a copy into `location` when that is given.
GSErrCode SearchLibPart(const GS::UniString& name, API_LibTypeID type, API_LibPart& part, IO::Location* location = nullptr);

// The loaded part with that index into a zeroed record, its location as above.
GSErrCode GetLibPartRecord(Int32 index, API_LibPart& part, IO::Location* location = nullptr);

// The record's document name, bounded by its field.
GS::UniString DocumentName(const API_LibPart& part);

// The record's parent unique ID as narrow text, bounded by its field.
std::string ParentUnId(const API_LibPart& part);
