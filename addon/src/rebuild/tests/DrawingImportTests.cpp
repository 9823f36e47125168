// Drawings read from DXF: the small plan's DXF gives the walls its model
// gives, and every drawing of the folder ZARVO_DRAWINGS goes through each
// rebuild with the results checked for soundness and pictured.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "DxfImport.hpp"
#include "RebuildFixture.hpp"
#include "rebuild/RebuildColumns.hpp"
#include "rebuild/RebuildSlabs.hpp"
#include "rebuild/RebuildWalls.hpp"

namespace rebuildtest {
namespace {

const std::string SmallPlanDxf = std::string(ZARVO_SOURCE_DIR) + "/addon/src/rebuild/tests/drawings/small_plan.dxf";

// The session's layers whose names hold one of the words (any case), or every drawing layer when none does.
LayerList LayersNamed(driver::Session& session, std::initializer_list<const char*> words)
{
    LayerList all, named;
    for (const headless::AttributeRecord& a : session.Model().attributes) {
        if (a.attr.header.typeID != API_LayerID || a.attr.header.index <= 1) continue;
        std::string name = a.name.ToUtf8();
        all.Push(Lineinfo_geted{a.attr.header.index, a.name});
        std::string upper = name;
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        for (const char* w : words)
            if (upper.find(w) != std::string::npos) {
                named.Push(Lineinfo_geted{a.attr.header.index, a.name});
                break;
            }
    }
    return named.IsEmpty() ? all : named;
}

RebuildSettings SettingsByLayerNames(driver::Session& session)
{
    RebuildSettings s;
    s.wall.listWallValue = LayersNamed(session, {"WALL", "墙"});
    s.wall.listTongValue = LayersNamed(session, {"COLU", "柱", "CONC"});
    s.wall.listDoorValue = LayersNamed(session, {"DOOR", "WIN", "门", "窗"});
    s.wall.listWindowTextValue = LayersNamed(session, {"TEXT", "NUM", "编号"});
    s.listColumnLine = LayersNamed(session, {"COLU", "柱"});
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

// Walls as (begin, end, thickness, kind) rounded, in a set.
std::set<std::vector<long>> WallSet(driver::Session& session)
{
    std::set<std::vector<long>> walls;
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
        driver::Session session(SmallPlan());
        session.Menu(LibraryMenu, 1);
        SelectAll(session);
        Command("speedcreate wall", [&] { RebuildWalls(SettingsByLayerNames(session)); });
        fromModel = WallSet(session);
        doorsFromModel = session.ElementsOfType(API_DoorID).size() + session.ElementsOfType(API_WindowID).size();
    }
    const driver::DxfImport drawing = driver::ImportDxf(SmallPlanDxf);
    EXPECT_NE(drawing.counts.find("\"DIMENSION\": 1"), std::string::npos) << "what it cannot map is counted: " << drawing.counts;
    driver::Session session(drawing.model);
    session.Menu(LibraryMenu, 1);
    SelectAll(session);
    Command("speedcreate wall", [&] { RebuildWalls(SettingsByLayerNames(session)); });
    EXPECT_EQ(WallSet(session), fromModel);
    EXPECT_EQ(fromModel.size(), 3u);
    EXPECT_EQ(session.ElementsOfType(API_DoorID).size() + session.ElementsOfType(API_WindowID).size(), doorsFromModel);
    EXPECT_EQ(doorsFromModel, 3u);
}

TEST(DrawingImport, AFileThatIsNoDrawingIsRefused)
{
    const std::filesystem::path bad = std::filesystem::temp_directory_path() / "zarvo-not-a-drawing.dxf";
    std::ofstream(bad) << "no drawing here";
    EXPECT_THROW(driver::ImportDxf(bad.string()), driver::InputError);
    std::filesystem::remove(bad);
    EXPECT_THROW(driver::ImportDxf("/nonexistent/x.dxf"), driver::InputError);
}

// Two segments of a closed outline cross when they are not neighbours and meet.
bool SelfCrossing(const std::vector<API_Coord>& c)
{
    const size_t n = c.size() - 1;
    const auto cross = [](API_Coord o, API_Coord a, API_Coord b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    for (size_t i = 1; i < n; ++i)
        for (size_t j = i + 2; j <= n; ++j) {
            if (i == 1 && j == n) continue;
            const API_Coord a = c[i], b = c[i + 1], p = c[j], q = c[j % n + 1];
            if (cross(a, b, p) * cross(a, b, q) < -1e-12 && cross(p, q, a) * cross(p, q, b) < -1e-12) return true;
        }
    return false;
}

TEST(DrawingImport, EveryDrawingOfTheFolderRebuildsSoundly)
{
    const char* folder = std::getenv("ZARVO_DRAWINGS");
    if (folder == nullptr || *folder == 0) GTEST_SKIP() << "ZARVO_DRAWINGS is not set: no drawings to rebuild";
    const char* outFolder = std::getenv("ZARVO_DRAWINGS_OUT");
    const std::filesystem::path out = outFolder != nullptr ? outFolder : std::filesystem::temp_directory_path() / "zarvo-drawings";
    std::filesystem::create_directories(out);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string ext = entry.path().extension().string();
        for (char& ch : ext) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (ext != ".dxf") continue;
        SCOPED_TRACE(entry.path().string());
        const driver::DxfImport drawing = driver::ImportDxf(entry.path().string());
        driver::Session session(drawing.model);
        session.Menu(LibraryMenu, 1);
        RebuildSettings settings = SettingsByLayerNames(session);
        SelectAll(session);
        Command("speedcreate wall", [&] { RebuildWalls(settings); });
        Command("speedcreate column", [&] { RebuildColumns(settings); });
        // Slabs over the walls just built.
        settings.wallBrick_Line.Push(Lineinfo_geted{1, GS::UniString()});
        session.Select(session.ElementsOfType(API_WallID));
        Command("speedcreate column", [&] { RebuildSlabs(settings); });
        for (const API_Guid& g : session.ElementsOfType(API_WallID)) {
            const API_WallType& w = session.Element(g).element.wall;
            EXPECT_GT(std::hypot(w.endC.x - w.begC.x, w.endC.y - w.begC.y), 0.0);
            EXPECT_GT(w.thickness, 0.0);
        }
        for (API_ElemTypeID type : {API_DoorID, API_WindowID})
            for (const API_Guid& g : session.ElementsOfType(type)) {
                const API_WindowType& o = session.Element(g).element.window;
                ASSERT_TRUE(session.Exists(APIGuidToString(o.owner).ToCStr().Get()));
                const API_WallType& w = session.Element(o.owner).element.wall;
                EXPECT_GE(o.objLoc, -1e-6);
                EXPECT_LE(o.objLoc, std::hypot(w.endC.x - w.begC.x, w.endC.y - w.begC.y) + 1e-6);
            }
        for (const API_Guid& g : session.ElementsOfType(API_SlabID)) {
            const std::vector<API_Coord>& c = session.Element(g).coords;
            ASSERT_GE(c.size(), 4u);
            EXPECT_TRUE(ArePointsEqual(c[1], c.back())) << "a slab is closed";
            EXPECT_FALSE(SelfCrossing(c)) << "a slab does not cross itself";
        }
        std::ofstream(out / (entry.path().stem().string() + ".svg")) << session.Svg();
    }
}

}  // namespace
}  // namespace rebuildtest
