#include "DxfImport.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "InputError.hpp"

extern char** environ;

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
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const std::size_t start = text.find_last_of('\n');
    if (start != std::string::npos) text.erase(0, start + 1);
    if (text.size() > 4000) text.resize(4000);
    return text;
}

}  // namespace

DxfImport ImportDxf(const std::string& dxfPath)
{
    if (!std::filesystem::is_regular_file(dxfPath)) throw InputError(dxfPath + ": no such drawing");
    // The converter's output goes to files of a fresh private folder.
    std::string folder = (std::filesystem::temp_directory_path() / "zarvo-dxf-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) throw InputError("no temporary folder for the DXF converter");
    const std::string out = folder + "/model.json", err = folder + "/messages.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // An argument list, no shell; -I: no user site packages, no PYTHON* variables.
    const std::string script = ZARVO_DXF_CONVERTER;
    std::vector<std::string> arguments{Python, "-I", script, dxfPath};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, Python, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned == 0)
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    DxfImport result{ReadAll(out), LastLine(ReadAll(err))};
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (spawned != 0) throw InputError(std::string("the DXF converter could not be started with ") + Python);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw InputError(dxfPath + ": the drawing could not be converted: " +
                         (result.counts.empty() ? std::string("the converter stopped") : result.counts));
    return result;
}

}  // namespace driver
