// A drawing's file reaches the converter as a file, whatever its name looks
// like; a damaged drawing that the reader would read as one with less in it
// (most often as an empty one) is refused, saying what was found in the
// converter's own sentence. Both
// through the driver's command line, run in process (with a no-op add-on,
// registered by OutputCreationTests.cpp).
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandLineFixture.hpp"
#include "DxfImport.hpp"

namespace {

namespace fs = std::filesystem;

std::string Line(int handle, int x0, int y0, int x1, int y1)
{
    return "  0\nLINE\n  5\n" + std::to_string(handle) + "\n100\nAcDbEntity\n  8\nWALL\n100\nAcDbLine\n 10\n" +
           std::to_string(x0) + "\n 20\n" + std::to_string(y0) + "\n 30\n0.0\n 11\n" + std::to_string(x1) + "\n 21\n" +
           std::to_string(y1) + "\n 31\n0.0\n";
}

// A room of four walls, 6 x 4 m in millimetres, written plainly; its
// entities section named `entities`, and ending with `end`.
std::string Room(const std::string& entities = "ENTITIES", const std::string& end = "  0\nENDSEC\n  0\nEOF\n")
{
    return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n4\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n100\nAcDbSymbolTable\n 70\n     1\n"
           "  0\nLAYER\n  5\n10\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\nWALL\n 70\n0\n 62\n7\n  6\n"
           "Continuous\n  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\n" +
           entities + "\n" + Line(101, 0, 0, 6000, 0) + Line(102, 6000, 0, 6000, 4000) + Line(103, 6000, 4000, 0, 4000) +
           Line(104, 0, 4000, 0, 0) + end;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The process's working folder, for a while.
class WorkingIn {
public:
    explicit WorkingIn(const std::string& folder) : before(fs::current_path()) { fs::current_path(folder); }
    ~WorkingIn() { fs::current_path(before); }
    WorkingIn(const WorkingIn&) = delete;
    WorkingIn& operator=(const WorkingIn&) = delete;

private:
    fs::path before;
};

class DrawingFile : public drivertest::CommandLineRun {
protected:
    DrawingFile() : CommandLineRun("zarvo-drawing-file-") {}

    // The driver on the drawing `dxf` (as given), the model written to model.json.
    Outcome Import(const std::string& dxf, const std::vector<std::string>& more = {}) const
    {
        std::vector<std::string> args = {"--dxf", dxf, "--out-model", Path("model.json")};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }
};

TEST_F(DrawingFile, NamedLikeAConverterOptionIsReadAsAFile)
{
    struct Case {
        const char* name;
        std::vector<std::string> options;  // the driver's
    };
    const Case cases[] = {
        {"--units=m.dxf", {}},                 // the converter's units, not among its choices
        {"--readers=recovering", {}},          // its readers, leaving it no file
        {"--units=mm", {"--dxf-units", "m"}},  // its units, beside the units the driver passes it
        {"--", {}},                            // the end of its options
        {"-", {"--dxf-units", "cm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("plan.dxf", Room());
        Write(c.name, Room());
        // Named by a relative path, as a user in the drawing's folder names it.
        const WorkingIn here(folder);
        const Outcome plain = Import("plan.dxf", c.options);
        ASSERT_EQ(plain.code, 0) << plain.err;
        const std::string expected = Contents("model.json");
        EXPECT_THAT(expected, testing::HasSubstr("\"line\""));
        fs::remove(Path("model.json"));
        const Outcome named = Import(c.name, c.options);
        ASSERT_EQ(named.code, 0) << named.err;
        EXPECT_EQ(Contents("model.json"), expected);
    }
}

TEST_F(DrawingFile, DamagedIsRefusedSayingWhatWasFound)
{
    const std::string cut = Room("ENTITIES", "");
    // A file cut short: what was found, then what the user can do.
    const std::string cutShort =
        "the file ends inside its ENTITIES section: get the whole file again, or save it again from the CAD program";
    struct Case {
        const char* what;
        std::string dxf;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"CR alone for line ends", Replaced(Room(), "\n", "\r"), "no lines: the file's line ends are CR alone"},
        {"cut short inside an entity", cut.substr(0, cut.size() - 20), cutShort},
        {"cut short after its last whole entity", cut, cutShort},
        {"cut short after its last whole entity, CR LF", Replaced(cut, "\n", "\r\n"), cutShort},
        {"entities section named with a space after", Room("ENTITIES "), "a section named 'ENTITIES ' is not a DXF section"},
        {"entities section named in lower case", Room("entities"), "a section named 'entities' is not a DXF section"},
        {"ended among its entities", Replaced(Room(), "  0\nLINE\n  5\n104\n", "  0\nEOF\n  0\nLINE\n  5\n104\n"),
         "the file goes on after its end (EOF): what follows it would not be read"},
        {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + Replaced(Room(), "\n", "\r\n"),
         "binary DXF is not read: save the drawing as text DXF (ASCII) and import that"},
        // The converter's sentence as it reads, what it quotes unescaped.
        {"entities section named in Chinese with a quote and a backslash", Room("实体 \"\\"),
         "a section named '实体 \"\\' is not a DXF section"},
    };
    // Whole, with LF line ends, the drawing is read.
    Write("plan.dxf", Room());
    ASSERT_EQ(Import(Path("plan.dxf")).code, 0);
    EXPECT_THAT(Contents("model.json"), testing::HasSubstr("\"line\""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("damaged.dxf", c.dxf);
        const Outcome outcome = Import(Path("damaged.dxf"));
        EXPECT_EQ(outcome.code, 1);
        EXPECT_EQ(outcome.err,
                  "zarvo-driver: " + Path("damaged.dxf") + ": the drawing could not be converted: " + c.error + "\n");
    }
}

TEST_F(DrawingFile, StoppedAtItsTimeLimitSaysSoInWords)
{
    Write("plan.dxf", Room());
    const Outcome outcome = Import(Path("plan.dxf"), {"--dxf-time-limit", "0.001"});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, "zarvo-driver: " + Path("plan.dxf") +
                               ": the drawing could not be converted: the converter ran past the time limit of 0.001 s and "
                               "was stopped\n");
}

// What a refusal shows of the converter's last line: its sentence, decoded,
// never the JSON around it.
TEST(DrawingRefusal, ShowsTheConvertersSentenceWithoutItsWrapper)
{
    struct Case {
        const char* what;
        std::string line;
        std::string shown;
    };
    const std::string longName(5000, 'x');
    const std::vector<Case> cases = {
        {"a sentence", R"({"error": "the file ends inside its ENTITIES section"})", "the file ends inside its ENTITIES section"},
        {"escapes", R"({"error": "a section named '\"\\\/\u00e9\u5b9e\ud83d\ude00' is not a DXF section"})",
         "a section named '\"\\/é实😀' is not a DXF section"},
        {"control characters", R"({"error": "a layer 'a\u001b[31mb\nc\td'"})", "a layer 'a?[31mb?c\td'"},
        {"no JSON: a line as it stands", "MemoryError", "MemoryError"},
        {"nothing", "", "the converter stopped"},
        {"an empty sentence", R"({"error": ""})", "the converter stopped"},
        {"JSON cut short", R"({"error": "the file ends ins)", "the converter stopped, and its message could not be read"},
        {"no error in it", R"({"message": "a"})", "the converter stopped, and its message could not be read"},
        {"an error that is no text", R"({"error": 3})", "the converter stopped, and its message could not be read"},
        // A long sentence is cut between two characters, not its JSON.
        {"a long sentence", R"({"error": "é)" + longName + R"("})", "é" + longName.substr(0, 3998)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = driver::DxfRefusal(c.line);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(shown.find("{\"error\""), std::string::npos);
    }
}

}  // namespace
