// zarvo-driver: runs the add-on in the headless host on a model file with a
// session script, and writes the resulting model, the log and a plan picture
// (CommandLine.hpp).
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.hpp"

int main(int argc, char** argv)
{
    return driver::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
