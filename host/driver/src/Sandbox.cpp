// The host's folder and the add-on's files in it.
#include "Sandbox.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "InputError.hpp"

namespace fs = std::filesystem;

namespace driver {

std::string MakeTemporaryFolder(const std::string& prefix)
{
    std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw InputError("cannot make a temporary folder in " + fs::temp_directory_path().string());
    return buffer.data();
}

void RemoveFolder(const std::string& path)
{
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string FindDataFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) throw InputError("cannot find the running program: " + error.message() + "; name the data folder with --data");
    for (fs::path folder = program.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        const fs::path data = folder / "zarvo-data";
        if (fs::is_directory(data / "addon" / "resources", error)) return data.string();
        if (folder == folder.parent_path()) break;
    }
    throw InputError("no folder zarvo-data beside " + program.string() + " or above it; name the data folder with --data");
}

void InstallAddOnFiles(const std::string& dataFolder, const std::string& programFolder)
{
    const fs::path source = fs::path(dataFolder) / "addon" / "library";
    const fs::path target = fs::path(programFolder) / "Add-Ons" / "ZARVO-Add-Ons";
    std::error_code error;
    fs::create_directories(target, error);
    if (error) throw InputError("cannot make the add-on's folder " + target.string() + ": " + error.message());
    if (!fs::exists(source)) return;
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) throw InputError("cannot install the add-on's files into " + target.string() + ": " + error.message());
}

std::string ReadTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    const fs::path file(path);
    std::error_code ignored;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw InputError(path + ": cannot be written");
}

}  // namespace driver
