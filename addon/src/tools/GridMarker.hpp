// Placing and rewriting grid elements: objects of the grid variation placed
// from the host's grid marker part, their values read and written by name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ACAPinc.h"

extern const char* const GridMarkerPartName;

struct GridMarkerValues {
    std::vector<std::pair<const char*, double>> reals;
    std::string text;  // "AC_MarkerText_1" (UTF-8)
};

// Places one grid element at the position with the rotation and writes the
// values; `layer` 0 keeps the grid tool's default layer. The default layer or
// the given one is made usable first. False when the marker part is not
// loaded or the host refuses.
bool PlaceGridMarker(const API_Coord& position, double rotation, short layer, const GridMarkerValues& values);

// A grid element's origin, rotation, mirror flag and "AC_Length"; false when
// it is not an object of the grid marker part or cannot be read.
struct GridElement {
    API_Guid guid{};
    API_Coord origin{};
    double rotation = 0.0;
    bool mirrored = false;
    double length = 0.0;
};
bool ReadGridElement(const API_Guid& guid, bool gridVariationOnly, GridElement& grid);

// Writes a new origin and length into the grid element (one change); with
// `rewriteMemo`, writes the parameters once more on their own. The host's
// error of the last step.
GSErrCode WriteGridGeometry(const API_Guid& guid, const API_Coord& origin, double length, bool rewriteMemo);

// Writes the marker text.
void WriteGridText(const API_Guid& guid, const std::string& text);
