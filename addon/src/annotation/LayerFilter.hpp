// A tool's layer filter: an empty list takes every layer.
#pragma once

#include "ACAPinc.h"

inline bool PassesLayerFilter(const GS::Array<short>& filter, short layer) { return filter.IsEmpty() || filter.Contains(layer); }
