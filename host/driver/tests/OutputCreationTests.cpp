// A run with an output that cannot be made is refused before anything runs,
// and nothing is written, not even the outputs that could be; a run that
// goes ahead leaves only its outputs behind.
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.hpp"
#include "LinkedAddOn.hpp"
#include "Sandbox.hpp"

namespace fs = std::filesystem;

namespace {

// The add-on of this program's command-line runs: it loads and does nothing.
const driver::LinkedAddOnRegistration registration({[](API_EnvirParams*) { return APIAddon_Normal; },
                                                    [] { return GSErrCode(NoError); }, [] { return GSErrCode(NoError); },
                                                    [] { return GSErrCode(NoError); }});

const char* const Model = R"({"elements": [{"type": "line", "id": "l1", "endC": [1, 0]}]})";

class OutputCreation : public ::testing::Test {
protected:
    ~OutputCreation() override
    {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        driver::RemoveFolder(folder);
    }

    std::string Path(const std::string& name) const { return folder + "/" + name; }

    void Put(const std::string& name, const std::string& text) const { std::ofstream(Path(name), std::ios::binary) << text; }

    std::string Contents(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Every file and folder under the test's folder, by its path there.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            files.push_back(fs::relative(entry.path(), folder).string());
        std::sort(files.begin(), files.end());
        return files;
    }

    struct Outcome {
        int code = -1;
        std::string err;
    };

    // The driver's whole command line; every output named relative to the test's folder.
    Outcome Run(const std::vector<std::string>& arguments) const
    {
        std::vector<std::string> args = {"--no-addon-files"};
        for (const std::string& arg : arguments)
            args.push_back(arg.rfind("--", 0) == 0 || arg.front() == '/' ? arg : Path(arg));
        std::ostringstream out, err;
        const int code = driver::RunCommandLine(args, out, err);
        return {code, err.str()};
    }

    const std::string folder = driver::MakeTemporaryFolder("zarvo-outputs-");
};

TEST_F(OutputCreation, AnOutputThatCannotBeMadeIsRefusedAndNothingIsWritten)
{
    const std::string longName(300, 'v');
    struct Case {
        std::vector<std::string> arguments;
        std::string script;
        std::string refused;  // the output refused, relative to the folder
        const char* reason;
    };
    const Case cases[] = {
        // Written in this order, the model (and its new folder) went before the log was refused.
        {{"--out-model", "new/out.json", "--log", "model.json/log.json"}, "[]", "model.json/log.json", "Not a directory"},
        {{"--log", "log.json", "--svg", "model.json/pictures/plan.svg"}, "[]", "model.json/pictures/plan.svg", "Not a directory"},
        {{"--out-model", "out.json", "--log", "out/"}, "[]", "out/", "Is a directory"},
        {{"--out-model", "out.json", "--svg", "plan.svg"},
         R"([{"action": "picture", "view": ")" + longName + R"("}])",
         "plan." + longName + ".svg",
         "File name too long"},
        // The "ui" action's file beside --ui's is a link that leads under a file.
        {{"--out-model", "out.json", "--ui", "ui.json"}, R"([{"action": "ui", "file": "a.json"}])", "a.json", "Not a directory"},
    };
    Put("model.json", Model);
    fs::create_symlink("model.json/a.json", Path("a.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        Put("script.json", c.script);
        std::vector<std::string> arguments = {"--model", "model.json", "--script", "script.json"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.code, 1);
        EXPECT_EQ(outcome.err, "zarvo-driver: " + Path(c.refused) + ": cannot be written: " + c.reason + "\n");
        EXPECT_EQ(Files(), (std::vector<std::string>{"a.json", "model.json", "script.json"}));
        EXPECT_EQ(Contents("model.json"), Model);
    }
}

// True when the folder refuses this process a new file; the file made to find
// out is removed.
bool RefusesANewFile(const std::string& folder)
{
    const std::string probe = folder + "/zarvo-probe-" + std::to_string(::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return errno != EEXIST;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

TEST_F(OutputCreation, AFolderThatRefusesNewFilesRefusesTheRun)
{
    Put("model.json", Model);
    fs::create_directory(Path("locked"));
    Put("locked/log.json", "old log");
    fs::permissions(Path("locked"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // A folder's mode refuses nothing to the superuser; the system's own
    // folders that take no files (/sys) refuse it too.
    std::vector<std::string> refusing;
    for (const std::string& candidate : {Path("locked"), std::string("/sys")}) {
        if (fs::is_directory(candidate) && RefusesANewFile(candidate))
            refusing.push_back(candidate);
    }
    if (refusing.empty())
        GTEST_SKIP() << "no folder here refuses this process a new file (it runs as the superuser and /sys takes files)";
    for (const std::string& locked : refusing) {
        // An existing log (replaced by the write, so refused too) and one in a folder the write would make.
        for (const std::string& log : {locked + "/log.json", locked + "/logs/log.json"}) {
            SCOPED_TRACE(log);
            const Outcome outcome = Run({"--model", "model.json", "--out-model", "out.json", "--log", log});
            EXPECT_EQ(outcome.code, 1);
            EXPECT_THAT(outcome.err, testing::StartsWith("zarvo-driver: " + log + ": cannot be written: "));
            EXPECT_FALSE(fs::exists(Path("out.json")));
        }
    }
    EXPECT_EQ(Contents("locked/log.json"), "old log");
    EXPECT_EQ(Files(), (std::vector<std::string>{"locked", "locked/log.json", "model.json"}));
}

TEST_F(OutputCreation, ARunThatGoesAheadLeavesOnlyItsOutputs)
{
    Put("model.json", Model);
    Put("out.json", "old model");
    const Outcome outcome =
        Run({"--model", "model.json", "--out-model", "out.json", "--log", "new/deeper/log.json", "--svg", "plan.svg"});
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_THAT(Contents("out.json"), testing::HasSubstr("\"l1\""));
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"model.json", "new", "new/deeper", "new/deeper/log.json", "out.json", "plan.svg"}));
}

}  // namespace
