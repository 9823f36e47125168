// A DXF drawing as the host imports it: lines, arcs, circles, polylines,
// fills with their holes and texts with their anchors on the drawing's
// layers, in metres, converted by scripts/dxf_to_model.py (Debian's
// python3-ezdxf) into the model format.
#pragma once

#include <string>

namespace driver {

struct DxfImport {
    std::string model;    // the model file's text
    std::string counts;   // the converter's counts: entities converted and those it could not map, by type
    std::string reader;   // which of the converter's readers read it: "light", "plain" or "recovering"
    std::string drawing;  // the drawing's units and extent: {"units": "mm", "from": "header", "extent": [...]}
};

// How long the converter may run before it is stopped (the driver's
// --dxf-time-limit).
constexpr double DefaultDxfTimeLimitSeconds = 180.0;

// Converts the drawing; throws InputError when the converter cannot run,
// refuses the file or runs past the time limit. The file name is handed to the
// converter as an argument, never through a shell.
DxfImport ImportDxf(const std::string& dxfPath, double timeLimitSeconds = DefaultDxfTimeLimitSeconds);

}  // namespace driver
