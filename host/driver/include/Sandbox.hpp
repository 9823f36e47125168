// The folder the host runs in, and the add-on's files installed into it.
#pragma once

#include <functional>
#include <string>

#include "TextSink.hpp"

namespace driver {

// A fresh, empty temporary folder.
std::string MakeTemporaryFolder(const std::string& prefix);
void RemoveFolder(const std::string& path);
// The driver's data folder: laid out as the repository (addon/resources,
// addon/library, host/library/standard.lcf). Found as "zarvo-data" in the
// running program's folder or in one above it (the build makes one at its
// root); InputError when there is none.
std::string FindDataFolder();
// Copies the add-on's install folder of the data folder (addon/library) into
// the host's program folder as "Add-Ons/ZARVO-Add-Ons/". `programFolder` is
// the sandbox path of the program folder.
void InstallAddOnFiles(const std::string& dataFolder, const std::string& programFolder);
std::string ReadTextFile(const std::string& path);  // InputError when unreadable
// The file an output path names: the path itself, or where its symbolic
// links lead. InputError, naming the path, when that file exists and is not a
// regular file (a folder, a device, a pipe).
std::string OutputFile(const std::string& path);
// Makes a new file beside `file`, named after it ("<file>.tmp-" and six
// random characters), for its owner alone, as the writes below make their
// temporary file: its open descriptor, its name in `name`; -1, with errno
// set, when it cannot be made.
int MakeTemporaryBeside(const std::string& file, std::string& name);
// Replaces the file OutputFile names whole or not at all; InputError, with
// nothing changed, when it cannot be written.
void WriteTextFile(const std::string& path, const std::string& text);
// The same with the text `make` writes into the sink, handed to the file in
// pieces as it is made.
void WriteFileFrom(const std::string& path, const std::function<void(TextSink&)>& make);

}  // namespace driver
