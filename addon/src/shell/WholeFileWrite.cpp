#include "shell/WholeFileWrite.hpp"

#include <cstdio>

#include "ACAPinc.h"

namespace {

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
    const std::string temporary = path + ".tmp";
    std::FILE* file = nullptr;
    if (fopen_s(&file, temporary.c_str(), "wb") != 0 || file == nullptr) return false;
    if (WriteAndClose(file, bytes) &&
        MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return true;
    DeleteFileA(temporary.c_str());
    return false;
}
