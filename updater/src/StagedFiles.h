// Files written beside their targets and only put in place once they are
// whole: downloads wait as temporary files until every one has arrived, and
// small files (the settings, the install journal) are replaced in one rename.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

// Creates and opens for writing a new, empty file beside `target`, named after
// it with a ".part" ending. Never opens a file that exists already, nor one
// whose name is in `reserved`. Null when no such file can be made.
std::unique_ptr<QFile> OpenTempBeside(const QString& target, const QSet<QString>& reserved);

// A name beside `target`, `target` + `ending` or numbered like the temporary
// files, that nothing uses yet and that is not in `reserved`. Empty when none
// is free.
QString FreeNameBeside(const QString& target, const QString& ending, const QSet<QString>& reserved);

// Whether a file or folder (or a link, even a broken one) is at `path`.
bool PathTaken(const QString& path);

// Writes what the file holds through to the disk, so that it survives a
// power cut once this returns true.
bool SyncToDisk(QFileDevice& file);

// Moves `from` onto `to` in one step, replacing a file at `to`.
bool RenameOver(const QString& from, const QString& to);

// The file that replacing `path` replaces: `path` itself when nothing or a
// file is there; for a symbolic link the file it leads to (its real path),
// and for a broken one the file its last link names, which replacing
// makes, when that file's folder is there. Empty when what is there is no
// file (a folder, a device, a pipe), or a broken link leads into no folder
// or round a loop.
QString ReplaceableFile(const QString& path);

// Replaces the file at `path` (through a link, the file it leads to, and the
// link stays; see ReplaceableFile) with `data`, whole or not at all: the data goes
// to a temporary file beside it, is flushed to the disk and checked by
// `check` (given the temporary file's path) when there is one, and only then
// renamed over `path`. On any failure (what is there is no file, say) the
// file at `path` is as it was and no temporary file is left.
bool ReplaceWhole(const QString& path, const QByteArray& data, const std::function<bool(const QString& temp)>& check = {});
