// One element read by its GUID.
#pragma once

#include "ACAPinc.h"

// Reads the element of that GUID into a zeroed record. False when it cannot be
// read; the host's error goes to `error` when one is given.
bool ReadElement(const API_Guid& guid, API_Element& element, GSErrCode* error = nullptr);
