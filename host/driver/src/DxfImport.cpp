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

// The most of the converter's last line that is kept: its counts, or what
// a refusal says.
constexpr std::size_t MostOfLastLine = 4000;

// The last line that is not empty: the converter's counts, or its error.
std::string LastLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const std::size_t start = text.find_last_of('\n');
    if (start != std::string::npos)
        text.erase(0, start + 1);
    return text;
}

// At most MostOfLastLine bytes of the text, cut between two characters.
std::string Shortened(std::string text)
{
    if (text.size() <= MostOfLastLine)
        return text;
    std::size_t end = MostOfLastLine;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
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

// The converter's "drawing": {"units": "mm", "from": "header", "extent": [x0,
// y0, x1, y1] or null}, and "code": N where the header's units are not taken.
void ReadDrawing(const std::string& text, DxfImport& result)
{
    const JsonDocument document(text, "drawing");
    JsonObject drawing = document.Root().Object();
    result.units = drawing.Need("units").String();
    result.unitsFrom = drawing.Need("from").String();
    if (const std::optional<JsonValue> code = drawing.Get("code"))
        result.unknownUnitsCode = code->Integer(INT64_MIN, INT64_MAX);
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

std::string DxfRefusal(const std::string& lastLine)
{
    std::string said;
    if (!lastLine.empty() && lastLine.front() == '{') {
        try {
            const JsonDocument document(lastLine, "the converter's message");
            JsonObject message = document.Root().Object();
            said = message.Need("error").String();
        } catch (const InputError&) {
            return "the converter stopped, and its message could not be read";
        }
    } else {
        said = lastLine;
    }
    if (said.empty())
        return "the converter stopped";
    // What the drawing held, quoted in the sentence, is shown; its control
    // characters (but tabs) are not passed to the terminal.
    for (char& c : said) {
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            c = '?';
    }
    return Shortened(said);
}

namespace {

// The units the user may choose (--dxf-units), and as a message lists them.
constexpr const char* UnitsChoices[] = {"mm", "cm", "m", "in", "ft"};
constexpr const char* UnitsChoicesListed = "mm, cm, m, in or ft";

// The units by name, as the warning names them, and metres per unit.
struct UnitsInfo {
    const char* name;
    double metres;
};
const UnitsInfo* UnitsOf(const std::string& units)
{
    static const std::map<std::string, UnitsInfo> known = {
        {"mm", {"millimetres", 0.001}}, {"cm", {"centimetres", 0.01}}, {"dm", {"decimetres", 0.1}}, {"m", {"metres", 1.0}},
        {"km", {"kilometres", 1000.0}}, {"in", {"inches", 0.0254}},    {"ft", {"feet", 0.3048}},    {"yd", {"yards", 0.9144}},
    };
    const auto it = known.find(units);
    return it == known.end() ? nullptr : &it->second;
}

std::string UnitsName(const std::string& units)
{
    const UnitsInfo* info = UnitsOf(units);
    return info == nullptr ? "\"" + units + "\"" : info->name;
}

std::string Metres(double metres)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", metres);
    return text;
}

// A size the drawing would have: to a tenth of a metre ("78.6 x 68.0 m").
std::string WouldBe(double width, double depth)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.1f x %.1f m", width, depth);
    return text;
}

// The units among the user's choices, other than those taken, in which the
// drawing's larger side would be a building plan's: "as millimetres it
// would be 78.6 x 68.0 m, as centimetres ..."; empty when there are none,
// or the units taken are not known.
std::string UnitsThatFit(const std::string& taken, double width, double depth)
{
    const UnitsInfo* from = UnitsOf(taken);
    if (from == nullptr)
        return std::string();
    std::string fits;
    for (const char* choice : UnitsChoices) {
        if (taken == choice)
            continue;
        const UnitsInfo& to = *UnitsOf(choice);
        const double factor = to.metres / from->metres, w = width * factor, d = depth * factor, side = std::max(w, d);
        if (side < PlausiblePlanMinMetres || side > PlausiblePlanMaxMetres)
            continue;
        fits += fits.empty() ? "as " + std::string(to.name) + " it would be " : ", as " + std::string(to.name) + " ";
        fits += WouldBe(w, d);
    }
    return fits;
}

}  // namespace

bool IsDxfUnitsChoice(const std::string& units)
{
    for (const char* choice : UnitsChoices)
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
    const double width = e[2] - e[0], depth = e[3] - e[1], side = std::max(width, depth);
    std::string size;
    if (side < PlausiblePlanMinMetres)
        size = ", smaller than a building plan (its larger side under " + Metres(PlausiblePlanMinMetres) + " m)";
    else if (side > PlausiblePlanMaxMetres)
        size = ", larger than a building plan (its larger side over " + Metres(PlausiblePlanMaxMetres) + " m)";
    else if (!drawing.unknownUnitsCode)
        return std::string();
    // Units the header names but the converter does not take leave the
    // drawing's size unknown, whatever it comes to in millimetres.
    const std::string from = drawing.unknownUnitsCode ? "as its header's unit code " + std::to_string(*drawing.unknownUnitsCode) +
                                                            " is not one the converter takes"
                             : drawing.unitsFrom == "header"  ? "as its header says"
                             : drawing.unitsFrom == "default" ? "as its header names no units"
                             : drawing.unitsFrom == "option"  ? "as --dxf-units says"
                                                              : "from \"" + drawing.unitsFrom + "\"";
    std::string warning =
        "taken in " + UnitsName(drawing.units) + " (" + from + "), the drawing is " + DxfExtentText(drawing) + size;
    const std::string fits = UnitsThatFit(drawing.units, width, depth);
    if (!fits.empty())
        warning += "; " + fits;
    else if (!size.empty())
        warning += std::string("; in none of ") + UnitsChoicesListed + " would it be a building plan's size";
    return warning + "; if it is drawn in other units, --dxf-units names them";
}

DxfImport ImportDxf(const std::string& dxfPath, double timeLimitSeconds, const std::string& units)
{
    if (!units.empty() && !IsDxfUnitsChoice(units))
        throw InputError("\"" + units + "\": no drawing units (" + UnitsChoicesListed + ")");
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
        throw InputError(refused + DxfRefusal(summary));
    DxfImport result = ReadDxfSummary(Shortened(summary), dxfPath);
    result.model = std::move(model);
    return result;
}

}  // namespace driver
