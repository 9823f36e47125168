// A drawing written plainly (a header, a layer table and lines, arcs,
// circles, texts and light polylines) is converted without ezdxf's
// recovering reader; one that is not in some detail is left to it. The
// recovering reader reading the whole drawing is the oracle: the same model
// and the same counts, on either side of each of those details.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.hpp"
#include "DxfImport.hpp"

namespace {

namespace fs = std::filesystem;

// Builds one LAYER record as group-code and value line pairs, with the flags under code 70 and the
// colour under 62; SomeLayers varies only these two arguments to get its frozen, off and locked
// layers, for example Layer("12", "OFF", 0, -3).
std::string Layer(const std::string& handle, const std::string& name, int flags = 0, int color = 7)
{
    return "  0\nLAYER\n  5\n" + handle + "\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\n" + name + "\n 70\n" +
           std::to_string(flags) + "\n 62\n" + std::to_string(color) + "\n  6\nContinuous\n";
}

// Layers on, frozen, off and locked.
const std::string SomeLayers = Layer("10", "WALL") + Layer("11", "DOOR", 1) + Layer("12", "OFF", 0, -3) + Layer("13", "LOCK", 4);
const std::string Version2010 = "  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n     6\n";

// Wraps the entities in a whole drawing: a header section, a layer table holding the given
// records, one entities section, then the end marker. Each part can be swapped, so a case changes
// a single detail while the rest stays as in the first case.
std::string Drawing(const std::string& entities, const std::string& layers = SomeLayers, const std::string& header = Version2010,
                    const std::string& end = "  0\nEOF\n")
{
    // The table's count under code 70 stays 4 whatever the layers argument holds, so cases with
    // two or three layer records keep that count.
    return "  0\nSECTION\n  2\nHEADER\n" + header +
           "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n100\nAcDbSymbolTable\n 70\n     4\n" +
           layers + "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n" + end;
}

// The start point's x comes in as text so a case can write values that are no finite numbers, such
// as "nan" or "1e400".
std::string Line(const std::string& handle, const std::string& layer = "WALL", const std::string& x = "1.5")
{
    return "  0\nLINE\n  5\n" + handle + "\n100\nAcDbEntity\n  8\n" + layer + "\n100\nAcDbLine\n 10\n" + x +
           "\n 20\n0\n 30\n0.0\n 11\n2\n 21\n3\n 31\n0.0\n";
}

// The rotation under code 50 is text for the same reason, taking "nan" or "-370.5". The record
// ends with a second AcDbText marker before the code 73 value.
std::string Text(const std::string& handle, const std::string& content, const std::string& rotation = "30")
{
    return "  0\nTEXT\n  5\n" + handle +
           "\n100\nAcDbEntity\n  8\nTEXT\n100\nAcDbText\n 10\n1\n 20\n2\n 30\n0.0\n 40\n0.3\n  1\n" + content + "\n 50\n" +
           rotation + "\n 72\n     1\n 11\n1\n 21\n2\n 31\n0.0\n100\nAcDbText\n 73\n     2\n";
}

const std::string SomeEntities =
    Line("101") + Text("102", "办公室") +
    "  0\nARC\n  5\n103\n100\nAcDbEntity\n  8\nDOOR\n100\nAcDbCircle\n 10\n1\n 20\n2\n 30\n0.0\n 40\n0.9\n100\nAcDbArc\n "
    "50\n10\n 51\n100\n"
    "  0\nLWPOLYLINE\n  5\n104\n100\nAcDbEntity\n  8\nFURN\n100\nAcDbPolyline\n 90\n     3\n 70\n     1\n"
    " 10\n0\n 20\n0\n 42\n0.5\n 10\n1\n 20\n0\n 10\n1\n 20\n1\n" +
    Line("105", "NOT IN THE TABLE");

// The drawing with an empty second entities section before its end, which
// only the recovering reader reads (merging the two).
std::string ReadByTheRecoveringReader(std::string dxf)
{
    // Finds the "\nEOF" nearest the end; searching for the newline before it, starting from eof -
    // 1, skips the newline that belongs to EOF itself. For "...ENDSEC\n  0\nEOF\n", that search
    // lands on the newline after ENDSEC. The new empty section then goes in just before "
    // 0\nEOF", and this works with or without a line end after EOF.
    const std::size_t eof = dxf.rfind("\nEOF");
    return dxf.insert(dxf.rfind('\n', eof - 1) + 1, "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n");
}

// Each case is written twice: as given, and with the extra empty entities section. Importing the
// second copy is the oracle that the first import must match in both model and counts, whichever
// reader the first import used.
TEST(PlainDrawing, ConvertsAsTheRecoveringReaderDoes)
{
    struct Case {
        const char* what;
        std::string dxf;
    };
    const std::vector<Case> cases = {
        {"layers on, frozen, off, locked and one only named by an entity", Drawing(SomeEntities)},
        {"no units: millimetres", Drawing(SomeEntities, SomeLayers, "  9\n$ACADVER\n  1\nAC1027\n")},
        {"other header values, units in inches", Drawing(SomeEntities, SomeLayers,
                                                         "  9\n$ACADVER\n  1\nAC1032\n  9\n$HANDSEED\n  5\n200\n  9\n$EXTMIN\n "
                                                         "10\n0\n 20\n0\n 30\n0\n  9\n$INSUNITS\n 70\n1\n")},
        {"the table has layer 0 and Defpoints (in other cases)",
         Drawing(SomeEntities, Layer("10", "defpoints") + Layer("11", "0", 5, -1) + Layer("12", "墙"))},
        {"a layer name with an undecodable byte",
         Drawing(SomeEntities + Line("106", "W\xff"), Layer("10", "W\xff") + Layer("11", "WALL"))},
        {"texts with special characters, an undecodable byte, a turn past a circle and no number",
         Drawing(SomeEntities + Text("106", "45%%d ^I x") + Text("107", "bad \xff", "-370.5") + Text("108", "t", "nan"))},
        {"coordinates that are no finite numbers",
         Drawing(SomeEntities + Line("106", "WALL", "nan") + Line("107", "WALL", "1e400"))},
        {"no line end after EOF", Drawing(SomeEntities, SomeLayers, Version2010, "  0\nEOF")},
        {"no entities", Drawing("")},
        // Each of these leaves the drawing to the recovering reader.
        {"a version before 2007",
         Drawing(SomeEntities, SomeLayers, "  9\n$ACADVER\n  1\nAC1018\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n")},
        {"an entity with an owner",
         Drawing(SomeEntities +
                 "  0\nLINE\n  5\n106\n330\n1F\n100\nAcDbEntity\n  8\nX\n100\nAcDbLine\n 10\n1\n 20\n2\n 11\n3\n 21\n4\n")},
        {"a handle given twice", Drawing(SomeEntities + Line("101"))},
        {"two layers named alike but for case", Drawing(SomeEntities, Layer("10", "Wall") + Layer("11", "WALL"))},
        {"a layer of colour 0", Drawing(SomeEntities, Layer("10", "WALL", 0, 0))},
        {"a layer name the reader refuses", Drawing(SomeEntities, Layer("10", "A<B"))},
        {"a point after the plain entities",
         Drawing(SomeEntities + "  0\nPOINT\n  5\n106\n100\nAcDbEntity\n  8\nX\n100\nAcDbPoint\n 10\n1\n 20\n2\n")},
        {"an entity's type under a group code written 00",
         Drawing(SomeEntities + " 00\nLINE\n  5\n106\n100\nAcDbEntity\n  8\nX\n100\nAcDbLine\n 10\n1\n 20\n2\n 11\n3\n 21\n4\n")},
        {"a comment", "999\nmade by hand\n" + Drawing(SomeEntities)},
        {"\"ENTITIES\" as a header value", Drawing(SomeEntities, SomeLayers, Version2010 + "  9\n$PROJECTNAME\n  1\nENTITIES\n")},
    };
    // The folder is named with the process id, and plain.dxf and whole.dxf are rewritten for every
    // case.
    const fs::path folder = fs::temp_directory_path() / ("zarvo-plain-drawing-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path plain = folder / "plain.dxf", whole = folder / "whole.dxf";
        std::ofstream(plain, std::ios::binary) << c.dxf;
        std::ofstream(whole, std::ios::binary) << ReadByTheRecoveringReader(c.dxf);
        const driver::DxfImport read = driver::ImportDxf(plain.string()), oracle = driver::ImportDxf(whole.string());
        EXPECT_EQ(read.model, oracle.model);
        EXPECT_EQ(read.counts, oracle.counts);
        // The reader is named apart from the counts the log keeps.
        EXPECT_EQ(oracle.reader, "recovering");
        // Drawings that go the plain way and drawings left to the recovering reader share one
        // table. So here any reader name is allowed, and only the sameness of the results is
        // checked.
        EXPECT_THAT(read.reader, testing::AnyOf("light", "plain", "recovering"));
        // Whatever the reader, the counts the log keeps must open with the converted count.
        EXPECT_EQ(read.counts.rfind("{\"converted\": ", 0), 0u) << read.counts;
    }
    fs::remove_all(folder);
}

// The converter run with ezdxf found but failing to import, as a broken
// installation would have it: its standard output and exit status.
// (argv: the harness's "-c", the converter, the drawing.)
constexpr const char* WithoutEzdxf = R"py(
import importlib.abc, importlib.machinery, runpy, sys
class KeptOut(importlib.abc.Loader):
    def create_module(self, spec):
        return None
    def exec_module(self, module):
        raise ImportError("kept out")
class Finder(importlib.abc.MetaPathFinder):
    def find_spec(self, name, path=None, target=None):
        if name.split(".")[0] == "ezdxf":
            return importlib.machinery.ModuleSpec(name, KeptOut())
sys.meta_path.insert(0, Finder())
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
)py";

// Runs the converter script itself under the WithoutEzdxf harness, so any import of ezdxf raises.
// The plain drawings must still convert, exiting with 0 and writing the same model that ImportDxf
// returns. The drawing from before 2007 needs the reader and must exit with 3.
TEST(PlainDrawing, IsConvertedWithoutImportingEzdxf)
{
    struct Case {
        const char* what;
        std::string dxf;
        bool plain;
    };
    const std::vector<Case> cases = {
        {"lines, arcs, texts and light polylines", Drawing(SomeEntities), true},
        {"no entities", Drawing(""), true},
        {"a version before 2007, which needs the reader",
         Drawing(SomeEntities, SomeLayers, "  9\n$ACADVER\n  1\nAC1018\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"), false},
    };
    // The script's path is found from the ZARVO_HOST_LIBRARY_DIR macro, one folder up and then
    // into the driver's scripts.
    const std::string converter = ZARVO_HOST_LIBRARY_DIR "/../driver/scripts/dxf_to_model.py";
    const fs::path folder = fs::temp_directory_path() / ("zarvo-plain-fast-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path dxf = folder / "plain.dxf", out = folder / "model.json", err = folder / "messages.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dxf, std::ios::binary) << c.dxf;
        // With -I, python3 runs isolated. The harness drops its own "-c" from argv, so the
        // converter sees its own path as argv[0] and the drawing as argv[1]. Standard output goes
        // to model.json and standard error to messages.txt.
        const driver::ChildRun run = driver::RunChild({"/usr/bin/python3", "-I", "-c", WithoutEzdxf, converter, dxf.string()},
                                                      out.string(), err.string(), 60.0);
        // Only a child that exited has an exit code worth comparing, so this stops the case before
        // that comparison.
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, c.plain ? 0 : 3);
        if (c.plain) {
            std::ifstream in(out, std::ios::binary);
            const std::string model((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The model written while ezdxf could not be imported must equal the model the
            // driver's own import gives for the same file.
            EXPECT_EQ(model, driver::ImportDxf(dxf.string()).model);
        }
    }
    fs::remove_all(folder);
}

}  // namespace
