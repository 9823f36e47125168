// Where the files of an update go.
//
// Each entry of the server's file list is a path relative to the updater's
// folder, with "/" between folders and ".." climbing one folder. An entry may
// climb, but never out of the add-on's folder, which is the parent of the
// updater's folder.
#pragma once

#include <QString>
#include <QStringList>

// The local path of `entry`, resolved against `appFolder` without touching the
// disk. Empty when the entry is malformed (an empty or "." segment, a
// backslash, a colon, a leading "/", a control character, or a last segment
// "..") or when it leads out of the add-on's folder.
QString ResolveEntry(const QString& appFolder, const QString& entry);

// Where `entry` lands, found without changing the disk: its path as
// ResolveEntry gives it, the deepest of its folders that exists already, and
// the folders that an install would have to create, outermost first.
struct LocalPath {
    QString path;
    QString existing;
    QStringList missing;
};

// False, with `plan` empty, when the entry is refused, when a folder on the
// way is a file, or when an existing folder on the way really lies outside
// the add-on's folder (a symbolic link leading out).
bool PlanLocalPath(const QString& appFolder, const QString& entry, LocalPath* plan);

// The local path of `entry` as ResolveEntry gives it, after creating its
// missing folders. Empty when the entry is refused, when a folder cannot be
// made, or when an existing folder on the way really lies outside the add-on's
// folder (a symbolic link leading out).
QString LocalPathFor(const QString& appFolder, const QString& entry);
