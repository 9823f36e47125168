// The program zarvo-driver: its outputs are written whole or not at all, and
// an error met while the script runs names the script file and the action,
// with the log still written.
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileSizeLimit.hpp"
#include "Sandbox.hpp"

using testing::HasSubstr;

namespace {

// What one run of the driver left: its exit status and all it wrote to standard error.
struct Outcome {
    int exitCode;
    std::string errors;
};

// Each test gets its own fresh temporary folder, and the destructor removes it with everything the
// driver wrote there.
class Program : public testing::Test {
protected:
    ~Program() override { driver::RemoveFolder(folder); }

    std::string Path(const std::string& name) const { return folder + "/" + name; }
    void Put(const std::string& name, const std::string& text) const { std::ofstream(Path(name), std::ios::binary) << text; }
    std::string Contents(const std::string& name) const { return driver::ReadTextFile(Path(name)); }
    // The names are sorted so the tests can compare whole lists, which shows that a failed write
    // left no extra file beside its output.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The shell sends standard error to the file "stderr" in the folder, so that file always
    // appears in Files(); a driver that did not exit normally counts as exit code -1.
    Outcome Start(const std::string& arguments) const
    {
        const std::string command = std::string(ZARVO_DRIVER_PROGRAM) + " --no-addon-files " + arguments + " 2>" + Path("stderr");
        const int status = std::system(command.c_str());
        return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents("stderr")};
    }

    std::string folder = driver::MakeTemporaryFolder("zarvo-program-");
};

// A model of two lines, l1 and l2, given only their ids and end points.
const char* const Model =
    R"({"elements": [{"type": "line", "id": "l1", "endC": [1, 0]}, {"type": "line", "id": "l2", "endC": [2, 0]}]})";

}  // namespace

TEST_F(Program, AFailedWriteOverItsOwnInputKeepsTheInput)
{
    Put("model.json", Model);
    Outcome run{};
    {
        // The written model (with GUIDs and every field) is longer than the input.
        const driver::FileSizeLimit limit(std::string(Model).size() + 1);
        run = Start("--model " + Path("model.json") + " --out-model " + Path("model.json"));
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, HasSubstr(Path("model.json") + ": cannot be written"));
    EXPECT_EQ(Contents("model.json"), Model);
    // The only files are the untouched input and the captured error text, with no partial or
    // temporary output left.
    EXPECT_EQ(Files(), (std::vector<std::string>{"model.json", "stderr"}));

    // Without the limit, the same write succeeds and replaces the input with the fuller model.
    run = Start("--model " + Path("model.json") + " --out-model " + Path("model.json"));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Contents("model.json"), HasSubstr("\"guid\""));
}

TEST_F(Program, AWriteThatFailsPartWayThroughALongModelOrPictureKeepsTheOldFile)
{
    // Long outputs go to the file in pieces as they are made: the limit
    // stops the write after the first piece.
    std::string model = R"({"elements": [)";
    // With 8000 lines, both the written model and the picture are far past the 300000-byte limit
    // set below.
    for (int i = 0; i < 8000; ++i)
        model += (i ? ", " : "") + std::string(R"({"type": "line", "id": "l)") + std::to_string(i) + R"(", "endC": [)" +
                 std::to_string(i) + ", 1]}";
    Put("model.json", model + "]}");
    for (const char* output : {"--out-model", "--svg"}) {
        SCOPED_TRACE(output);
        // Each round starts with "old" in place, so the check below shows that the failed write
        // kept it.
        Put("out", "old");
        Outcome run{};
        {
            const driver::FileSizeLimit limit(300000);
            run = Start("--model " + Path("model.json") + " " + output + " " + Path("out"));
        }
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.errors, HasSubstr(Path("out") + ": cannot be written: File too large"));
        EXPECT_EQ(Contents("out"), "old");
        EXPECT_EQ(Files(), (std::vector<std::string>{"model.json", "out", "stderr"}));
        // Without the limit, the same output is written whole.
        run = Start("--model " + Path("model.json") + " " + output + " " + Path("out"));
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        // Whole, the output is well past the limit that stopped it above.
        EXPECT_GT(Contents("out").size(), 400000u);
    }
}

TEST_F(Program, AnErrorWhileTheScriptRunsNamesTheFileAndTheActionAndTheLogIsWritten)
{
    Put("model.json", Model);
    // The third action, numbered [2], selects l1 again after the delete has removed it, so the
    // script fails there.
    Put("session.json",
        R"([{"action": "select", "elements": ["l1"]}, {"action": "delete"}, {"action": "select", "elements": ["l1"]}])");
    const Outcome run = Start("--model " + Path("model.json") + " --script " + Path("session.json") + " --log " +
                              Path("log.json") + " --out-model " + Path("out.json"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, HasSubstr(Path("session.json") + ": [2]: no element \"l1\" in the model"));
    const std::string log = Contents("log.json");
    // The log still holds the delete that ran before the failure.
    EXPECT_THAT(log, HasSubstr("\"text\": \"delete\""));
    // When the script fails, the model output is not written.
    EXPECT_FALSE(std::filesystem::exists(Path("out.json")));
}
