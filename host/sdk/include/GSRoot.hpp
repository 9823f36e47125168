// The host's base library: one include for all of it.
#pragma once

#include "GSTypes.hpp"
#include "UniString.hpp"
#include "Array.hpp"
#include "VAArray.hpp"
#include "HashTable.hpp"
#include "Guid.hpp"
#include "GSMemory.hpp"
#include "CH.hpp"
#include "GSDebug.hpp"
