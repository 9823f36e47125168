// The C runtime's file opening, with Windows paths mapped into the sandbox.
#include <cerrno>

#include "HeadlessHost.hpp"

int fopen_s(std::FILE** file, const char* path, const char* mode)
{
    if (file == nullptr || path == nullptr || mode == nullptr)
        return EINVAL;
    const std::string mapped = headless::Host::Exists() ? headless::Host::Current().MapPath(path) : std::string(path);
    *file = std::fopen(mapped.c_str(), mode);
    return *file != nullptr ? 0 : (errno != 0 ? errno : EIO);
}
