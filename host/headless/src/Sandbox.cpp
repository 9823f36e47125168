// The sandbox: Windows paths map into the host's sandbox folder, and the
// Windows calls the add-on makes act on it. Nothing is started, nothing
// outside the sandbox is touched.
#include <cctype>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "HostInternals.hpp"
#include "Win32Interface.hpp"

namespace headless {
namespace {

// An empty sandbox setting means the working folder; trailing slashes are dropped, but a lone "/"
// is kept.
std::string SandboxRoot(const HostConfig& config)
{
    std::string root = config.sandbox.empty() ? std::string(".") : config.sandbox;
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

// A match must end at a separator, so "/sb/x" lies in "/sb" but "/sbx" does not; the folder.back()
// test covers a root of "/".
bool StartsWithFolder(const std::string& path, const std::string& folder)
{
    return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                              (path[folder.size()] == '/' || folder.back() == '/'));
}

// The path's parts below the sandbox: "." dropped, ".." climbing no higher
// than the sandbox itself, doubled separators collapsed.
std::vector<std::string> NormalParts(const std::string& relative)
{
    std::vector<std::string> parts;
    std::stringstream stream(relative);
    std::string part;
    while (std::getline(stream, part, '/')) {
        if (part.empty() || part == ".")
            continue;
        // A ".." with nothing left to climb is dropped, so "../../x" gives just "x".
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    return parts;
}

}  // namespace

// Every result lies under the sandbox root. With root "/sb", "c:\Data\..\..\x.txt" becomes
// "/sb/C/x.txt", and "/etc/hosts" becomes "/sb/etc/hosts".
std::string Host::MapPath(const std::string& windowsPath) const
{
    std::string path = windowsPath;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    const std::string root = SandboxRoot(config);

    // A drive is a folder of the sandbox that ".." does not leave, as a drive root.
    std::string mapped = root;
    std::string relative = path;
    // The drive letter is uppercased, so "c:" and "C:" reach the same folder.
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        mapped += "/" + std::string(1, char(std::toupper(static_cast<unsigned char>(path[0]))));
        relative = path.substr(2);
    } else if (root != "." && StartsWithFolder(path, root)) {
        relative = path.substr(root.size());
    }
    for (const std::string& part : NormalParts(relative))
        mapped += "/" + part;
    return mapped;
}

// The reverse of MapPath for a file that exists: both paths are resolved through links, and one
// outside the sandbox, or not found, gives nothing. "/sb/C/Data/f.txt" becomes "C:\Data\f.txt",
// and "/sb/notes/a" becomes "notes\a".
std::optional<std::string> Host::WindowsPath(const std::string& diskPath) const
{
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(SandboxRoot(config), error);
    if (error)
        return std::nullopt;
    const std::filesystem::path file = std::filesystem::canonical(diskPath, error);
    if (error)
        return std::nullopt;
    const std::filesystem::path relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;

    // The sandbox's folders "A" to "Z" are the drives; anything else is relative to it.
    std::string path;
    for (const std::filesystem::path& part : relative) {
        if (part == ".")
            continue;
        const std::string name = part.string();
        // Only the first part can be a drive, and only as a single uppercase letter.
        if (path.empty() && name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
            path = name + ":";
        else
            path += (path.empty() ? "" : "\\") + name;
    }
    // A bare drive gets its root separator: "/sb/C" gives "C:\".
    if (path.size() == 2 && path[1] == ':')
        path += "\\";
    return path;
}

// The folder keeps its closing separator; an executable path with no separator gives an empty
// folder.
std::string Host::ProgramFolder() const
{
    const std::size_t separator = config.executable.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : config.executable.substr(0, separator + 1);
}

}  // namespace headless

DWORD GetModuleFileNameA(HMODULE, LPSTR buffer, DWORD size)
{
    const headless::Host* host = headless::CurrentHost();
    if (host == nullptr || buffer == nullptr || size == 0)
        return 0;
    const std::string& executable = host->Config().executable;
    // No room for the terminator: with size 5 and an 8-character path, 4 characters and a NUL are
    // written and 5 is returned.
    if (executable.size() >= size) {
        // Cut to the buffer and terminated, as Windows does; the result is the buffer size.
        std::memcpy(buffer, executable.data(), size - 1);
        buffer[size - 1] = '\0';
        return size;
    }
    std::memcpy(buffer, executable.c_str(), executable.size() + 1);
    return DWORD(executable.size());
}

// The call is only recorded and logged; null arguments are stored as empty strings.
HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int showCommand)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return nullptr;
    auto text = [](LPCSTR s) { return s != nullptr ? std::string(s) : std::string(); };
    headless::ShellCall call{text(verb), text(file), text(parameters), text(directory), showCommand};
    host->RecordShellCall(call);
    headless::LogEntryOf(*host, "shell", call.file,
                         {{"verb", call.verb},
                          {"parameters", call.parameters},
                          {"directory", call.directory},
                          {"show", std::to_string(showCommand)}});
    // Values above 32 mean success.
    return reinterpret_cast<HINSTANCE>(GS::IntPtr(42));
}

BOOL GetUserNameA(LPSTR buffer, LPDWORD size)
{
    const headless::Host* host = headless::CurrentHost();
    if (host == nullptr || size == nullptr)
        return 0;
    const std::string& name = host->Config().userName;
    const DWORD needed = DWORD(name.size() + 1);
    // The size asked for counts the terminator; a null or short buffer gets that size back with
    // failure.
    if (buffer == nullptr || *size < needed) {
        *size = needed;
        return 0;
    }
    std::memcpy(buffer, name.c_str(), needed);
    *size = needed;
    return 1;
}

int _access(const char* path, int mode)
{
    const headless::Host* host = headless::CurrentHost();
    if (host == nullptr || path == nullptr)
        return -1;
    // Mode 0 checks only that the file exists; bit 2 adds write and bit 4 adds read, tested on the
    // mapped sandbox path.
    int how = F_OK;
    if (mode & 2)
        how |= W_OK;
    if (mode & 4)
        how |= R_OK;
    return ::access(host->MapPath(path).c_str(), how) == 0 ? 0 : -1;
}
