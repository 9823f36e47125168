// Debug output and the system beep.
#pragma once

#include "GSTypes.hpp"

// printf-style write to the debug channel.
void DBPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void GSSysBeep();
