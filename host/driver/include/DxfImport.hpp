// A DXF drawing as the host imports it: lines, arcs, circles, polylines,
// fills with their holes and texts with their anchors on the drawing's
// layers, in metres, converted by scripts/dxf_to_model.py (Debian's
// python3-ezdxf) into the model format.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace driver {

struct DxfImport {
    std::string model;   // the model file's text
    std::string counts;  // the converter's counts: entities converted and those it could not map, by type
    std::string reader;  // which of the converter's readers read it: "light", "plain" or "recovering"
    // The units the drawing was taken in ("mm", "cm", "dm", "m", "km", "in",
    // "ft", "yd") and where they came from: "header" ($INSUNITS), "default"
    // (the header names none, or units the converter does not take:
    // millimetres) or "option" (ImportDxf's units).
    // Empty when the converter names none.
    std::string units, unitsFrom;
    // The header's $INSUNITS where it names units the converter does not
    // take (and no option stands over it).
    std::optional<long long> unknownUnitsCode;
    // What was converted spans [min x, min y, max x, max y], in metres; none
    // when nothing was.
    std::optional<std::array<double, 4>> extent;
};

// How long the converter may run before it is stopped (the driver's
// --dxf-time-limit).
constexpr double DefaultDxfTimeLimitSeconds = 180.0;

// The units a drawing may be said to be in, over its header (the driver's
// --dxf-units): "mm", "cm", "m", "in" or "ft".
bool IsDxfUnitsChoice(const std::string& units);

// What a refused drawing's message shows of the converter's last line: the
// sentence of its {"error": "..."}, decoded; a line that is no JSON as it
// stands; at most 4000 bytes, and no control characters but tabs.
std::string DxfRefusal(const std::string& lastLine);

// Converts the drawing, in `units` (IsDxfUnitsChoice) when they are given,
// else in those its header names; throws InputError when the units are no
// choice, the converter cannot run, refuses the file or runs past the time
// limit. The file name is handed to the converter as an argument, never
// through a shell.
DxfImport ImportDxf(const std::string& dxfPath, double timeLimitSeconds = DefaultDxfTimeLimitSeconds,
                    const std::string& units = std::string());

// The converter's summary, the last line it writes to standard error:
// {"reader": "plain", "drawing": {"units": "mm", "from": "header", "extent":
// [x0, y0, x1, y1] or null}, "converted": ...} gives the reader, the units and
// the extent, and the counts without the reader and the drawing
// ({"converted": ...}). A summary that names no drawing gives no units, a
// line that names no reader (an error) is kept whole as the counts;
// InputError, naming the drawing, when its "drawing" cannot be read.
DxfImport ReadDxfSummary(const std::string& summary, const std::string& dxfPath);

// A building plan's larger side is at least this long and at most
// PlausiblePlanMaxMetres; a drawing outside that was most likely taken in the
// wrong units. Floors run from about 25 to 150 m across: one drawn in
// millimetres under an inch header comes in 25.4 times too large (635 m
// and more), one drawn in metres under a millimetre header 1,000 times too
// small.
constexpr double PlausiblePlanMinMetres = 1.0;
constexpr double PlausiblePlanMaxMetres = 500.0;

// The drawing's extent as the log gives it: "54.2 x 30.1 m" (width x depth),
// "none" when nothing was converted.
std::string DxfExtentText(const DxfImport& drawing);

// Why the drawing's extent is no building plan's (its larger side under
// PlausiblePlanMinMetres or over PlausiblePlanMaxMetres), or that its
// header's units were not taken, naming the units taken and those among the
// user's choices in which it would be a plan's size; empty when it is one's
// in units taken from its header or the user, or nothing was converted.
std::string DxfUnitsWarning(const DxfImport& drawing);

}  // namespace driver
