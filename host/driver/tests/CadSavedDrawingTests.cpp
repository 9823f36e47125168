// Drawings as CAD programs save them (classes, tables whose records name
// their owners, block definitions most of which nothing inserts, a sort
// table, CR LF line ends) and light polylines of many vertices are read by
// the converter's fast readings, with the model and counts the recovering
// reader alone gives (the oracle) or its refusal. The drawings are written
// by drawings/cad_saved_drawings.py.
#include <gmock/gmock.h>

#include <json/reader.h>
#include <json/value.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;

const std::string Converter = ZARVO_HOST_LIBRARY_DIR "/../driver/scripts/dxf_to_model.py";
const std::string Writer = ZARVO_HOST_LIBRARY_DIR "/../driver/tests/drawings/cad_saved_drawings.py";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Conversion {
    int exitCode = -1;
    std::string model;
    Json::Value summary;  // the last line of standard error, "reader" taken out
    std::string reader;
};

// The converter run on `dxf` as the driver runs it, with `options` before the drawing.
Conversion Convert(const fs::path& dxf, const std::vector<std::string>& options)
{
    const fs::path out = dxf.string() + ".model", err = dxf.string() + ".messages";
    std::vector<std::string> command = {"/usr/bin/python3", "-I", Converter};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(dxf.string());
    const driver::ChildRun run = driver::RunChild(command, out.string(), err.string(), 300.0);
    Conversion conversion;
    conversion.exitCode = run.exited ? run.exitCode : -1;
    conversion.model = ReadAll(out);
    std::string messages = ReadAll(err);
    while (!messages.empty() && messages.back() == '\n')
        messages.pop_back();
    const std::string last = messages.substr(messages.find_last_of('\n') + 1);
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(last.data(), last.data() + last.size(), &conversion.summary, &errors)) << last;
    conversion.reader = conversion.summary.get("reader", "").asString();
    conversion.summary.removeMember("reader");
    return conversion;
}

class CadSavedDrawing : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(folder);
        const driver::ChildRun run = driver::RunChild({"/usr/bin/python3", "-I", Writer, folder.string()},
                                                      (folder / "writer.out").string(), (folder / "writer.err").string(), 300.0);
        written = run.exited && run.exitCode == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }
    void SetUp() override { ASSERT_TRUE(written) << ReadAll(folder / "writer.err"); }

    // Each drawing converted as the converter chooses and by the recovering
    // reader alone: one model and the same counts, or the same refusal; the
    // reader the converter chose.
    void ExpectReadAsTheRecoveringReaderReads(const std::map<std::string, std::string>& readers)
    {
        for (const auto& [name, expected] : readers) {
            SCOPED_TRACE(name);
            const fs::path dxf = folder / (name + ".dxf");
            ASSERT_TRUE(fs::exists(dxf));
            const Conversion chosen = Convert(dxf, {}), oracle = Convert(dxf, {"--readers=recovering"});
            EXPECT_EQ(chosen.exitCode, oracle.exitCode);
            EXPECT_EQ(chosen.model, oracle.model);
            EXPECT_EQ(chosen.summary, oracle.summary);
            EXPECT_EQ(chosen.reader, expected);
            if (oracle.exitCode == 0) {
                EXPECT_EQ(oracle.reader, "recovering");
            }
        }
    }

    static inline const fs::path folder = fs::temp_directory_path() / ("zarvo-cad-saved-" + std::to_string(::getpid()));
    static inline bool written = false;
};

// Sort tables, owner handles, classes and objects, block definitions nothing
// inserts (left out of what the recovering reader reads where nothing can
// tell), dimensions and attributes: the plain reading, in any line ends.
TEST_F(CadSavedDrawing, TakesTheFastReadingWithTheRecoveringReadersModel)
{
    ExpectReadAsTheRecoveringReaderReads({
        {"floor", "plain"},
        {"floor, LF", "plain"},
        // Each of these names a block only in some other way, or holds one
        // that the recovering reader refuses or removes.
        {"a block named only in the header", "plain"},
        {"a block inserted by its name in another case", "plain"},
        {"an unused block whose record a dictionary points at", "plain"},
        {"a block inserted only from a block nothing inserts", "plain"},
        {"the blocks after the entities", "plain"},
        {"an unused block named twice, the second time as one inserted", "plain"},
        {"an unused block inserting a block defined nowhere", "plain"},
        {"an unused block inserting one defined", "plain"},
        {"an unused block with a coordinate that is no number", ""},
        {"an unused block with a number the reader searches for", "plain"},
        {"an unused block with an attribute of no insert", "plain"},
    });
}

// An insert without attributes is read straight and made as the reader
// makes it, where the reader would keep it as it is written; a scale of 0 or
// a count of 0 (which making it would mend), a block defined nowhere or a
// layer name the reader refuses leave it to the reader.
TEST_F(CadSavedDrawing, InsertsAreReadAsTheRecoveringReaderReadsThem)
{
    ExpectReadAsTheRecoveringReaderReads({
        {"an array insert", "plain"},
        {"an insert of scale 0", "plain"},
        {"an insert of column count 0", "plain"},
        {"an insert of a block defined nowhere", "recovering"},
        {"an insert on a layer of a name the reader refuses", ""},
    });
}

// The block that draws a dimension is read without its content where only
// dimensions name it; named otherwise, or holding what the recovering reader
// refuses or removes, it is read whole.
TEST_F(CadSavedDrawing, DimensionBlocksAreReadAsTheRecoveringReaderReadsThem)
{
    ExpectReadAsTheRecoveringReaderReads({
        {"a dimension's block inserted too", "plain"},
        {"a dimension's block inserting a block defined nowhere", "plain"},
        {"a dimension's block inserting one defined", "plain"},
        {"a dimension's block with a coordinate that is no number", ""},
        {"a dimension inside a block inserted", "plain"},
        {"a dimension drawn by a block nothing defines", "plain"},
    });
}

// A large drawing (over 128 KiB) is split into its tags only where its
// plain entities make up half of it at least: one of inserts with
// attributes or on a plane of their own, which the recovering reader reads
// anyway, goes to it before the split is paid for, told from its bytes as CAD
// programs write them or, written otherwise, from its tags.
TEST_F(CadSavedDrawing, LargeDrawingTheFastReadingCannotPayForGoesToTheRecoveringReader)
{
    ExpectReadAsTheRecoveringReaderReads({
        {"a large floor of lines", "plain"},
        {"a large floor of attributed inserts", "recovering"},
        {"a large floor of inserts on a tilted plane", "recovering"},
        {"a large floor of attributed inserts, its codes unpadded", "recovering"},
    });
}

// Its vertices read by a loop or at once, whatever their number: owned by the
// model space (the plain reading) or by no one named (the light reading).
TEST_F(CadSavedDrawing, LongPolylineIsReadAsTheRecoveringReaderReadsIt)
{
    ExpectReadAsTheRecoveringReaderReads({
        {"a long polyline, owned", "plain"},
        {"a long polyline, unowned", "light"},
        {"a long polyline with bulges, owned", "plain"},
        {"a long polyline with bulges, unowned", "light"},
        {"a long polyline with some bulges, widths and heights, owned", "plain"},
        {"a long polyline with some bulges, widths and heights, unowned", "light"},
        // Left to the recovering reader, within the plain reading.
        {"a long polyline with a coordinate that is no number, owned", "plain"},
        {"a long polyline with a coordinate that is no number, unowned", "plain"},
    });
}

}  // namespace
