// Drawings made to break the import, written by make_drawings.py --hostile
// when the tests run: each ends within its time limit in a clear refusal, or in
// a model the host loads with what the import could not take counted.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.hpp"
#include "DxfImport.hpp"
#include "InputError.hpp"
#include "Session.hpp"

namespace rebuildtest {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Each drawing's conversion is stopped past this (it took 75 s on the hatch
// of 20,000 boundaries, and never ended on the nested inserts, the array
// insert or the ellipse).
constexpr double TimeLimitSeconds = 60;

class HostileDrawings : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = fs::temp_directory_path() / ("zarvo-hostile-drawings-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const std::string script = std::string(ZARVO_SOURCE_DIR) + "/addon/src/rebuild/tests/drawings/make_drawings.py";
        made = driver::RunChild({"/usr/bin/python3", "-I", script, "--hostile", folder.string()}, (folder / "make.out").string(),
                                (folder / "make.err").string(), TimeLimitSeconds);
    }
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void SetUp() override { ASSERT_TRUE(made.exited && made.exitCode == 0) << "make_drawings.py --hostile failed"; }

    static fs::path folder;
    static driver::ChildRun made;
};

fs::path HostileDrawings::folder;
driver::ChildRun HostileDrawings::made;

TEST_F(HostileDrawings, EachEndsInAClearRefusalOrABoundedResultWithWhatWasLeftCounted)
{
    struct Case {
        const char* drawing;
        const char* refusal;                                      // the converter's message; nullptr: imported
        std::vector<const char*> counts, model;                   // in the counts and in the model's text
        std::vector<std::pair<API_ElemTypeID, size_t>> elements;  // in the session that loads the model
    };
    const Case cases[] = {
        {"nested_inserts.dxf",
         R"({"error": "its blocks and array inserts would explode into 2147483648 entities, more than the 1000000 imported at most"})",
         {},
         {},
         {}},
        {"array_insert.dxf",
         R"({"error": "its blocks and array inserts would explode into 900000000 entities, more than the 1000000 imported at most"})",
         {},
         {},
         {}},
        {"empty.dxf", R"({"error": "no readable drawing: the file is empty"})", {}, {}, {}},
        {"missing_block.dxf",
         nullptr,
         {R"("converted": {"line": 1})", R"x("unmapped": {"INSERT (removed by the reader)": 1})x"},
         {},
         {{API_LineID, 1}}},
        {"bad_text.dxf",
         nullptr,
         {R"("converted": {"text": 2})", R"("undecodable": {"LAYER": 2, "TEXT": 1})"},
         {"\"name\": \"L\uFFFD\uFFFD1\"", "\"name\": \"L\uFFFD\uFFFD1 (2)\"", "\"content\": \"A\uFFFD\uFFFDB\"",
          R"("content": "OK")"},
         {{API_TextID, 2}}},
        {"utf8_no_codepage.dxf", nullptr, {}, {R"("name": "墙体")", R"("content": "门窗")"}, {{API_TextID, 1}}},
        // 10,000 fills, each with its hole: the squares' nesting found.
        {"squares_hatch.dxf",
         nullptr,
         {R"("converted": {"fill": 10000})"},
         {R"("contours": [[[0.0, 0.0], [1.0, 0.0], [1.0, 1.0], [0.0, 1.0], [0.0, 0.0]], [[0.25, 0.25], [0.75, 0.25], )"},
         {{API_HatchID, 10000}}},
        // Flattened to a part of its size, not to 1 mm.
        {"huge_ellipse.dxf", nullptr, {R"("converted": {"polyline": 1})"}, {}, {{API_PolyLineID, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawing);
        const std::string path = (folder / c.drawing).string();
        if (c.refusal != nullptr) {
            try {
                driver::ImportDxf(path, TimeLimitSeconds);
                ADD_FAILURE() << "imported";
            } catch (const driver::InputError& e) {
                EXPECT_EQ(e.what(), path + ": the drawing could not be converted: " + c.refusal);
            }
            continue;
        }
        driver::DxfImport drawing;
        ASSERT_NO_THROW(drawing = driver::ImportDxf(path, TimeLimitSeconds));
        for (const char* count : c.counts)
            EXPECT_THAT(drawing.counts, HasSubstr(count));
        for (const char* text : c.model)
            EXPECT_THAT(drawing.model, HasSubstr(text));
        driver::Session session(drawing.model);
        for (const auto& [type, count] : c.elements)
            EXPECT_EQ(session.ElementsOfType(type).size(), count);
    }
}

}  // namespace
}  // namespace rebuildtest
