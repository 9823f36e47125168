// The driver's command line run in process (with a no-op add-on, registered
// by OutputCreationTests.cpp), its files in a temporary folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.hpp"
#include "Sandbox.hpp"

namespace drivertest {

class CommandLineRun : public testing::Test {
protected:
    explicit CommandLineRun(const char* prefix) : folder(driver::MakeTemporaryFolder(prefix)) {}
    ~CommandLineRun() override { driver::RemoveFolder(folder); }

    std::string Path(const std::string& name) const { return folder + "/" + name; }

    std::string Contents(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name), std::ios::binary) << text; }

    struct Outcome {
        int code = -1;
        std::string err;
    };

    // The driver on the arguments, without the add-on's files.
    Outcome Run(const std::vector<std::string>& arguments) const
    {
        std::vector<std::string> args = {"--no-addon-files"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::ostringstream out, err;
        const int code = driver::RunCommandLine(args, out, err);
        return {code, err.str()};
    }

    std::string folder;
};

}  // namespace drivertest
