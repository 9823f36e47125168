// Deleting a file, with Windows paths mapped into the sandbox.
#include <cstdio>

#include "HeadlessHost.hpp"

BOOL DeleteFileA(LPCSTR path)
{
    if (path == nullptr) return 0;
    const std::string mapped = headless::Host::Exists() ? headless::Host::Current().MapPath(path) : std::string(path);
    return std::remove(mapped.c_str()) == 0 ? 1 : 0;
}
