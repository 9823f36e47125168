// Drawings made to break the import, written by make_drawings.py --hostile
// when the tests run: each ends within its time limit in a clear refusal, or in
// a model the host loads with what the import could not take counted.
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <json/json.h>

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
// insert, the ellipse or the small drawings whose few entities become too
// much).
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

// The points of the one polyline a drawing imports as.
long long PolylinePoints(const std::string& drawing)
{
    Json::Value model;
    std::istringstream(driver::ImportDxf(drawing, TimeLimitSeconds).model) >> model;
    return model["elements"].size() == 1 ? static_cast<long long>(model["elements"][0]["contours"][0].size()) : -1;
}

TEST_F(HostileDrawings, EachEndsInAClearRefusalOrABoundedResultWithWhatWasLeftCounted)
{
    // The ellipse of 900 km alone, as a million of it make a million times that.
    const long long ellipsePoints = PolylinePoints((folder / "ellipse.dxf").string());
    ASSERT_GT(ellipsePoints, 1000);
    const std::string millionEllipses = "{\"error\": \"its polylines and fills would hold " +
                                        std::to_string(1000000 * ellipsePoints) +
                                        " points, more than the 5000000 imported at most\"}";
    struct Case {
        const char* drawing;
        std::string refusal;                                      // the converter's message; empty: imported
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
        // Arrays bounded by rows times columns, each walked insert an entity,
        // however few places they fill.
        {"spaced_zero_array.dxf",
         R"({"error": "its blocks and array inserts would explode into 200000000 entities, more than the 1000000 imported at most"})",
         {},
         {},
         {}},
        // 32 levels of 4 copies and a line each: (4^32 - 1) / 3 lines.
        {"self_insert.dxf",
         "{\"error\": \"its blocks and array inserts would explode into " +
             std::to_string(std::numeric_limits<std::uint64_t>::max() / 3) +
             " entities, more than the 1000000 imported at most\"}",
         {},
         {},
         {}},
        // A million inserts, each of a million inserts of nothing.
        {"empty_arrays.dxf",
         R"({"error": "its blocks and array inserts would explode into 1000001000000 entities, more than the 1000000 imported at most"})",
         {},
         {},
         {}},
        // A few entities, each counted as what it becomes, multiplied out by array inserts.
        {"hatch_array.dxf",
         R"({"error": "its blocks and array inserts would explode into 1200000 entities, more than the 1000000 imported at most"})",
         {},
         {},
         {}},
        {"ellipse_array.dxf", millionEllipses, {}, {}, {}},
        // Its points counted as large as the insert draws it.
        {"scaled_ellipse_array.dxf", millionEllipses, {}, {}, {}},
        {"polyline_array.dxf",
         R"({"error": "its polylines and fills would hold 200000000 points, more than the 5000000 imported at most"})",
         {},
         {},
         {}},
        {"text_array.dxf",
         R"({"error": "its texts would hold 1000000000 characters, more than the 20000000 imported at most"})",
         {},
         {},
         {}},
        {"nested_hatch.dxf",
         R"({"error": "its blocks and array inserts would explode into 10000000 entities, more than the 1000000 imported at most"})",
         {},
         {},
         {}},
        // Measured, then exploded: what it cannot import is counted once for each copy.
        {"block_array.dxf", "", {R"("converted": {"line": 3})", R"("unmapped": {"POINT": 3})"}, {}, {{API_LineID, 3}}},
        {"missing_block.dxf",
         "",
         {R"("converted": {"line": 1})", R"x("unmapped": {"INSERT (removed by the reader)": 1})x"},
         {},
         {{API_LineID, 1}}},
        {"bad_text.dxf",
         "",
         {R"("converted": {"text": 2})", R"("undecodable": {"LAYER": 2, "TEXT": 1})"},
         {"\"name\": \"L\uFFFD\uFFFD1\"", "\"name\": \"L\uFFFD\uFFFD1 (2)\"", "\"content\": \"A\uFFFD\uFFFDB\"",
          R"("content": "OK")"},
         {{API_TextID, 2}}},
        {"utf8_no_codepage.dxf", "", {}, {R"("name": "墙体")", R"("content": "门窗")"}, {{API_TextID, 1}}},
        // 10,000 fills, each with its hole: the squares' nesting found.
        {"squares_hatch.dxf",
         "",
         {R"("converted": {"fill": 10000})"},
         {R"("contours": [[[0.0, 0.0], [1.0, 0.0], [1.0, 1.0], [0.0, 1.0], [0.0, 0.0]], [[0.25, 0.25], [0.75, 0.25], )"},
         {{API_HatchID, 10000}}},
        // Flattened to a part of its size, not to 1 mm.
        {"huge_ellipse.dxf", "", {R"("converted": {"polyline": 1})"}, {}, {{API_PolyLineID, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawing);
        const std::string path = (folder / c.drawing).string();
        if (!c.refusal.empty()) {
            try {
                driver::ImportDxf(path, TimeLimitSeconds);
                ADD_FAILURE() << "imported";
            } catch (const driver::InputError& e) {
                // The converter's sentence, without the JSON it writes it in.
                const std::string wrapper = "{\"error\": \"";
                ASSERT_EQ(c.refusal.rfind(wrapper, 0), 0u);
                EXPECT_EQ(e.what(), path + ": the drawing could not be converted: " +
                                        c.refusal.substr(wrapper.size(), c.refusal.size() - wrapper.size() - 2));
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
