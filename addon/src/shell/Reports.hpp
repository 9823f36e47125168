// Reports of the add-on: failed host calls to the debug output with a beep,
// user-facing texts to an alert, diagnostic lines to the debug output.
#pragma once

#include <cstddef>

#include "ACAPinc.h"

// The published APIERR_ name of a host error code; "???" for any other code.
const char* GetApiErrorName(GSErrCode err);

// Debug output "<function>: <error name>" without a line end, then the system beep.
void BeepApiError(const char* functionName, GSErrCode err);

// The longest line DebugPrintf writes, in bytes.
constexpr std::size_t DebugLineBytes = 511;

// One line on the debug output; the text is cut to DebugLineBytes and written literally.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// An alert. The format is the add-on's own text; outside text goes in as an
// argument ("%s"), never as the format.
void AlertPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A line in the host's report window; the same rule for outside text.
void ReportPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Debug output "\n", then "Error: <name>\n", or "OK\n" for 0.
void DebugPrintResult(GSErrCode err);

// An alert "<message>: <error name>".
void AlertApiError(const char* message, GSErrCode err);
