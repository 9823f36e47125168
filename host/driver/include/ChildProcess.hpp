// A program run by the driver (the DXF converter; in tests, the scripts that
// make their drawings): an argument list and no shell, standard input from
// /dev/null, standard output and error into files, and stopped when it runs
// past a time limit.
#pragma once

#include <string>
#include <vector>

namespace driver {

struct ChildRun {
    bool started = false;  // false: the program could not be started
    bool stopped = false;  // true: it ran past the time limit and was killed
    bool exited = false;   // it ended by itself, with exitCode
    int exitCode = -1;
};

// Runs arguments[0] (a path, not looked up in PATH) with the arguments, waits
// for it at most timeLimitSeconds and kills it past that.
ChildRun RunChild(const std::vector<std::string>& arguments, const std::string& outPath, const std::string& errPath,
                  double timeLimitSeconds);

}  // namespace driver
