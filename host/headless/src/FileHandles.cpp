// The Windows calls that look at a file without reading it: its attributes,
// and a handle that gives its final path, links resolved. Paths map into the
// sandbox both ways.
#include <cstring>
#include <filesystem>

#include <sys/stat.h>

#include "HostInternals.hpp"
#include "Win32Interface.hpp"

// lstat looks at the link itself rather than its target. A link is reported as a reparse point,
// with the directory flag added when its target is a folder. Anything that is neither a folder nor
// a regular file is reported as a device.
DWORD GetFileAttributesA(LPCSTR path)
{
    const headless::Host* host = headless::CurrentHost();
    if (host == nullptr || path == nullptr)
        return INVALID_FILE_ATTRIBUTES;
    const std::string mapped = host->MapPath(path);
    struct stat status;
    if (::lstat(mapped.c_str(), &status) != 0)
        return INVALID_FILE_ATTRIBUTES;
    if (S_ISLNK(status.st_mode)) {
        struct stat target;
        const bool folder = ::stat(mapped.c_str(), &target) == 0 && S_ISDIR(target.st_mode);
        return FILE_ATTRIBUTE_REPARSE_POINT | (folder ? FILE_ATTRIBUTE_DIRECTORY : 0);
    }
    if (S_ISDIR(status.st_mode))
        return FILE_ATTRIBUTE_DIRECTORY;
    if (!S_ISREG(status.st_mode))
        return FILE_ATTRIBUTE_DEVICE;
    // A file is read-only only when nobody has write permission. Mode 0444 gives
    // FILE_ATTRIBUTE_READONLY, while 0644 gives FILE_ATTRIBUTE_NORMAL.
    return (status.st_mode & 0222) == 0 ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
}

HANDLE CreateFileA(LPCSTR path, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD flags, HANDLE)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr || path == nullptr || disposition != OPEN_EXISTING)
        return INVALID_HANDLE_VALUE;
    std::error_code error;
    // canonical resolves links and fails when the path does not exist, so only existing files get
    // a handle.
    const std::filesystem::path file = std::filesystem::canonical(host->MapPath(path), error);
    if (error)
        return INVALID_HANDLE_VALUE;
    // A folder opens only with backup semantics, as on Windows.
    if (std::filesystem::is_directory(file, error) && !(flags & FILE_FLAG_BACKUP_SEMANTICS))
        return INVALID_HANDLE_VALUE;
    headless::Host::Internals& inner = host->Inner();
    // Handle values come from a counter stepped by 4: the first is 4, the next 8. Each handle maps
    // to its resolved path until CloseHandle erases it.
    inner.lastFileHandle += 4;
    inner.fileHandles[inner.lastFileHandle] = file.string();
    return reinterpret_cast<HANDLE>(inner.lastFileHandle);
}

DWORD GetFinalPathNameByHandleA(HANDLE file, LPSTR buffer, DWORD size, DWORD)
{
    const headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return 0;
    const auto& handles = host->Inner().fileHandles;
    const auto open = handles.find(reinterpret_cast<GS::UIntPtr>(file));
    if (open == handles.end())
        return 0;
    const std::optional<std::string> windowsPath = host->WindowsPath(open->second);
    if (!windowsPath)
        return 0;
    // A path with a drive letter gets the "\\?\" prefix. For example, "C:\a" becomes "\\?\C:\a",
    // which is eight characters long.
    const std::string path = (windowsPath->size() >= 2 && (*windowsPath)[1] == ':' ? "\\\\?\\" : "") + *windowsPath;
    // The size must leave room for the terminator. Continuing the example, a size of 8 returns 9,
    // the size needed. A size of 9 copies the path and returns 8, the length without the
    // terminator.
    if (buffer == nullptr || path.size() >= size)
        return DWORD(path.size() + 1);
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return DWORD(path.size());
}

BOOL CloseHandle(HANDLE handle)
{
    headless::Host* host = headless::CurrentHost();
    // A handle that is unknown or already closed returns 0.
    return host != nullptr && host->Inner().fileHandles.erase(reinterpret_cast<GS::UIntPtr>(handle)) == 1 ? 1 : 0;
}
