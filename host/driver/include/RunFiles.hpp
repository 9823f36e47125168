// The files one zarvo-driver run reads and writes, settled before anything
// runs. Each output is resolved to the file it names (its links followed,
// its path made absolute and normal, the links of its folders followed too)
// and refused when two outputs are one file (one path, or one file under two
// names: a symbolic or a hard link) or when an output is an input, unless
// that output may be that input (the model written over its own file).
#pragma once

#include <string>
#include <vector>

#include "JsonIn.hpp"

namespace driver {

struct RunFile {
    std::string name;  // as messages name it: "--log log.json"
    std::string path;
    // An output: the name of the one input it may be ("--model model.json").
    std::string mayBe;
};

// InputError at the first conflict, naming both files; also, through
// OutputFile (Sandbox.hpp), for an output that is no regular file. Then each
// output's folder is tried for a new file, as the write will make it (the
// folders it lacks made and removed again, nothing left behind): InputError,
// "path: cannot be written: " and the system's reason, for the first that
// refuses one, so that a run writes all its outputs or none.
void CheckRunFiles(const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs);

// The files a script makes the driver write beside its other outputs, known
// from the script before it runs: the "ui" actions' file names (at the top
// and among a responder's steps) and the views of its "picture" actions, as
// the script names them, each once, in order. For a script ParseScript took.
struct ScriptOutputs {
    std::vector<std::string> uiFiles;
    std::vector<std::string> viewPictures;
};
ScriptOutputs OutputsOfScript(const JsonValue& script);

}  // namespace driver
