// A drawing is taken in the units its header names (none, or units the
// converter does not take: millimetres) or in those --dxf-units names; the
// log names them and the drawing's extent in metres, and warns, as standard
// error does, of an extent no building plan has (a plan drawn in metres
// under a millimetre header is 1,000 times too small, one drawn in
// millimetres under an inch header 25.4 times too large), naming the units
// in which it would have a plan's size, and of a header's units that were
// not taken. The command line runs in process with the program's add-on (a
// no-op one, registered by OutputCreationTests.cpp).
#include <gmock/gmock.h>

#include <json/reader.h>
#include <json/value.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLineFixture.hpp"
#include "DxfImport.hpp"
#include "InputError.hpp"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

std::string Number(double value)
{
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

std::string Line(int handle, double x0, double y0, double x1, double y1)
{
    return "  0\nLINE\n  5\n" + std::to_string(handle) + "\n100\nAcDbEntity\n  8\nWALL\n100\nAcDbLine\n 10\n" + Number(x0) +
           "\n 20\n" + Number(y0) + "\n 30\n0.0\n 11\n" + Number(x1) + "\n 21\n" + Number(y1) + "\n 31\n0.0\n";
}

// A plan `width` x `depth` in the drawing's units, its south wall 0.2 of
// them thick, and the entities `more`, under a header whose $INSUNITS is
// `insunits` (none: -1).
std::string Plan(double width, double depth, int insunits, const std::string& more = std::string())
{
    std::string header = "  9\n$ACADVER\n  1\nAC1024\n";
    if (insunits >= 0)
        header += "  9\n$INSUNITS\n 70\n" + std::to_string(insunits) + "\n";
    const std::string entities = width == 0.0 ? std::string()
                                              : Line(101, 0, 0, width, 0) + Line(102, 0, 0.2, width, 0.2) +
                                                    Line(103, 0, depth, width, depth) + Line(104, 0, 0, 0, depth) +
                                                    Line(105, width, 0, width, depth);
    return "  0\nSECTION\n  2\nHEADER\n" + header +
           "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n100\nAcDbSymbolTable\n 70\n     1\n"
           "  0\nLAYER\n  5\n10\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\nWALL\n 70\n0\n 62\n7\n  6\n"
           "Continuous\n  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" +
           entities + more + "  0\nENDSEC\n  0\nEOF\n";
}

// An arc of the given centre and radius from the start to the end angle (degrees).
std::string Arc(int handle, double x, double y, double radius, double start, double end)
{
    return "  0\nARC\n  5\n" + std::to_string(handle) + "\n100\nAcDbEntity\n  8\nWALL\n100\nAcDbCircle\n 10\n" + Number(x) +
           "\n 20\n" + Number(y) + "\n 30\n0.0\n 40\n" + Number(radius) + "\n100\nAcDbArc\n 50\n" + Number(start) + "\n 51\n" +
           Number(end) + "\n";
}

Json::Value Parsed(const std::string& text)
{
    Json::Value value;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}

class DrawingUnits : public drivertest::CommandLineRun {
protected:
    DrawingUnits() : CommandLineRun("zarvo-drawing-units-") {}
};

TEST_F(DrawingUnits, TheLogNamesTheUnitsAndExtentAndWarnsOfAnExtentNoBuildingPlanHas)
{
    struct Case {
        const char* what;
        double width, depth;  // in the drawing's units
        int insunits;         // -1: none
        const char* option;   // --dxf-units; empty: none
        double metresPerUnit;
        const char* units;
        const char* from;
        const char* extent;
        const char* warning;  // the warning; empty: none
    };
    const Case cases[] = {
        {"a school drawn in metres under a millimetre header", 54, 30, 4, "", 0.001, "mm", "header", "0.054 x 0.03 m",
         "taken in millimetres (as its header says), the drawing is 0.054 x 0.03 m, smaller than a building plan (its larger "
         "side under 1 m); as metres it would be 54.0 x 30.0 m, as inches 1.4 x 0.8 m, as feet 16.5 x 9.1 m; if it is drawn "
         "in other units, --dxf-units names them"},
        {"the same school, said to be in metres", 54, 30, 4, "m", 1.0, "m", "option", "54 x 30 m", ""},
        {"a school drawn in millimetres under a metre header", 54000, 30000, 6, "", 1.0, "m", "header", "54000 x 30000 m",
         "taken in metres (as its header says), the drawing is 54000 x 30000 m, larger than a building plan (its larger side "
         "over 500 m); as millimetres it would be 54.0 x 30.0 m; if it is drawn in other units, --dxf-units names them"},
        {"a school drawn in millimetres, no units in the header", 54000, 30000, -1, "", 0.001, "mm", "default", "54 x 30 m", ""},
        {"a house drawn in feet under a millimetre header, said to be in feet", 100, 50, 4, "ft", 0.3048, "ft", "option",
         "30.48 x 15.24 m", ""},
        {"a house drawn in centimetres, said to be", 1200, 800, 4, "cm", 0.01, "cm", "option", "12 x 8 m", ""},
        {"a drawing with nothing in it", 0, 0, 4, "", 0.001, "mm", "header", "none", ""},
        {"a house drawn in inches", 1200, 900, 1, "", 0.0254, "in", "header", "30.48 x 22.86 m", ""},
        // Floors run from about 25 to 150 m across; one drawn in millimetres
        // under an inch header comes in 25.4 times too large.
        {"a floor of 25 m drawn in metres", 25, 20, 6, "", 1.0, "m", "header", "25 x 20 m", ""},
        {"a floor of 145 m drawn in metres", 145, 60, 6, "", 1.0, "m", "header", "145 x 60 m", ""},
        {"a floor set drawn in millimetres under an inch header", 78600, 68000, 1, "", 0.0254, "in", "header",
         "1996.44 x 1727.2 m",
         "taken in inches (as its header says), the drawing is 1996.44 x 1727.2 m, larger than a building plan (its "
         "larger side over 500 m); as millimetres it would be 78.6 x 68.0 m; if it is drawn in other units, --dxf-units names "
         "them"},
        {"the same set, said to be in millimetres", 78600, 68000, 1, "mm", 0.001, "mm", "option", "78.6 x 68 m", ""},
        {"a floor of 25 m drawn in millimetres under an inch header", 25000, 20000, 1, "", 0.0254, "in", "header", "635 x 508 m",
         "taken in inches (as its header says), the drawing is 635 x 508 m, larger than a building plan (its larger side over "
         "500 m); as millimetres it would be 25.0 x 20.0 m, as centimetres 250.0 x 200.0 m; if it is drawn in other units, "
         "--dxf-units names them"},
        // A site plan is larger than a building plan in its true units: the
        // warning says so, and names the units it would be a plan in.
        {"a site plan of 548 x 680 m drawn in metres", 548, 680, 6, "", 1.0, "m", "header", "548 x 680 m",
         "taken in metres (as its header says), the drawing is 548 x 680 m, larger than a building plan (its larger side over "
         "500 m); as centimetres it would be 5.5 x 6.8 m, as inches 13.9 x 17.3 m, as feet 167.0 x 207.3 m; if it is drawn in "
         "other units, --dxf-units names them"},
        {"a drawing of 500 km in millimetres", 5e8, 3e8, 4, "", 0.001, "mm", "header", "500000 x 300000 m",
         "taken in millimetres (as its header says), the drawing is 500000 x 300000 m, larger than a building plan (its larger "
         "side over 500 m); in none of mm, cm, m, in or ft would it be a building plan's size; if it is drawn in other units, "
         "--dxf-units names them"},
        // US survey feet (21): 30 x 18 m in its true units, taken as
        // millimetres; the header does name units, only not ones taken.
        {"a house in US survey feet", 100, 60, 21, "", 0.001, "mm", "default", "0.1 x 0.06 m",
         "taken in millimetres (as its header's unit code 21 is not one the converter takes), the drawing is 0.1 x 0.06 m, "
         "smaller than a building plan (its larger side under 1 m); as centimetres it would be 1.0 x 0.6 m, as metres 100.0 x "
         "60.0 m, as inches 2.5 x 1.5 m, as feet 30.5 x 18.3 m; if it is drawn in other units, --dxf-units names them"},
        // Taken as millimetres it has a plan's size, but its true size is not known.
        {"a floor in US survey feet", 30000, 20000, 21, "", 0.001, "mm", "default", "30 x 20 m",
         "taken in millimetres (as its header's unit code 21 is not one the converter takes), the drawing is 30 x 20 m; as "
         "centimetres it would be 300.0 x 200.0 m; if it is drawn in other units, --dxf-units names them"},
        {"a house in US survey feet, said to be in feet", 100, 60, 21, "ft", 0.3048, "ft", "option", "30.48 x 18.288 m", ""},
        {"a floor of 54 m in metres, its header's units unitless (0)", 54, 30, 0, "", 0.001, "mm", "default", "0.054 x 0.03 m",
         "taken in millimetres (as its header names no units), the drawing is 0.054 x 0.03 m, smaller than a building plan (its "
         "larger side under 1 m); as metres it would be 54.0 x 30.0 m, as inches 1.4 x 0.8 m, as feet 16.5 x 9.1 m; if it is "
         "drawn in other units, --dxf-units names them"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dxf = Path("plan.dxf");
        Write("plan.dxf", Plan(c.width, c.depth, c.insunits));
        std::vector<std::string> args = {"--dxf", dxf, "--out-model", Path("model.json"), "--log", Path("log.json")};
        if (*c.option != '\0')
            args.insert(args.end(), {"--dxf-units", c.option});
        const Outcome outcome = Run(args);
        ASSERT_EQ(outcome.code, 0) << outcome.err;

        // The log: the import's counts as before, then the units, the extent
        // and any warning.
        const Json::Value entries = Parsed(Contents("log.json"))["entries"];
        std::vector<Json::Value> drawingEntries;
        for (const Json::Value& entry : entries)
            if (entry["text"].asString().rfind("dxf ", 0) == 0 || entry["fields"].isMember("warning"))
                drawingEntries.push_back(entry);
        ASSERT_EQ(drawingEntries.size(), *c.warning == '\0' ? 2u : 3u);
        EXPECT_EQ(drawingEntries[0]["text"].asString(), "dxf import");
        const std::string counts = drawingEntries[0]["fields"]["counts"].asString();
        EXPECT_THAT(counts, StartsWith("{\"converted\": "));
        EXPECT_THAT(counts, testing::Not(HasSubstr("\"drawing\"")));
        EXPECT_THAT(counts, testing::Not(HasSubstr("\"reader\"")));
        EXPECT_EQ(drawingEntries[1]["kind"].asString(), "action");
        EXPECT_EQ(drawingEntries[1]["text"].asString(), "dxf units");
        EXPECT_EQ(drawingEntries[1]["fields"]["units"].asString(), c.units);
        EXPECT_EQ(drawingEntries[1]["fields"]["from"].asString(), c.from);
        EXPECT_EQ(drawingEntries[1]["fields"]["extent"].asString(), c.extent);
        if (*c.warning == '\0') {
            EXPECT_EQ(outcome.err, "");
        } else {
            const std::string note = drawingEntries[2]["text"].asString();
            EXPECT_EQ(drawingEntries[2]["kind"].asString(), "note");
            EXPECT_EQ(note, dxf + ": " + c.warning);
            EXPECT_EQ(outcome.err, "zarvo-driver: warning: " + note + "\n");
        }

        // The model in metres: the plan's far corner and its wall's inner face.
        double maxX = 0.0, maxY = 0.0, wallFace = -1.0;
        const Json::Value model = Parsed(Contents("model.json"));
        for (const Json::Value& element : model["elements"]) {
            if (element["type"].asString() != "line")
                continue;
            for (const char* end : {"begC", "endC"}) {
                maxX = std::max(maxX, element[end][0].asDouble());
                maxY = std::max(maxY, element[end][1].asDouble());
            }
            if (element["begC"][1].asDouble() > 0 && element["begC"][1] == element["endC"][1] &&
                (wallFace < 0 || element["begC"][1].asDouble() < wallFace))
                wallFace = element["begC"][1].asDouble();
        }
        EXPECT_NEAR(maxX, c.width * c.metresPerUnit, 1e-9 * c.width * c.metresPerUnit);
        EXPECT_NEAR(maxY, c.depth * c.metresPerUnit, 1e-9 * c.depth * c.metresPerUnit);
        if (c.width != 0.0) {
            EXPECT_NEAR(wallFace, 0.2 * c.metresPerUnit, 1e-9);
        }
    }
}

// Each $INSUNITS code the converter does not take (miles, microinches,
// angstroms, nanometres, decametres, parsecs, US survey feet and miles, and
// codes no units have) is named in the warning, whatever size the drawing
// comes to in millimetres.
TEST_F(DrawingUnits, AHeadersUnitsThatAreNotTakenAreNamedByTheirCode)
{
    for (const int code : {3, 8, 11, 12, 15, 20, 21, 24, 99}) {
        SCOPED_TRACE(code);
        Write("plan.dxf", Plan(54000, 30000, code));
        const Outcome outcome = Run({"--dxf", Path("plan.dxf"), "--out-model", Path("model.json")});
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        EXPECT_EQ(outcome.err, "zarvo-driver: warning: " + Path("plan.dxf") +
                                   ": taken in millimetres (as its header's unit code " + std::to_string(code) +
                                   " is not one the converter takes), the drawing is 54 x 30 m; if it is drawn in other "
                                   "units, --dxf-units names them\n");
    }
}

// The extent bounds an arc by its sweep, not by its whole circle: a shallow
// arc of a large radius inside a plan leaves the plan's extent as it is.
TEST_F(DrawingUnits, TheExtentTakesAnArcsSweepNotItsCircle)
{
    struct Case {
        const char* what;
        double width, depth;  // metres
        std::string arc;
        const char* extent;
    };
    const Case cases[] = {
        // Its top at (5, 8), its ends 8 mm below.
        {"an arc of 6 km over 0.08 degrees in a 10 x 8 m plan", 10, 8, Arc(201, 5, -5992, 6000, 89.96, 90.04), "10 x 8 m"},
        // From (31.99, 25.75) up through (16, 28) to (0.01, 25.75).
        {"an arc of 58 m in a 32 x 28 m house", 32, 28, Arc(201, 16, -30, 58, 74, 106), "32 x 28 m"},
        // A door's swing across the east wall, from 60 degrees below it to 30 above.
        {"an arc across 0 degrees past a plan's side", 10, 8, Arc(201, 9, 4, 2, 300, 30), "11 x 8 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dxf = Path("plan.dxf");
        Write("plan.dxf", Plan(c.width, c.depth, 6, c.arc));
        const Outcome outcome = Run({"--dxf", dxf, "--out-model", Path("model.json"), "--log", Path("log.json")});
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        bool found = false;
        const Json::Value log = Parsed(Contents("log.json"));
        for (const Json::Value& entry : log["entries"]) {
            if (entry["text"].asString() == "dxf units") {
                EXPECT_EQ(entry["fields"]["extent"].asString(), c.extent);
                found = true;
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(DrawingUnits, UnitsThatAreNoChoiceAreABadCommandLine)
{
    const std::string dxf = Path("plan.dxf");
    Write("plan.dxf", Plan(54, 30, 4));
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--dxf", dxf, "--dxf-units", "yd"}, "zarvo-driver: --dxf-units needs mm, cm, m, in or ft\nusage: zarvo-driver"},
        {{"--dxf", dxf, "--dxf-units", "M"}, "zarvo-driver: --dxf-units needs mm, cm, m, in or ft\nusage: zarvo-driver"},
        {{"--dxf", dxf, "--dxf-units", "metres"}, "zarvo-driver: --dxf-units needs mm, cm, m, in or ft\nusage: zarvo-driver"},
        {{"--dxf", dxf, "--dxf-units", ""}, "zarvo-driver: --dxf-units needs mm, cm, m, in or ft\nusage: zarvo-driver"},
        {{"--dxf", dxf, "--dxf-units"}, "zarvo-driver: --dxf-units needs a value\nusage: zarvo-driver"},
        {{"--dxf-units", "m"}, "zarvo-driver: --dxf-units needs --dxf\nusage: zarvo-driver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        std::vector<std::string> args = {"--log", Path("log.json")};
        args.insert(args.end(), c.arguments.begin(), c.arguments.end());
        const Outcome outcome = Run(args);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_THAT(outcome.err, StartsWith(c.message));
        EXPECT_FALSE(fs::exists(Path("log.json")));
    }
    EXPECT_THROW(driver::ImportDxf(dxf, driver::DefaultDxfTimeLimitSeconds, "yd"), driver::InputError);
}

// The converter's last line names the reader and the drawing before the
// counts; the log keeps the counts alone, as they were before the drawing
// was named.
TEST(DrawingSummary, GivesTheReaderUnitsAndExtentApartFromTheCounts)
{
    const std::string counts = R"({"converted": {"line": 5}, "scale": 0.001, "undecodable": {}, "units": 4, "unmapped": {}})";
    const std::string rest = counts.substr(1);
    const driver::DxfImport summary = driver::ReadDxfSummary(
        R"({"reader": "plain", "drawing": {"units": "mm", "from": "header", "extent": [-1.5, 0, 0.054, 0.03]}, )" + rest,
        "plan.dxf");
    EXPECT_EQ(summary.reader, "plain");
    EXPECT_EQ(summary.units, "mm");
    EXPECT_EQ(summary.unitsFrom, "header");
    ASSERT_TRUE(summary.extent.has_value());
    EXPECT_EQ(*summary.extent, (std::array<double, 4>{-1.5, 0, 0.054, 0.03}));
    EXPECT_EQ(summary.counts, counts);
    EXPECT_FALSE(summary.unknownUnitsCode.has_value());
    EXPECT_EQ(driver::DxfExtentText(summary), "1.554 x 0.03 m");
    EXPECT_EQ(driver::DxfUnitsWarning(summary), "");

    const driver::DxfImport empty = driver::ReadDxfSummary(
        R"({"reader": "light", "drawing": {"units": "ft", "from": "option", "extent": null}, )" + rest, "plan.dxf");
    EXPECT_EQ(empty.units, "ft");
    EXPECT_EQ(empty.unitsFrom, "option");
    EXPECT_FALSE(empty.extent.has_value());
    EXPECT_EQ(empty.counts, counts);
    EXPECT_EQ(driver::DxfExtentText(empty), "none");
    EXPECT_EQ(driver::DxfUnitsWarning(empty), "");

    // Units the header names but the converter does not take: their code.
    const driver::DxfImport unknown = driver::ReadDxfSummary(
        R"({"reader": "plain", "drawing": {"units": "mm", "from": "default", "extent": null, "code": 21}, )" + rest, "plan.dxf");
    EXPECT_EQ(unknown.unitsFrom, "default");
    EXPECT_EQ(unknown.unknownUnitsCode, 21);
    EXPECT_EQ(unknown.counts, counts);

    // A summary that names no drawing keeps its counts; an error is kept whole.
    const driver::DxfImport unnamed = driver::ReadDxfSummary(R"({"reader": "recovering", )" + rest, "plan.dxf");
    EXPECT_EQ(unnamed.reader, "recovering");
    EXPECT_EQ(unnamed.units, "");
    EXPECT_EQ(unnamed.counts, counts);
    const std::string error = R"({"error": "no readable drawing: the file is empty"})";
    EXPECT_EQ(driver::ReadDxfSummary(error, "plan.dxf").counts, error);

    // The bounds of a building plan: its larger side from 1 m to 500 m.
    const auto sized = [&](double width, double depth) {
        driver::DxfImport drawing = summary;
        drawing.extent = std::array<double, 4>{10, 20, 10 + width, 20 + depth};
        return driver::DxfUnitsWarning(drawing);
    };
    EXPECT_EQ(sized(1.0, 0.001), "");
    EXPECT_EQ(sized(0.001, 500.0), "");
    EXPECT_THAT(sized(0.999, 0.5), HasSubstr("smaller than a building plan (its larger side under 1 m)"));
    EXPECT_THAT(sized(500.5, 3), HasSubstr("larger than a building plan (its larger side over 500 m)"));

    for (const char* bad : {
             R"({"reader": "plain", "drawing": {"units": "mm", "from": "header", "extent": [0, 0, 1]}, )",
             R"({"reader": "plain", "drawing": {"units": "mm", "extent": [0, 0, 1, 1]}, )",
             R"({"reader": "plain", "drawing": {"units": "mm", "from": "header", "extent": [0, 0, 1, 1e999]}, )",
             R"({"reader": "plain", "drawing": {"units": "mm", "from": "header", "extent": [0, 0, 1, 1], )",
         }) {
        SCOPED_TRACE(bad);
        try {
            driver::ReadDxfSummary(bad + rest, "plan.dxf");
            ADD_FAILURE() << "read";
        } catch (const driver::InputError& e) {
            EXPECT_THAT(e.what(), StartsWith("plan.dxf: the converter's summary could not be read: "));
        }
    }
}

}  // namespace
