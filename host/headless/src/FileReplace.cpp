// The Windows calls that flush, rename and delete files, with Windows paths
// mapped into the sandbox.
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "HeadlessHost.hpp"

namespace {

std::string Mapped(const char* path)
{
    return headless::Host::Exists() ? headless::Host::Current().MapPath(path) : std::string(path);
}

}  // namespace

int _fileno(std::FILE* file) { return file != nullptr ? ::fileno(file) : -1; }

int _commit(int fd) { return fd >= 0 && ::fsync(fd) == 0 ? 0 : -1; }

BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags)
{
    if (from == nullptr || to == nullptr)
        return 0;
    const std::string target = Mapped(to);
    struct stat existing;
    if (::lstat(target.c_str(), &existing) == 0) {
        if (!(flags & MOVEFILE_REPLACE_EXISTING))
            return 0;
        // Windows replaces a file or a link, never a read-only file (no write
        // permission for anyone), a folder or anything else.
        if (S_ISREG(existing.st_mode) && (existing.st_mode & 0222) == 0)
            return 0;
        if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
            return 0;
    }
    return std::rename(Mapped(from).c_str(), target.c_str()) == 0 ? 1 : 0;
}

BOOL DeleteFileA(LPCSTR path) { return path != nullptr && ::unlink(Mapped(path).c_str()) == 0 ? 1 : 0; }
