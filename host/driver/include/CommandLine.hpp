// The zarvo-driver program's command line: main() is this function; the
// benchmarks run the program's whole path through it in process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace driver {

extern const char* const CommandLineUsage;

// Runs the driver on its arguments (those after the program name): reads the
// model and the script, runs the session, writes the outputs. Returns the
// exit code: 0 when the script ran, 1 on bad input, 2 on a bad command line;
// messages go to `err`, the usage text for --help to `out`.
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace driver
