#include "DxfImport.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "ChildProcess.hpp"
#include "InputError.hpp"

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

// The converter's summary split into the reader it names first, the
// drawing's units and extent it gives second, and the counts without them
// (what the log keeps): {"reader": "plain", "drawing": {...}, "converted": ...}
// gives "plain", {...} and {"converted": ...}.
void SplitReader(DxfImport& result)
{
    const std::string head = "{\"reader\": \"";
    if (result.counts.compare(0, head.size(), head) != 0)
        return;
    const std::size_t end = result.counts.find("\", ", head.size());
    if (end == std::string::npos)
        return;
    result.reader = result.counts.substr(head.size(), end - head.size());
    std::string rest = result.counts.substr(end + 3);
    const std::string drawing = "\"drawing\": {";
    if (rest.compare(0, drawing.size(), drawing) == 0) {
        // The drawing's member holds no braces of its own but its object's.
        const std::size_t close = rest.find('}');
        if (close != std::string::npos && rest.compare(close + 1, 2, ", ") == 0) {
            result.drawing = rest.substr(drawing.size() - 1, close + 2 - drawing.size());
            rest = rest.substr(close + 3);
        }
    }
    result.counts = "{" + rest;
}

}  // namespace

DxfImport ImportDxf(const std::string& dxfPath, double timeLimitSeconds)
{
    if (!std::filesystem::is_regular_file(dxfPath))
        throw InputError(dxfPath + ": no such drawing");
    // The converter's output goes to files of a fresh private folder.
    std::string folder = (std::filesystem::temp_directory_path() / "zarvo-dxf-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr)
        throw InputError("no temporary folder for the DXF converter");
    const std::string out = folder + "/model.json", err = folder + "/messages.txt";
    // -I: no user site packages, no PYTHON* variables.
    const ChildRun run = RunChild({Python, "-I", ZARVO_DXF_CONVERTER, dxfPath}, out, err, timeLimitSeconds);
    DxfImport result{ReadAll(out), LastLine(ReadAll(err)), {}, {}};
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
        throw InputError(refused + (result.counts.empty() ? std::string("the converter stopped") : result.counts));
    SplitReader(result);
    return result;
}

}  // namespace driver
