// The installed version in the updater's own settings file "pz.ini".
#pragma once

#include <QString>

// Sets the key "version" of `group` in the INI file at `path` to `version`,
// keeping every other byte of the file as it was (a byte-order mark, Windows
// line ends, comments, lines the settings reader does not understand). The
// file is replaced whole or not at all, and only once the new content has
// been read back holding `version`. A missing file is created.
bool WriteInstalledVersion(const QString& path, const QString& group, const QString& version);
