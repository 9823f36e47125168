#include "DxfImport.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "ChildProcess.hpp"
#include "InputError.hpp"
#include "JsonIn.hpp"

namespace driver {
namespace {

constexpr const char* Python = "/usr/bin/python3";

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last line that is not empty, at most 4000 bytes of it: the converter's
// counts, or its error.
std::string LastLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const std::size_t start = text.find_last_of('\n');
    if (start != std::string::npos)
        text.erase(0, start + 1);
    if (text.size() > 4000)
        text.resize(4000);
    return text;
}

// The end of the list or object that starts at `start` (brackets within its
// texts passed over); npos when it does not end.
std::size_t ValueEnd(const std::string& text, std::size_t start)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return std::string::npos;
}

// The converter's "drawing": {"units": "mm", "from": "header", "extent": [x0, y0, x1, y1] or null}.
void ReadDrawing(const std::string& text, DxfImport& result)
{
    const JsonDocument document(text, "drawing");
    JsonObject drawing = document.Root().Object();
    result.units = drawing.Need("units").String();
    result.unitsFrom = drawing.Need("from").String();
    const JsonValue extent = drawing.Need("extent");
    if (!extent.IsNull()) {
        const std::vector<JsonValue> corners = extent.Numbers(4, 4);
        result.extent = std::array<double, 4>{corners[0].Number(), corners[1].Number(), corners[2].Number(), corners[3].Number()};
    }
}

}  // namespace

DxfImport ReadDxfSummary(const std::string& summary, const std::string& dxfPath)
{
    DxfImport result;
    result.counts = summary;
    const std::string head = "{\"reader\": \"";
    if (summary.compare(0, head.size(), head) != 0)
        return result;
    const std::size_t end = summary.find("\", ", head.size());
    if (end == std::string::npos)
        return result;
    result.reader = summary.substr(head.size(), end - head.size());
    std::string rest = summary.substr(end + 3);
    const std::string drawing = "\"drawing\": ";
    if (rest.compare(0, drawing.size(), drawing) == 0) {
        const std::size_t valueEnd = ValueEnd(rest, drawing.size());
        if (valueEnd == std::string::npos || rest.compare(valueEnd, 2, ", ") != 0)
            throw InputError(dxfPath + ": the converter's summary could not be read: " + summary);
        try {
            ReadDrawing(rest.substr(drawing.size(), valueEnd - drawing.size()), result);
        } catch (const InputError& e) {
            throw InputError(dxfPath + ": the converter's summary could not be read: " + e.what());
        }
        rest.erase(0, valueEnd + 2);
    }
    result.counts = "{" + rest;
    return result;
}

namespace {

// The units by name, as the warning names them.
std::string UnitsName(const std::string& units)
{
    static const std::map<std::string, std::string> names = {
        {"mm", "millimetres"}, {"cm", "centimetres"}, {"dm", "decimetres"}, {"m", "metres"},
        {"km", "kilometres"},  {"in", "inches"},      {"ft", "feet"},       {"yd", "yards"},
    };
    const auto it = names.find(units);
    return it == names.end() ? "\"" + units + "\"" : it->second;
}

std::string Metres(double metres)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", metres);
    return text;
}

}  // namespace

bool IsDxfUnitsChoice(const std::string& units)
{
    for (const char* choice : {"mm", "cm", "m", "in", "ft"})
        if (units == choice)
            return true;
    return false;
}

std::string DxfExtentText(const DxfImport& drawing)
{
    if (!drawing.extent)
        return "none";
    const std::array<double, 4>& e = *drawing.extent;
    return Metres(e[2] - e[0]) + " x " + Metres(e[3] - e[1]) + " m";
}

std::string DxfUnitsWarning(const DxfImport& drawing)
{
    if (!drawing.extent)
        return std::string();
    const std::array<double, 4>& e = *drawing.extent;
    const double side = std::max(e[2] - e[0], e[3] - e[1]);
    std::string size;
    if (side < PlausiblePlanMinMetres)
        size = "smaller than a building plan (its larger side under " + Metres(PlausiblePlanMinMetres) + " m)";
    else if (side > PlausiblePlanMaxMetres)
        size = "larger than a building plan (its larger side over " + Metres(PlausiblePlanMaxMetres) + " m)";
    else
        return std::string();
    const std::string from = drawing.unitsFrom == "header"    ? "as its header says"
                             : drawing.unitsFrom == "default" ? "as its header names no units"
                             : drawing.unitsFrom == "option"  ? "as --dxf-units says"
                                                              : "from \"" + drawing.unitsFrom + "\"";
    return "taken in " + UnitsName(drawing.units) + " (" + from + "), the drawing is " + DxfExtentText(drawing) + ", " + size +
           "; if it is drawn in other units, --dxf-units names them";
}

DxfImport ImportDxf(const std::string& dxfPath, double timeLimitSeconds, const std::string& units)
{
    if (!units.empty() && !IsDxfUnitsChoice(units))
        throw InputError("\"" + units + "\": no drawing units (mm, cm, m, in or ft)");
    if (!std::filesystem::is_regular_file(dxfPath))
        throw InputError(dxfPath + ": no such drawing");
    // The converter's output goes to files of a fresh private folder.
    std::string folder = (std::filesystem::temp_directory_path() / "zarvo-dxf-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr)
        throw InputError("no temporary folder for the DXF converter");
    const std::string out = folder + "/model.json", err = folder + "/messages.txt";
    // -I: no user site packages, no PYTHON* variables.
    std::vector<std::string> command = {Python, "-I", ZARVO_DXF_CONVERTER};
    if (!units.empty())
        command.push_back("--units=" + units);
    // The drawing's path after "--": a file named like an option is a file.
    command.push_back("--");
    command.push_back(dxfPath);
    const ChildRun run = RunChild(command, out, err, timeLimitSeconds);
    std::string model = ReadAll(out);
    const std::string summary = LastLine(ReadAll(err));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    const std::string refused = dxfPath + ": the drawing could not be converted: ";
    if (!run.started)
        throw InputError(std::string("the DXF converter could not be started with ") + Python);
    if (run.stopped) {
        std::ostringstream limit;
        limit << timeLimitSeconds;
        throw InputError(refused + "the converter ran past the time limit of " + limit.str() + " s and was stopped");
    }
    if (!run.exited || run.exitCode != 0)
        throw InputError(refused + (summary.empty() ? std::string("the converter stopped") : summary));
    DxfImport result = ReadDxfSummary(summary, dxfPath);
    result.model = std::move(model);
    return result;
}

}  // namespace driver
