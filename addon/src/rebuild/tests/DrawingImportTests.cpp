// Drawings read from DXF: the small plan's DXF gives the walls its model
// gives, and every drawing of the folder ZARVO_DRAWINGS (by default the
// tests' own drawings) goes through each rebuild with the results checked
// for soundness and pictured.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include <json/json.h>

#include "DxfImport.hpp"
#include "geometry/Pi.hpp"
#include "RebuildFixture.hpp"
#include "rebuild/RebuildColumns.hpp"
#include "rebuild/RebuildSlabs.hpp"
#include "rebuild/RebuildWalls.hpp"

namespace rebuildtest {
namespace {

// Runs DXF drawings through the converter and a headless session, then checks the rebuilt walls,
// openings, columns and slabs. Layers are picked by words in their names, and each rebuild runs
// inside an undoable command over a selection made first. The tests compare the small plan's DXF
// with its model and check the room plan's exact results. They check each mapped entity kind in
// the converted JSON, hold the plain tag reader to the recovering reader and refuse non-drawings.
// Every drawing in the folder gets a soundness pass, and its SVG is written out.
const std::string Drawings = std::string(ZARVO_SOURCE_DIR) + "/addon/src/rebuild/tests/drawings/";
const std::string SmallPlanDxf = Drawings + "small_plan.dxf";
const std::string RoomPlanDxf = Drawings + "room_plan.dxf";

// The session's layers whose names hold one of the words (any case), or every drawing layer when none does.
LayerList LayersNamed(driver::Session& session, std::initializer_list<const char*> words)
{
    LayerList all, named;
    for (const headless::AttributeRecord& a : session.Model().attributes) {
        // Only layers with an index above 1 are considered.
        if (a.attr.header.typeID != API_LayerID || a.attr.header.index <= 1)
            continue;
        std::string name = a.name.ToUtf8();
        // Every considered layer goes into all, the fallback when no name matches.
        all.Push(Lineinfo_geted{a.attr.header.index, a.name});
        std::string upper = name;
        // Letters are upper-cased byte by byte, so the English words must be given in upper case;
        // Chinese words match on their bytes as written.
        for (char& c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        for (const char* w : words)
            if (upper.find(w) != std::string::npos) {
                named.Push(Lineinfo_geted{a.attr.header.index, a.name});
                // The break keeps a layer from being pushed twice when several words match it.
                break;
            }
    }
    return named.IsEmpty() ? all : named;
}

RebuildSettings SettingsByLayerNames(driver::Session& session)
{
    RebuildSettings s;
    s.wall.listWallValue = LayersNamed(session, {"WALL", "墙"});
    // Column layers for the wall tab also take CONC, unlike the column tab's list.
    s.wall.listTongValue = LayersNamed(session, {"COLU", "柱", "CONC"});
    s.wall.listDoorValue = LayersNamed(session, {"DOOR", "WIN", "门", "窗"});
    s.wall.listWindowTextValue = LayersNamed(session, {"TEXT", "NUM", "编号"});
    s.listColumnLine = LayersNamed(session, {"COLUMN", "柱"});
    s.wallParams = RebuildWallParams{1, 1, 1, 1, 1};
    s.columnParams = RebuildColumnParams{1, 1, 1, "柱截面"};
    return s;
}

void Command(const char* name, const std::function<void()>& body)
{
    ACAPI_CallUndoableCommand(name, [&]() -> GSErrCode {
        body();
        return NoError;
    });
}

// The drawing's walls with their openings and its columns, as the wall and
// column tabs build them from the whole drawing selected.
void RebuildWallsAndColumns(driver::Session& session, const RebuildSettings& settings)
{
    SelectAll(session);
    // Walls are built before columns, within the same full selection.
    Command("speedcreate wall", [&] { RebuildWalls(settings); });
    Command("speedcreate column", [&] { RebuildColumns(settings); });
}

// The slabs over the walls built, as the slab tab builds them.
void RebuildSlabsOverWalls(driver::Session& session, RebuildSettings settings)
{
    // Adds the wall layer, with an empty name, to the slab's wall lines, so the slab rebuild takes
    // the walls just built. Settings is a copy, so the caller's list is unchanged.
    settings.wallBrick_Line.Push(Lineinfo_geted{settings.wallParams.wallLayer, GS::UniString()});
    // Only the walls are selected for the slab rebuild.
    session.Select(session.ElementsOfType(API_WallID));
    Command("speedcreate column", [&] { RebuildSlabs(settings); });
}

// Walls as (begin, end, thickness, kind) rounded, in a set.
std::set<std::vector<long>> WallSet(driver::Session& session)
{
    std::set<std::vector<long>> walls;
    // Rounds metres to whole millimetres, e.g. 0.2 becomes 200, so tiny float differences do not
    // split equal walls.
    const auto mm = [](double v) { return long(std::lround(v * 1000)); };
    for (const API_Guid& g : session.ElementsOfType(API_WallID)) {
        const API_WallType& w = session.Element(g).element.wall;
        walls.insert({mm(w.begC.x), mm(w.begC.y), mm(w.endC.x), mm(w.endC.y), mm(w.thickness), w.kind});
    }
    return walls;
}

TEST(DrawingImport, TheSmallPlanFromItsDxfGivesTheSameWallsAndOpenings)
{
    std::set<std::vector<long>> fromModel;
    size_t doorsFromModel = 0;
    {
        // The model's session is scoped so it ends before the DXF session is made.
        driver::Session session(SmallPlan());
        session.Menu(LibraryMenu, 1);
        SelectAll(session);
        Command("speedcreate wall", [&] { RebuildWalls(SettingsByLayerNames(session)); });
        fromModel = WallSet(session);
        doorsFromModel = session.ElementsOfType(API_DoorID).size() + session.ElementsOfType(API_WindowID).size();
    }
    const driver::DxfImport drawing = driver::ImportDxf(SmallPlanDxf);
    // The drawing's one dimension cannot be mapped and must show in the counts.
    EXPECT_NE(drawing.counts.find(R"("unmapped": {"DIMENSION": 1})"), std::string::npos)
        << "what it cannot map is counted: " << drawing.counts;
    driver::Session session(drawing.model);
    session.Menu(LibraryMenu, 1);
    SelectAll(session);
    Command("speedcreate wall", [&] { RebuildWalls(SettingsByLayerNames(session)); });
    EXPECT_EQ(WallSet(session), fromModel);
    EXPECT_EQ(fromModel.size(), 3u);
    EXPECT_EQ(session.ElementsOfType(API_DoorID).size() + session.ElementsOfType(API_WindowID).size(), doorsFromModel);
    EXPECT_EQ(doorsFromModel, 3u);
}

// The room plan's DXF through every rebuild: a room of four walls with the
// door of a mirrored block and a window, columns from one hatch of two
// squares, from four lines and from a circle, and the room's slab over the
// walls built.
TEST(DrawingImport, TheRoomPlanRebuildsWallsOpeningsColumnsAndItsSlab)
{
    const driver::DxfImport drawing = driver::ImportDxf(RoomPlanDxf);
    EXPECT_NE(drawing.counts.find(R"("unmapped": {"DIMENSION": 1})"), std::string::npos) << drawing.counts;
    driver::Session session(drawing.model);
    session.Menu(LibraryMenu, 1);
    const RebuildSettings settings = SettingsByLayerNames(session);
    RebuildWallsAndColumns(session, settings);

    std::set<std::vector<long>> expectedWalls;
    for (const auto& w : {std::vector<long>{0, 0, 6000, 0}, {6000, 0, 6000, 4000}, {0, 4000, 6000, 4000}, {0, 0, 0, 4000}})
        expectedWalls.insert({w[0], w[1], w[2], w[3], 200, BrickWallKind});
    std::set<std::vector<long>> walls;
    // Each wall is turned so its begin point is not greater than its end, so the drawn direction
    // does not matter.
    for (std::vector<long> w : WallSet(session)) {
        if (std::make_pair(w[2], w[3]) < std::make_pair(w[0], w[1])) {
            std::swap(w[0], w[2]);
            std::swap(w[1], w[3]);
        }
        walls.insert(w);
    }
    EXPECT_EQ(walls, expectedWalls);

    const std::vector<API_Guid> doors = session.ElementsOfType(API_DoorID), windows = session.ElementsOfType(API_WindowID);
    ASSERT_EQ(doors.size(), 1u);
    ASSERT_EQ(windows.size(), 1u);
    // The door lies on the wall at y 0 and the window on the wall at y 4; both are read through
    // the window record.
    for (const auto& [guid, width, wallY] : {std::tuple{doors[0], 0.9, 0.0}, std::tuple{windows[0], 1.5, 4.0}}) {
        const API_WindowType& o = session.Element(guid).element.window;
        EXPECT_NEAR(o.openingBase.width, width, 1e-6);
        const API_WallType& wall = session.Element(o.owner).element.wall;
        EXPECT_NEAR(wall.begC.y, wallY, 1e-6);
        EXPECT_NEAR(wall.endC.y, wallY, 1e-6);
    }
    EXPECT_EQ(session.Element(doors[0]).Extras().elementID.ToUtf8(), "M");
    EXPECT_EQ(session.Element(windows[0]).Extras().elementID.ToUtf8(), "C");

    struct Column {
        double x, y, width, depth;
        bool round;
    };
    std::vector<Column> columns;
    for (const API_Guid& g : session.ElementsOfType(API_ColumnID)) {
        const API_ColumnType& c = session.Element(g).element.column;
        columns.push_back(Column{c.origoPos.x, c.origoPos.y, c.coreWidth, c.coreDepth, c.circular});
    }
    // Expected in the order ElementsOfType returns the columns.
    const Column expected[] = {
        {8, 0, 0.4, 0.4, false}, {8, 4, 0.4, 0.4, false}, {12, 2, 0.5, 0.5, true}, {10, 2, 0.5, 0.3, false}};
    ASSERT_EQ(columns.size(), std::size(expected));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(columns[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(columns[i].y, expected[i].y, 1e-9);
        EXPECT_NEAR(columns[i].width, expected[i].width, 1e-9);
        EXPECT_NEAR(columns[i].depth, expected[i].depth, 1e-9);
        EXPECT_EQ(columns[i].round, expected[i].round);
    }

    RebuildSlabsOverWalls(session, settings);
    const std::vector<API_Guid> slabs = session.ElementsOfType(API_SlabID);
    ASSERT_EQ(slabs.size(), 1u);
    std::set<std::pair<long, long>> corners;
    // Index 0 is unused, so the loop starts at 1; the closing point repeats the first one and
    // merges with it in the set.
    const std::vector<API_Coord>& coords = session.Element(slabs[0]).Extras().coords;  // 1-based
    for (std::size_t i = 1; i < coords.size(); ++i)
        corners.insert({std::lround(coords[i].x * 1000), std::lround(coords[i].y * 1000)});
    EXPECT_EQ(corners, (std::set<std::pair<long, long>>{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}));
    // The whole run must raise no alert.
    EXPECT_TRUE(session.Alerts().empty());
}

// One of each thing the import maps (import_cases.dxf, in centimetres), read
// from the converted model, which the host then loads.
TEST(DrawingImport, EachKindOfEntityIsMappedAsTheHostImportsIt)
{
    const driver::DxfImport drawing = driver::ImportDxf(Drawings + "import_cases.dxf");
    // Each of the two listed entities cannot be mapped and must be counted.
    EXPECT_NE(drawing.counts.find(R"("unmapped": {"3DFACE": 1, "POINT": 1})"), std::string::npos) << drawing.counts;
    Json::Value model;
    std::istringstream(drawing.model) >> model;
    std::map<std::string, Json::Value> layers;
    for (const Json::Value& layer : model["layers"])
        layers[layer["name"].asString()] = layer;
    EXPECT_TRUE(layers["OFF"]["hidden"].asBool());
    EXPECT_TRUE(layers["FROZEN"]["hidden"].asBool());
    EXPECT_TRUE(layers["LOCKED"]["locked"].asBool());
    EXPECT_FALSE(layers["FILL"].isMember("hidden"));
    // Elements by layer name, in drawing order.
    std::map<std::string, std::vector<Json::Value>> on;
    // Walking the elements in the outer loop keeps drawing order within each layer's list.
    for (const Json::Value& e : model["elements"])
        for (const auto& [name, layer] : layers)
            if (layer["index"] == e["layer"])
                on[name].push_back(e);
    const auto point = [](const Json::Value& p) { return std::make_pair(p[0].asDouble(), p[1].asDouble()); };

    EXPECT_EQ(point(on["OFF"].at(0)["endC"]), std::make_pair(1.0, 0.0)) << "centimetres to metres";
    // The square with its hole, and the island in the hole as a fill of its own.
    ASSERT_EQ(on["FILL"].size(), 2u);
    EXPECT_EQ(on["FILL"][0]["contours"].size(), 2u);
    EXPECT_EQ(point(on["FILL"][0]["contours"][0][0]), std::make_pair(1.5, 1.5));
    EXPECT_EQ(point(on["FILL"][0]["contours"][1][0]), std::make_pair(1.7, 1.7));
    EXPECT_EQ(on["FILL"][1]["contours"].size(), 1u);
    EXPECT_EQ(point(on["FILL"][1]["contours"][0][0]), std::make_pair(1.9, 1.9));
    struct Text {
        const char* content;
        double x, y, angle;
        int anchor;
    };
    const Text texts[] = {{"LEFT", 0, 3, 0, 7}, {"TOPRIGHT", 1, 3, 0, 3}, {"MIDDLE", 2, 3, 0, 4}, {"UP", 3, 3, Pi / 2, 7}};
    ASSERT_EQ(on["TEXT"].size(), std::size(texts));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i].content);
        const Json::Value& t = on["TEXT"][i];
        EXPECT_EQ(t["content"].asString(), texts[i].content);
        EXPECT_NEAR(t["loc"][0].asDouble(), texts[i].x, 1e-9);
        EXPECT_NEAR(t["loc"][1].asDouble(), texts[i].y, 1e-9);
        EXPECT_NEAR(t["angle"].asDouble(), texts[i].angle, 1e-9);
        EXPECT_EQ(t["anchor"].asInt(), texts[i].anchor);
    }
    // The array's four copies of the block's line, on the insert's layer.
    ASSERT_EQ(on["ARRAY"].size(), 4u);
    std::set<std::pair<double, double>> starts;
    for (const Json::Value& line : on["ARRAY"])
        starts.insert(point(line["begC"]));
    EXPECT_EQ(starts, (std::set<std::pair<double, double>>{{0, 4}, {1, 4}, {0, 4.5}, {1, 4.5}}));
    ASSERT_EQ(on["SHAPES"].size(), 3u);
    const Json::Value& circle = on["SHAPES"][0];
    EXPECT_EQ(circle["type"].asString(), "arc");
    EXPECT_TRUE(circle["whole"].asBool());
    EXPECT_EQ(point(circle["origC"]), std::make_pair(-0.5, 5.0)) << "the mirrored frame turned upright";
    const Json::Value& closed = on["SHAPES"][1]["contours"][0];
    ASSERT_EQ(closed.size(), 4u);
    // The third point's bulge value is Pi after the bulge of 1 is read.
    EXPECT_NEAR(closed[2][2].asDouble(), Pi, 1e-9) << "the last edge's bulge of 1 is a half circle";
    EXPECT_EQ(point(closed[3]), std::make_pair(0.0, 6.0));
    EXPECT_GT(on["SHAPES"][2]["contours"][0].size(), 20u) << "the ellipse as points along it";

    driver::Session session(drawing.model);
    // The session loads the converted model, and both fills become hatches.
    EXPECT_EQ(session.ElementsOfType(API_HatchID).size(), 2u);
}

std::string FileText(const std::string& path)
{
    // Binary mode keeps the file's line ends as they are.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The drawing with an empty second entities section before its end: the
// converter then leaves the whole file to ezdxf's recovering reader, which
// merges the two sections.
std::string WithEmptyEntitiesSection(std::string dxf)
{
    const std::size_t eof = dxf.rfind("\nEOF");
    // Finds the start of the group code line before EOF. In "...\n  0\nEOF", eof is at the newline
    // before EOF, so the inserted section lands just before the "  0" line.
    const std::size_t code = dxf.rfind('\n', eof - 1) + 1;
    return dxf.insert(code, "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n");
}

// Lines, arcs, circles, texts and light polylines are read straight from the
// file's tags where they are written plainly; the recovering reader, which
// reads every entity, is the oracle: the same model and counts, also from
// the drawing with CR LF line ends.
TEST(DrawingImport, DrawingsReadStraightFromTheFileGiveWhatTheRecoveringReaderGives)
{
    // A folder per process keeps parallel runs from sharing files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zarvo-plain-read-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const std::string& drawing :
         {Drawings + "import_cases.dxf", RoomPlanDxf, SmallPlanDxf, std::string(ZARVO_SOURCE_DIR) + "/examples/rebuild/plan.dxf"})
        for (const bool crlf : {false, true}) {
            SCOPED_TRACE(drawing + (crlf ? " with CR LF" : ""));
            // The merged variant is made before the CR insertion, so both files get the same line
            // ends.
            std::string text = FileText(drawing), whole = WithEmptyEntitiesSection(text);
            if (crlf)
                for (std::string* t : {&text, &whole})
                    for (std::size_t at = t->find('\n'); at != std::string::npos; at = t->find('\n', at + 2))
                        t->insert(at, "\r");
            const std::filesystem::path plain = folder / "plain.dxf", recovered = folder / "recovered.dxf";
            std::ofstream(plain, std::ios::binary) << text;
            std::ofstream(recovered, std::ios::binary) << whole;
            const driver::DxfImport read = driver::ImportDxf(plain.string()), oracle = driver::ImportDxf(recovered.string());
            // The plain reader must give the exact model text and counts the recovering reader
            // gives.
            EXPECT_EQ(read.model, oracle.model);
            EXPECT_EQ(read.counts, oracle.counts);
        }
    std::filesystem::remove_all(folder);
}

TEST(DrawingImport, AFileThatIsNoDrawingIsRefused)
{
    const std::filesystem::path bad = std::filesystem::temp_directory_path() / "zarvo-not-a-drawing.dxf";
    std::ofstream(bad) << "no drawing here";
    // Both a file of no DXF content and a missing path must throw InputError.
    EXPECT_THROW(driver::ImportDxf(bad.string()), driver::InputError);
    std::filesystem::remove(bad);
    EXPECT_THROW(driver::ImportDxf("/nonexistent/x.dxf"), driver::InputError);
}

// Two segments of a closed outline cross when they are not neighbours and meet.
bool SelfCrossing(const std::vector<API_Coord>& c)
{
    // The points are 1-based with the closing point repeated last. Segment i runs from c[i] to c[i
    // + 1], and j % n + 1 wraps index n to 1.
    const size_t n = c.size() - 1;
    const auto cross = [](API_Coord o, API_Coord a, API_Coord b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    for (size_t i = 1; i < n; ++i)
        for (size_t j = i + 2; j <= n; ++j) {
            // The first and last segments meet at the closing point and are neighbours.
            if (i == 1 && j == n)
                continue;
            const API_Coord a = c[i], b = c[i + 1], p = c[j], q = c[j % n + 1];
            // Only a strict crossing counts: both products must be below -1e-12, so touching or
            // collinear segments do not.
            if (cross(a, b, p) * cross(a, b, q) < -1e-12 && cross(p, q, a) * cross(p, q, b) < -1e-12)
                return true;
        }
    return false;
}

TEST(DrawingImport, EveryDrawingOfTheFolderRebuildsSoundly)
{
    const char* given = std::getenv("ZARVO_DRAWINGS");
    // An unset or empty ZARVO_DRAWINGS falls back to the tests' own drawings.
    const std::string folder = given != nullptr && *given != 0 ? given : Drawings;
    const char* outFolder = std::getenv("ZARVO_DRAWINGS_OUT");
    const std::filesystem::path out =
        outFolder != nullptr ? outFolder : std::filesystem::temp_directory_path() / "zarvo-drawings";
    std::filesystem::create_directories(out);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string ext = entry.path().extension().string();
        for (char& ch : ext)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        // The extension is compared in lower case, so .DXF files are taken too.
        if (ext != ".dxf")
            continue;
        SCOPED_TRACE(entry.path().string());
        const driver::DxfImport drawing = driver::ImportDxf(entry.path().string());
        driver::Session session(drawing.model);
        session.Menu(LibraryMenu, 1);
        const RebuildSettings settings = SettingsByLayerNames(session);
        RebuildWallsAndColumns(session, settings);
        RebuildSlabsOverWalls(session, settings);
        for (const API_Guid& g : session.ElementsOfType(API_WallID)) {
            const API_WallType& w = session.Element(g).element.wall;
            EXPECT_GT(std::hypot(w.endC.x - w.begC.x, w.endC.y - w.begC.y), 0.0);
            EXPECT_GT(w.thickness, 0.0);
        }
        for (API_ElemTypeID type : {API_DoorID, API_WindowID})
            for (const API_Guid& g : session.ElementsOfType(type)) {
                const API_WindowType& o = session.Element(g).element.window;
                // An opening must name a wall that exists before that wall is read.
                ASSERT_TRUE(session.Exists(APIGuidToString(o.owner).ToCStr().Get()));
                const API_WallType& w = session.Element(o.owner).element.wall;
                // Each opening's location must lie along its wall, within 1e-6 of either end.
                EXPECT_GE(o.objLoc, -1e-6);
                EXPECT_LE(o.objLoc, std::hypot(w.endC.x - w.begC.x, w.endC.y - w.begC.y) + 1e-6);
            }
        for (const API_Guid& g : session.ElementsOfType(API_SlabID)) {
            const std::vector<API_Coord>& c = session.Element(g).Extras().coords;
            // At least four entries: the unused index 0 and three points or more.
            ASSERT_GE(c.size(), 4u);
            EXPECT_TRUE(ArePointsEqual(c[1], c.back())) << "a slab is closed";
            EXPECT_FALSE(SelfCrossing(c)) << "a slab does not cross itself";
        }
        // Each drawing's picture is written as an SVG named after its file.
        std::ofstream(out / (entry.path().stem().string() + ".svg")) << session.Svg();
    }
}

}  // namespace
}  // namespace rebuildtest
