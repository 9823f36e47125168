// Writing a file whole or not at all, for every file the add-on writes
// (settings files first of all).
//
// Contract of WriteWholeFile(path, bytes):
// - the bytes go to a temporary file beside the target ("<path>.tmp", in the
//   same folder, so the rename below stays on one disk), which is flushed to
//   the disk, then renamed over the target in one step;
// - true: the target holds exactly the bytes;
// - false: the target is as it was before the call (its old bytes, or no
//   file when there was none), and no temporary file is left; this covers a
//   folder that is missing or not writable, a full disk or a size limit met
//   part way, and a target that is a folder;
// - a process killed at any moment leaves the old file or the new one,
//   never an empty or partial one (at worst a stray "<path>.tmp" beside it,
//   which the next write replaces);
// - a target that is a link writes through it: the file the link leads to
//   is replaced (its temporary file beside it) and the link stays; a link
//   that leads to no file (a dangling one, one to a folder) is false, with
//   nothing changed;
// - the bytes are written as given (binary: no line-end conversion).
// The path is the host's narrow path, as fopen_s takes it.
#pragma once

#include <string>

bool WriteWholeFile(const std::string& path, const std::string& bytes);
