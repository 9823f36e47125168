#include "DxfImport.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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

}  // namespace

DxfImport ImportDxf(const std::string& dxfPath)
{
    if (!std::filesystem::is_regular_file(dxfPath)) throw InputError(dxfPath + ": no such drawing");
    const std::filesystem::path temp = std::filesystem::temp_directory_path() /
                                       ("zarvo-dxf-" + std::to_string(getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(temp);
    const std::string out = (temp / "model.json").string(), err = (temp / "counts.json").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string script = ZARVO_DXF_CONVERTER;
    std::vector<char*> argv{const_cast<char*>(Python), const_cast<char*>(script.c_str()), const_cast<char*>(dxfPath.c_str()),
                            nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, Python, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    DxfImport result{ReadAll(out), ReadAll(err)};
    std::filesystem::remove_all(temp);
    if (spawned != 0) throw InputError(std::string("the DXF converter could not be started with ") + Python);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw InputError(dxfPath + ": the drawing could not be converted: " + result.counts);
    while (!result.counts.empty() && (result.counts.back() == '\n' || result.counts.back() == '\r')) result.counts.pop_back();
    return result;
}

}  // namespace driver
