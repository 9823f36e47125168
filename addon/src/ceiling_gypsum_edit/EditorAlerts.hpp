// Refusals shared by the editor pages.
#pragma once

// The keel sweeps and hanger rows stop before they would make more lines than this.
constexpr int MaxSweepLines = 10000;

// Alerts that a spacing is zero or negative.
void AlertBadSpacing();
// Alerts that a sweep would make more than MaxSweepLines lines.
void AlertTooManyLines();
