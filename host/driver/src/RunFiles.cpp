// The files of one run, compared as the system finds them.
#include "RunFiles.hpp"

#include <sys/stat.h>

#include <filesystem>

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
}

}  // namespace driver
