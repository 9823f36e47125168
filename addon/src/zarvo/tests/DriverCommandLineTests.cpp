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

// The result of one driver run. code is the exit status, or -1 when the shell did not exit
// normally; out and err hold the captured stdout and stderr.
struct Outcome {
    int code = -1;
    std::string out, err;
};

// Wraps text in single quotes for the shell and turns each quote inside into the sequence that
// closes the quotes, adds an escaped quote and reopens them. For example, it's becomes 'it'\''s'.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Reads a whole file as bytes. A file that cannot be opened yields an empty string, because
// nothing is copied from its buffer.
std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DriverCommandLine : public ::testing::Test {
protected:
    // Each test gets its own folder, named by process id and test name, so parallel processes and
    // different tests do not share files. remove_all first clears what an earlier run of the same
    // name left behind.
    DriverCommandLine()
        : folder(fs::temp_directory_path() / ("zarvo-driver-cli-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~DriverCommandLine() override
    {
        // Errors are ignored so that a failed cleanup cannot throw from the destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path Write(const std::string& name, const std::string& text)
    {
        // Writes the text byte for byte, with no newline conversion, and returns the full path for
        // later checks.
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    // Runs the driver in the test's folder.
    Outcome Run(const std::string& arguments)
    {
        // The command runs through the shell so that cd makes every relative argument resolve
        // inside the test folder. stdout.txt and stderr.txt land in that folder too, which is why
        // the folder listing further down skips them.
        const std::string command = "cd " + Quoted(folder.string()) + " && " + Quoted(ZARVO_DRIVER_PROGRAM) + " " + arguments +
                                    " >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        Outcome outcome;
        // WEXITSTATUS is only meaningful after a normal exit; a run ended by a signal gives -1,
        // which matches no expected code.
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
    // A limit of one millisecond is too short for the converter, so the conversion is stopped and
    // the run exits 1 with the stopped message built below.
    const std::string pastTimeLimit = withDrawing + " --dxf-time-limit 0.001";
    const std::string stopped =
        "zarvo-driver: " + drawingPath +
        ": the drawing could not be converted: the converter ran past the time limit of 0.001 s and was stopped\n";
    struct Case {
        const char* arguments;
        int code;
        const char* message;  // the start of stderr; empty: stderr is empty
    };
    // Zero, the overflowing 1e999 and a number with a unit attached are all refused as a time
    // limit, with exit 2 and the usage text.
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
        {"--dxf bad.dxf", 1,
         "zarvo-driver: bad.dxf: the drawing could not be converted: no readable drawing: its tags near line 1 are not well "
         "formed, and the reader cannot mend them\n"},
        {pastTimeLimit.c_str(), 1, stopped.c_str()},
        {"--dxf-time-limit 0", 2, "zarvo-driver: --dxf-time-limit needs a number of seconds greater than 0\nusage:"},
        {"--dxf-time-limit 1e999", 2, "zarvo-driver: --dxf-time-limit needs a number of seconds greater than 0\nusage:"},
        {"--dxf-time-limit 3s", 2, "zarvo-driver: --dxf-time-limit needs a number of seconds greater than 0\nusage:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.code, c.code);
        // An empty expected message means stderr must be empty. Otherwise stderr must start with
        // the message and hold no JSON error object.
        if (*c.message == '\0') {
            EXPECT_EQ(outcome.err, "");
        } else {
            EXPECT_THAT(outcome.err, StartsWith(c.message));
            EXPECT_THAT(outcome.err, testing::Not(testing::HasSubstr("{\"error\"")));
        }
    }
    // --help prints the usage on stdout, while the errors above print it on stderr.
    EXPECT_THAT(Run("--help").out, StartsWith("usage: zarvo-driver"));
}

TEST_F(DriverCommandLine, ARunFromAnotherFolderWritesTheModelLogAndPicture)
{
    Write("model.json", R"({"elements": [{"type": "line", "id": "l1", "endC": [2, 0]}]})");
    // Menu 32555 item 2 is the tools menu's plan switch. The log expects a no-selection alert
    // first and then the 3d-2D alert.
    Write("script.json", R"([{"action": "menu", "menu": 32555, "item": 2}])");
    // The out/ folder does not exist beforehand; the run must create it to write the three files.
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
    // The import counts sit in the log as an escaped JSON string, hence the backslashes. One
    // DIMENSION entity was left unmapped.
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
    // The two links, the fifo, the link to the fifo, the folder and the link to itself cover each
    // kind of output target in the cases below.
    fs::create_symlink("old.json", folder / "link.json");
    // The link leads into sub/, which exists but does not yet hold new.json, so a run must create
    // the file the link names.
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
        // Each case runs once as --out-model and once as --log, with the other output given a
        // fresh name, so that both options are held to the same checks.
        for (const char* option : {"--out-model ", "--log "}) {
            // The fresh output is removed first, so its absence after a refused run shows that
            // nothing at all was written.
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
                // A written target leaves the given name as a link, and the file it leads to holds
                // the new content.
                EXPECT_TRUE(fs::is_symlink(folder / c.output));
                EXPECT_THAT(FileText(folder / c.written), HasSubstr(std::string(option) == "--log " ? "entries" : "\"l1\""));
            } else {
                EXPECT_FALSE(fs::exists(folder / (std::string(option) == "--log " ? "out.json" : "log.json")));
            }
        }
    }
    // Refused targets keep their kind: the fifo is still a fifo and the folder is still empty.
    EXPECT_EQ(fs::symlink_status(folder / "pipe.json").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(folder / "folder.json"));
    EXPECT_TRUE(fs::is_empty(folder / "folder.json"));
    // No temporary file whose name holds .tmp- is left anywhere in the folder after all the runs.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// Every file the run writes, the script's "ui" files and view pictures
// included, is settled before anything runs: two outputs that are one file
// (the same name, a link to it, a hard link, a path through a linked folder),
// an output that is an input (but --out-model over --model), an output that
// is no regular file, and a "ui" action with no --ui are refused with exit 1,
// a message naming both, and nothing written.
TEST_F(DriverCommandLine, OutputsThatAreOneFileOrAnInputAreRefusedBeforeAnythingIsWritten)
{
    // The ids sec/a and sec_a both give the picture name plan.sec_a.svg, which the clash case
    // below relies on.
    const std::string model = R"({"elements": [
        {"type": "line", "id": "l1", "endC": [2, 0]},
        {"type": "section", "id": "sec1", "contours": [[[0, -1], [10, -1]], [[0, 5], [10, 5]]]},
        {"type": "section", "id": "sec/a", "contours": [[[0, -2], [10, -2]], [[0, 5], [10, 5]]]},
        {"type": "section", "id": "sec_a", "contours": [[[0, -3], [10, -3]], [[0, 5], [10, 5]]]}]})";
    // Rebuilds the folder from scratch for each case: the inputs, hard.json as a hard link to
    // old.json, a folder, a folder in the place of view sec1's picture, a fifo, and links to a
    // folder, to themselves, to log.json and to the test folder.
    const auto lay = [&](const std::string& script) {
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        Write("model.json", model);
        Write("script.json", script);
        Write("old.json", "{}");
        fs::create_hard_link(folder / "old.json", folder / "hard.json");
        fs::create_directories(folder / "folder");
        fs::create_directories(folder / "view.sec1.svg");
        ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0644), 0);
        fs::create_symlink("folder", folder / "to-folder.json");
        fs::create_symlink("loop.json", folder / "loop.json");
        fs::create_symlink("log.json", folder / "to-log.json");
        fs::create_symlink(".", folder / "here");
    };
    // What the folder holds, but the driver's own stdout and stderr.
    const auto contents = [&] {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().lexically_relative(folder).string();
            if (name == "stdout.txt" || name == "stderr.txt")
                continue;
            const fs::file_type type = entry.symlink_status().type();
            found[name] = type == fs::file_type::symlink     ? "link to " + fs::read_symlink(entry.path()).string()
                          : type == fs::file_type::regular   ? FileText(entry.path())
                          : type == fs::file_type::directory ? std::string("folder")
                                                             : std::string("other");
        }
        return found;
    };
    const std::string run = "--no-addon-files --model model.json --script script.json ";
    const std::string all = run + "--out-model out.json --log log.json --svg plan.svg --ui ui.json";
    // Builds a one-action script that writes the UI file under the given name.
    const auto ui = [](const std::string& file) { return R"([{"action": "ui", "file": ")" + file + R"("}])"; };
    struct Case {
        std::string arguments, script;
        std::string message;  // a part of stderr
    };
    const Case cases[] = {
        // The script's "ui" files, beside --ui's file.
        {all, ui("model.json"), R"(the "ui" action's file model.json would overwrite the input --model model.json)"},
        {all, ui("script.json"), R"(the "ui" action's file script.json would overwrite the input --script script.json)"},
        {all, ui("out.json"), R"(--out-model out.json and the "ui" action's file out.json are one file)"},
        {all, ui("plan.svg"), R"(--svg plan.svg and the "ui" action's file plan.svg are one file)"},
        {all, ui("ui.json"), R"(--ui ui.json and the "ui" action's file ui.json are one file)"},
        {all, ui("log.json"), R"(--log log.json and the "ui" action's file log.json are one file)"},
        {all, R"([{"action": "dialog", "dialog": 32422, "steps": [{"action": "ui", "file": "log.json"}]}])",
         R"(--log log.json and the "ui" action's file log.json are one file)"},
        {all, ui("folder"), "zarvo-driver: folder: not a regular file"},
        {all, ui("pipe.json"), "zarvo-driver: pipe.json: not a regular file"},
        {all, ui("to-folder.json"), "zarvo-driver: to-folder.json: leads to folder, which is not a regular file"},
        {all, ui("loop.json"), "zarvo-driver: loop.json: cannot be written: too many levels of links"},
        {run + "--out-model out.json", ui("a.json"),
         R"(zarvo-driver: script.json: the "ui" action's file a.json goes beside --ui's file, and there is no --ui)"},
        // Two outputs of the command line.
        {run + "--out-model same.json --log same.json", "[]", "--out-model same.json and --log same.json are one file"},
        {run + "--out-model same.json --svg same.json", "[]", "--out-model same.json and --svg same.json are one file"},
        {run + "--log same.json --ui same.json", "[]", "--log same.json and --ui same.json are one file"},
        {run + "--out-model to-log.json --log log.json", "[]", "--out-model to-log.json and --log log.json are one file"},
        {run + "--out-model old.json --log hard.json", "[]", "--out-model old.json and --log hard.json are one file"},
        {run + "--out-model ./same.json --log here/same.json", "[]",
         "--out-model ./same.json and --log here/same.json are one file"},
        {run + "--out-model same.json --ui folder/../same.json", "[]",
         "--out-model same.json and --ui folder/../same.json are one file"},
        // An output on an input.
        {run + "--log model.json", "[]", "--log model.json would overwrite the input --model model.json"},
        {"--no-addon-files --model old.json --out-model old.json --svg hard.json", "[]",
         "--svg hard.json would overwrite the input --model old.json"},
        {run + "--out-model script.json", "[]", "--out-model script.json would overwrite the input --script script.json"},
        // View pictures, beside the plan picture.
        {run + "--out-model out.json --svg view.svg", R"([{"action": "picture", "view": "sec1"}])",
         "zarvo-driver: view.sec1.svg: not a regular file"},
        {run + "--svg plan.svg", R"([{"action": "picture", "view": "sec/a"}, {"action": "picture", "view": "sec_a"}])",
         R"(the picture of view "sec/a" (plan.sec_a.svg) and the picture of view "sec_a" (plan.sec_a.svg) are one file)"},
        {run + "--out-model plan.sec1.svg --svg plan.svg", R"([{"action": "picture", "view": "sec1"}])",
         R"(--out-model plan.sec1.svg and the picture of view "sec1" (plan.sec1.svg) are one file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments + " " + c.script);
        lay(c.script);
        const std::map<std::string, std::string> before = contents();
        const Outcome outcome = Run(c.arguments);
        // Every refusal exits 1 and leaves the folder exactly as it was laid.
        EXPECT_EQ(outcome.code, 1);
        EXPECT_THAT(outcome.err, HasSubstr(c.message));
        EXPECT_EQ(contents(), before) << "nothing written";
    }

    // What is allowed: the model written over its input, a "ui" file taken
    // twice under one name, and distinct views' pictures.
    lay(R"([{"action": "ui", "file": "a.json"}, {"action": "ui", "file": "a.json"},
            {"action": "picture", "view": "sec1"}, {"action": "picture", "view": "sec/a"}])");
    // The ui files go beside --ui's file, so a.json lands in out/. The model written over its
    // input is the overlap that is allowed.
    const Outcome outcome = Run(run + "--out-model model.json --svg plan.svg --ui out/ui.json");
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    // The rewritten model carries guids, which shows that the input really was replaced.
    EXPECT_THAT(FileText(folder / "model.json"), HasSubstr("\"guid\""));
    EXPECT_THAT(FileText(folder / "out/a.json"), HasSubstr("\"panels\""));
    EXPECT_THAT(FileText(folder / "plan.sec1.svg"), HasSubstr("View sec1"));
    // The two distinct views get distinct pictures, with sec/a's picture under the name
    // plan.sec_a.svg.
    EXPECT_THAT(FileText(folder / "plan.sec_a.svg"), HasSubstr("View sec/a"));
}

}  // namespace

namespace {

// The bundled example opens the hub, the ceiling palette on its gypsum page and
// the gypsum palette: the UI file shows each as the user left it.
TEST_F(DriverCommandLine, TheUiFileShowsThePalettesTheScriptOpened)
{
    const std::string example = std::string(ZARVO_SOURCE_DIR) + "/examples/ceiling/";
    // The example's inputs are given as absolute quoted paths, because the run starts in the test
    // folder.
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
    // Index 2 is the third hub push check. It must be the ceiling item and checked, because the
    // script opened that module.
    const Json::Value hubCeiling = panels["ZarvoMainPanel"]["items"][2];
    EXPECT_EQ(hubCeiling["kind"].asString(), "pushcheck");
    EXPECT_EQ(hubCeiling["text"].asString(), "吊顶系统");
    EXPECT_TRUE(hubCeiling["checked"].asBool());
    EXPECT_EQ(panels["CeilingModelPanelMain"]["items"][0]["value"].asInt(), 2);  // its gypsum page
    EXPECT_EQ(panels["HeaderTabPageSGB"]["kind"].asString(), "tabpage");
    // A trailing --ui with no value is a command-line error, reported before any run.
    EXPECT_THAT(Run("--ui").err, StartsWith("zarvo-driver: --ui needs a value"));
}

}  // namespace
