// The zarvo-driver program: its exit codes (0 ran, 1 bad input, 2 bad command
// line) and messages, and a run from another folder that finds its data.
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <json/json.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DriverCommandLine : public ::testing::Test {
protected:
    DriverCommandLine()
        : folder(fs::temp_directory_path() / ("zarvo-driver-cli-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~DriverCommandLine() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path Write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    // Runs the driver in the test's folder.
    Outcome Run(const std::string& arguments)
    {
        const std::string command = "cd " + Quoted(folder.string()) + " && " + Quoted(ZARVO_DRIVER_PROGRAM) + " " + arguments +
                                    " >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        Outcome outcome;
        outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.out = FileText(folder / "stdout.txt");
        outcome.err = FileText(folder / "stderr.txt");
        return outcome;
    }

    fs::path folder;
};

TEST_F(DriverCommandLine, ExitCodesAndMessages)
{
    Write("model.json", R"({"elements": [{"type": "line", "id": "l1", "endC": [1, 0]}]})");
    Write("bad-model.json", R"({"elements": [{"type": "lien"}]})");
    Write("bad-script.json", R"([{"action": "jump"}])");
    Write("bad.dxf", "no drawing here");
    const std::string drawingPath = std::string(ZARVO_SOURCE_DIR) + "/addon/src/rebuild/tests/drawings/small_plan.dxf";
    const std::string drawing = Quoted(drawingPath);
    const std::string withDrawing = "--dxf " + drawing, twoModels = "--model model.json --dxf " + drawing;
    const std::string pastTimeLimit = withDrawing + " --dxf-time-limit 0.001";
    const std::string stopped =
        "zarvo-driver: " + drawingPath +
        ": the drawing could not be converted: the converter ran past the time limit of 0.001 s and was stopped\n";
    struct Case {
        const char* arguments;
        int code;
        const char* message;  // the start of stderr; empty: stderr is empty
    };
    const Case cases[] = {
        {"--help", 0, ""},
        {"--model model.json", 0, ""},
        {"--frob", 2, "zarvo-driver: unknown argument \"--frob\"\nusage: zarvo-driver"},
        {"--model", 2, "zarvo-driver: --model needs a value\nusage:"},
        {"--model missing.json", 1, "zarvo-driver: missing.json: cannot be read"},
        {"--model .", 1, "zarvo-driver: .: cannot be read"},
        {"--model bad-model.json", 1, "zarvo-driver: bad-model.json: "},
        {"--model model.json --script bad-script.json", 1, "zarvo-driver: bad-script.json: [0].action: unknown action \"jump\""},
        {"--data no-such-folder", 1, "zarvo-driver: the add-on did not load"},
        {withDrawing.c_str(), 0, ""},
        {twoModels.c_str(), 2, "zarvo-driver: give either --model or --dxf\nusage:"},
        {"--dxf missing.dxf", 1, "zarvo-driver: missing.dxf: no such drawing"},
        {"--dxf bad.dxf", 1, "zarvo-driver: bad.dxf: the drawing could not be converted: {\"error\": "},
        {pastTimeLimit.c_str(), 1, stopped.c_str()},
        {"--dxf-time-limit 0", 2, "zarvo-driver: --dxf-time-limit needs a number of seconds greater than 0\nusage:"},
        {"--dxf-time-limit 1e999", 2, "zarvo-driver: --dxf-time-limit needs a number of seconds greater than 0\nusage:"},
        {"--dxf-time-limit 3s", 2, "zarvo-driver: --dxf-time-limit needs a number of seconds greater than 0\nusage:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.code, c.code);
        if (*c.message == '\0') {
            EXPECT_EQ(outcome.err, "");
        } else {
            EXPECT_THAT(outcome.err, StartsWith(c.message));
        }
    }
    EXPECT_THAT(Run("--help").out, StartsWith("usage: zarvo-driver"));
}

TEST_F(DriverCommandLine, ARunFromAnotherFolderWritesTheModelLogAndPicture)
{
    Write("model.json", R"({"elements": [{"type": "line", "id": "l1", "endC": [2, 0]}]})");
    Write("script.json", R"([{"action": "menu", "menu": 32555, "item": 2}])");
    const Outcome outcome =
        Run("--model model.json --script script.json --out-model out/model.json --log out/log.json --svg out/plan.svg");
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_THAT(FileText(folder / "out/model.json"), HasSubstr("\"l1\""));
    EXPECT_THAT(FileText(folder / "out/log.json"), HasSubstr(R"("alerts": ["没有选中物体！", "3d-2D"])"));
    EXPECT_THAT(FileText(folder / "out/plan.svg"), HasSubstr("<title>line l1</title>"));
}

TEST_F(DriverCommandLine, ADrawingInPlaceOfAModelIsConvertedAndItsCountsLogged)
{
    const std::string drawing = std::string(ZARVO_SOURCE_DIR) + "/addon/src/rebuild/tests/drawings/small_plan.dxf";
    const Outcome outcome = Run("--dxf " + Quoted(drawing) + " --out-model model.json --log log.json");
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    const std::string model = FileText(folder / "model.json"), log = FileText(folder / "log.json");
    EXPECT_THAT(model, HasSubstr(R"("name": "WALL")"));
    EXPECT_THAT(model, HasSubstr(R"("content": "M0921")"));
    EXPECT_THAT(log, HasSubstr("dxf import"));
    EXPECT_THAT(log, HasSubstr(R"(\"unmapped\": {\"DIMENSION\": 1})"));
}

// Outputs are replaced whole through a temporary file renamed over them: a
// link is written through to the file it leads to and stays a link; anything
// else that is not a regular file (a pipe, a folder) is refused before the
// script runs, and nothing is written.
TEST_F(DriverCommandLine, AnOutputThroughALinkReplacesItsTargetAndOneThatIsNoRegularFileIsRefused)
{
    Write("model.json", R"({"elements": [{"type": "line", "id": "l1", "endC": [2, 0]}]})");
    Write("old.json", "old");
    fs::create_symlink("old.json", folder / "link.json");
    fs::create_symlink("sub/new.json", folder / "dangling.json");
    fs::create_directories(folder / "sub");
    fs::create_directories(folder / "folder.json");
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0644), 0);
    fs::create_symlink("pipe.json", folder / "to-pipe.json");
    fs::create_symlink("loop.json", folder / "loop.json");
    struct Case {
        const char* output;
        int code;
        const char* message;  // the start of stderr; empty: none
        const char* written;  // the file that then holds the model; empty: none
    };
    const Case cases[] = {
        {"link.json", 0, "", "old.json"},
        {"dangling.json", 0, "", "sub/new.json"},
        {"pipe.json", 1, "zarvo-driver: pipe.json: not a regular file", ""},
        {"to-pipe.json", 1, "zarvo-driver: to-pipe.json: leads to ", ""},
        {"folder.json", 1, "zarvo-driver: folder.json: not a regular file", ""},
        {"loop.json", 1, "zarvo-driver: loop.json: cannot be written: too many levels of links", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        for (const char* option : {"--out-model ", "--log "}) {
            fs::remove(folder / "log.json");
            fs::remove(folder / "out.json");
            const std::string other = std::string(option) == "--log " ? " --out-model out.json" : " --log log.json";
            const Outcome outcome = Run("--model model.json " + std::string(option) + c.output + other);
            EXPECT_EQ(outcome.code, c.code);
            EXPECT_THAT(outcome.err, StartsWith(c.message));
            if (*c.message == '\0') {
                EXPECT_EQ(outcome.err, "");
            }
            if (*c.written != '\0') {
                EXPECT_TRUE(fs::is_symlink(folder / c.output));
                EXPECT_THAT(FileText(folder / c.written), HasSubstr(std::string(option) == "--log " ? "entries" : "\"l1\""));
            } else {
                EXPECT_FALSE(fs::exists(folder / (std::string(option) == "--log " ? "out.json" : "log.json")));
            }
        }
    }
    EXPECT_EQ(fs::symlink_status(folder / "pipe.json").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(folder / "folder.json"));
    EXPECT_TRUE(fs::is_empty(folder / "folder.json"));
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace

namespace {

// The bundled example opens the hub, the ceiling palette on its gypsum page and
// the gypsum palette: the UI file shows each as the user left it.
TEST_F(DriverCommandLine, TheUiFileShowsThePalettesTheScriptOpened)
{
    const std::string example = std::string(ZARVO_SOURCE_DIR) + "/examples/ceiling/";
    const Outcome outcome =
        Run("--model " + Quoted(example + "model.json") + " --script " + Quoted(example + "session.json") + " --ui ui.json");
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    Json::Value ui;
    std::istringstream(FileText(folder / "ui.json")) >> ui;
    std::map<std::string, Json::Value> panels;
    for (const Json::Value& panel : ui["panels"])
        panels[panel["class"].asString()] = panel;
    for (const char* shown : {"ZarvoMainPanel", "CeilingModelPanelMain", "HeaderTabPageSGB", "BoardCeiling"})
        EXPECT_EQ(panels.count(shown), 1u) << shown;
    const Json::Value hubCeiling = panels["ZarvoMainPanel"]["items"][2];
    EXPECT_EQ(hubCeiling["kind"].asString(), "pushcheck");
    EXPECT_EQ(hubCeiling["text"].asString(), "吊顶系统");
    EXPECT_TRUE(hubCeiling["checked"].asBool());
    EXPECT_EQ(panels["CeilingModelPanelMain"]["items"][0]["value"].asInt(), 2);  // its gypsum page
    EXPECT_EQ(panels["HeaderTabPageSGB"]["kind"].asString(), "tabpage");
    EXPECT_THAT(Run("--ui").err, StartsWith("zarvo-driver: --ui needs a value"));
}

}  // namespace
