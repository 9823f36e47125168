// Locating the host's program folder.
#include "shell/HostProgramFolder.hpp"

namespace {

constexpr DWORD ExecutablePathBytes = 1024;

}  // namespace

GS::UniString GetHostProgramFolder()
{
    char path[ExecutablePathBytes] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, ExecutablePathBytes);
    // A path that filled the buffer may have been cut short.
    if (length == 0 || length >= ExecutablePathBytes)
        return GS::UniString();

    GS::UniString executable(path);
    const USize backslash = executable.FindLast(UniChar(u'\\'));
    const USize slash = executable.FindLast(UniChar(u'/'));
    USize separator = backslash;
    if (separator == GS::UniString::MaxIndex || (slash != GS::UniString::MaxIndex && slash > separator))
        separator = slash;
    if (separator == GS::UniString::MaxIndex)
        return GS::UniString();
    return executable.GetPrefix(separator + 1);
}
