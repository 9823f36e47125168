// The files of one run, compared as the system finds them.
#include "RunFiles.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "InputError.hpp"
#include "Sandbox.hpp"

namespace fs = std::filesystem;

namespace driver {

namespace {

// A file as the system finds it: its absolute, normal path with the links of
// its folders followed, and its device and inode when it exists.
struct FileIdentity {
    fs::path path;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
};

FileIdentity Identify(const std::string& file)
{
    FileIdentity identity;
    std::error_code error;
    fs::path absolute = fs::absolute(file, error);
    if (error)
        absolute = fs::path(file);
    identity.path = fs::weakly_canonical(absolute, error);
    if (error)
        identity.path = absolute.lexically_normal();
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) {
        identity.exists = true;
        identity.device = status.st_dev;
        identity.inode = status.st_ino;
    }
    return identity;
}

bool SameFile(const FileIdentity& a, const FileIdentity& b)
{
    return a.path == b.path || (a.exists && b.exists && a.device == b.device && a.inode == b.inode);
}

[[noreturn]] void Unwritable(const RunFile& output, int error)
{
    throw InputError(output.path + ": cannot be written: " + std::strerror(error));
}

// Makes, and removes at once, the file the write makes first: a temporary
// file beside the output (MakeTemporaryBeside, Sandbox.hpp), with the folders the
// write would make for it, which go again too. An existing file is never
// opened (the name is new and made exclusively), and nothing stays.
void ProbeOutput(const RunFile& output)
{
    const fs::path file(OutputFile(output.path));
    const std::string name = file.filename().string();
    if (name.empty() || name == "." || name == "..")
        Unwritable(output, EISDIR);
    // The folders that are missing, the nearest first, up to one that exists.
    std::vector<fs::path> missing;
    for (fs::path folder = file.parent_path();; folder = folder.parent_path()) {
        struct stat status {};
        if (::stat(folder.empty() ? "." : folder.c_str(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                Unwritable(output, ENOTDIR);
            break;
        }
        // The current folder, or the root, gone: nothing above it to make it in.
        if (errno != ENOENT || folder.empty() || folder == folder.parent_path())
            Unwritable(output, errno);
        missing.push_back(folder);
    }
    std::vector<fs::path> made;
    const auto removeMade = [&made] {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            ::rmdir(it->c_str());
    };
    int error = 0;
    for (auto it = missing.rbegin(); it != missing.rend() && error == 0; ++it) {
        if (::mkdir(it->c_str(), 0777) == 0) {
            made.push_back(*it);
        } else {
            // A folder that is there after all ("a/.." once "a" is made) will do.
            error = errno;
            struct stat status {};
            if (error == EEXIST && ::stat(it->c_str(), &status) == 0 && S_ISDIR(status.st_mode))
                error = 0;
        }
    }
    if (error == 0) {
        std::string probe;
        const int fd = MakeTemporaryBeside(file.string(), probe);
        if (fd < 0) {
            error = errno;
        } else {
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    removeMade();
    if (error != 0)
        Unwritable(output, error);
}

}  // namespace

void CheckRunFiles(const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs)
{
    std::vector<FileIdentity> read, written;
    for (const RunFile& input : inputs)
        read.push_back(Identify(input.path));
    for (const RunFile& output : outputs) {
        const FileIdentity file = Identify(OutputFile(output.path));
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (SameFile(file, read[i]) && output.mayBe != inputs[i].name)
                throw InputError(output.name + " would overwrite the input " + inputs[i].name);
        }
        for (std::size_t i = 0; i < written.size(); ++i) {
            if (SameFile(file, written[i]))
                throw InputError(outputs[i].name + " and " + output.name + " are one file");
        }
        written.push_back(file);
    }
    for (const RunFile& output : outputs)
        ProbeOutput(output);
}

}  // namespace driver
