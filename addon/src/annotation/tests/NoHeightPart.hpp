// A library of its own for the tools that read an object's height: one piece
// of furniture, "矮凳", whose part names "A" and "B" but no "ZZYZX". The
// host's parts all have a height; a container has only the parameters it names.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace annotationtest {

constexpr const char* NoHeightPart = "矮凳";

// The container's path on disk (written once per test program, removed at
// its end), as a model file's "libraries" entry takes it.
inline std::string NoHeightLibrary()
{
    struct File {
        std::string path =
            (std::filesystem::temp_directory_path() / ("zarvo-no-height-" + std::to_string(::getpid()) + ".lcf")).string();
        File()
        {
            std::ofstream(path) << R"({"container": "ZARVO library container", "version": 1, "parts": [
                {"name": "矮凳", "ownUnID": "{5A1B2C3D-0000-4000-8000-00000000D001}-{5A1B2C3D-0000-4000-8000-00000000D002}",
                 "a": 0.4, "b": 0.4, "params": [{"name": "A", "type": "length", "value": 0.4},
                                               {"name": "B", "type": "length", "value": 0.4},
                                               {"name": "seat", "type": "length", "value": 0.45}]}]})";
        }
        ~File()
        {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    };
    static const File file;
    return file.path;
}

}  // namespace annotationtest
