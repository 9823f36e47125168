#include "shell/WholeFileWrite.hpp"

#include <cstdio>
#include <optional>

#include "ACAPinc.h"

namespace {

// A final path as Windows gives it ("\\?\C:\a\b", "\\?\UNC\server\share\b") in
// the form the other file calls take ("C:\a\b", "\\server\share\b").
std::string WithoutLongPathPrefix(const std::string& path)
{
    const std::string longPath = "\\\\?\\", longShare = "\\\\?\\UNC\\";
    if (path.compare(0, longShare.size(), longShare) == 0)
        return "\\\\" + path.substr(longShare.size());
    if (path.compare(0, longPath.size(), longPath) == 0)
        return path.substr(longPath.size());
    return path;
}

// The file a write to `path` replaces: the path itself, or for a link the
// file it leads to (so the link stays a link); nothing for a link that leads
// to no file (a dangling one, or one to a folder).
std::optional<std::string> FileToReplace(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    // Opened without backup semantics, a folder does not open.
    const HANDLE file =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string target(MAX_PATH, '\0');
    DWORD length = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        length = GetFinalPathNameByHandleA(file, target.data(), DWORD(target.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length < target.size())
            break;
        target.resize(length);
    }
    CloseHandle(file);
    if (length == 0 || length >= target.size())
        return std::nullopt;
    target.resize(length);
    return WithoutLongPathPrefix(target);
}

// Writes, flushes and closes the file; false when any step fails.
bool WriteAndClose(std::FILE* file, const std::string& bytes)
{
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = _commit(_fileno(file)) == 0 && ok;
    return std::fclose(file) == 0 && ok;
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::string& bytes)
{
    const std::optional<std::string> target = FileToReplace(path);
    if (!target)
        return false;
    const std::string temporary = *target + ".tmp";
    std::FILE* file = nullptr;
    if (fopen_s(&file, temporary.c_str(), "wb") != 0 || file == nullptr)
        return false;
    if (WriteAndClose(file, bytes) &&
        MoveFileExA(temporary.c_str(), target->c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return true;
    DeleteFileA(temporary.c_str());
    return false;
}
