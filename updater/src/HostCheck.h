// Whether ARCHICAD is running.
#pragma once

#include <QStringList>

// Runs the system's "tasklist.exe" where it exists and looks for "ARCHICAD"
// (case-sensitive) in what it prints; where it does not exist, looks for the
// same text among the names of the running processes. A "tasklist.exe" that
// has not finished after `timeoutMs` is stopped and counts as not running.
bool IsHostRunning(int timeoutMs);

// Names of the running processes: for each, its short name and the file name
// of its program, as far as the system shows them. Empty where the system
// keeps no /proc.
QStringList RunningProcessNames();
