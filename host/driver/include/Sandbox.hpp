// The folder the host runs in, and the add-on's files installed into it.
#pragma once

#include <string>

namespace driver {

// A fresh, empty temporary folder.
std::string MakeTemporaryFolder(const std::string& prefix);
void RemoveFolder(const std::string& path);
// Copies the add-on's install folder of the repository (addon/library) into
// the host's program folder as "Add-Ons/ZARVO-Add-Ons/". `programFolder` is
// the sandbox path of the program folder.
void InstallAddOnFiles(const std::string& repository, const std::string& programFolder);
std::string ReadTextFile(const std::string& path);    // InputError when unreadable
void WriteTextFile(const std::string& path, const std::string& text);  // InputError when unwritable

}  // namespace driver
