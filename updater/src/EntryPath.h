// Where the files of an update go.
//
// Each entry of the server's file list is a path relative to the updater's
// folder, with "/" between folders and ".." climbing one folder. An entry may
// climb, but never out of the add-on's folder, which is the parent of the
// updater's folder.
#pragma once

#include <QString>

// The local path of `entry`, resolved against `appFolder` without touching the
// disk. Empty when the entry is malformed (an empty or "." segment, a
// backslash, a colon, a leading "/", a control character, or a last segment
// "..") or when it leads out of the add-on's folder.
QString ResolveEntry(const QString& appFolder, const QString& entry);

// The local path of `entry` as ResolveEntry gives it, after creating its
// missing folders. Empty when the entry is refused, when a folder cannot be
// made, or when an existing folder on the way really lies outside the add-on's
// folder (a symbolic link leading out).
QString LocalPathFor(const QString& appFolder, const QString& entry);
