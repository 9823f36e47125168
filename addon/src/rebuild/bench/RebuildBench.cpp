// Rebuild speed on a synthetic whole-floor drawing of a given number of
// entities, through the host: RebuildWalls/N is the wall command on the whole
// drawing selected (reading the selection, pairing, gaps, merging, concrete
// pieces, creating the walls, doors and windows); RebuildSlabs/N is the slab
// command on the walls built from that drawing (cutting the reference lines,
// finding the regions, creating the slabs).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Session.hpp"
#include "geometry/Pi.hpp"
#include "rebuild/RebuildSlabs.hpp"
#include "rebuild/RebuildWalls.hpp"

namespace {

constexpr short LibraryMenu = 32511;
constexpr short WallLayer = 2, ConcreteLayer = 3, DoorLayer = 4, TextLayer = 5, BrickTarget = 6, ConcreteTarget = 7,
                FurnitureLayer = 8, DimensionLayer = 9, NameLayer = 10, HatchLayer = 11;

class Drawing {
public:
    void Line(short layer, double x0, double y0, double x1, double y1)
    {
        Begin("line", layer) << R"(, "begC": [)" << x0 << "," << y0 << R"(], "endC": [)" << x1 << "," << y1 << "]}";
    }
    void Arc(short layer, double cx, double cy, double r, double a0, double a1)
    {
        Begin("arc", layer) << R"(, "origC": [)" << cx << "," << cy << R"(], "r": )" << r << R"(, "begAng": )" << a0
                            << R"(, "endAng": )" << a1 << "}";
    }
    void Text(short layer, double x, double y, const char* content)
    {
        Begin("text", layer) << R"(, "loc": [)" << x << "," << y << R"(], "anchor": 4, "content": ")" << content << "\"}";
    }
    void Box(const char* type, short layer, double x0, double y0, double x1, double y1)
    {
        Begin(type, layer) << R"(, "contours": [[[)" << x0 << "," << y0 << "],[" << x1 << "," << y0 << "],[" << x1 << "," << y1
                           << "],[" << x0 << "," << y1 << "]]]}";
    }
    int Entities() const { return entities; }
    std::string Model() const
    {
        return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 2, "name": "WALL"}, {"index": 3, "name": "COLU"},
                              {"index": 4, "name": "DOOR"}, {"index": 5, "name": "TEXT"}, {"index": 6, "name": "砖墙"},
                              {"index": 7, "name": "剪力墙"}, {"index": 8, "name": "FURN"}, {"index": 9, "name": "DIM"},
                              {"index": 10, "name": "ROOM"}, {"index": 11, "name": "HATCH"}],
                   "building_materials": [{"index": 2, "name": "砖"}, {"index": 5, "name": "混凝土"}],
                   "elements": [)" + out.str() + "]}";
    }

private:
    std::ostringstream& Begin(const char* type, short layer)
    {
        if (entities++ > 0) out << ",\n";
        out << R"({"type": ")" << type << R"(", "layer": )" << layer;
        return out;
    }
    std::ostringstream out;
    int entities = 0;
};

// A floor of 4 x 3 m rooms in a square grid, drawn as a drawing office draws
// one: per room the wall along its bottom in two pieces around a 0.9 door
// gap (faces and end caps) and along its left side, the door's leaf (arc and
// line) and number text, every fourth room a concrete column fill at its
// corner; and on other layers furniture, dimension lines, the room's name
// and a floor hatch. About 30 entities a room, 13 of them on the layers the
// wall rebuild reads; rooms are added until the drawing has the entities
// asked for.
std::string FloorDrawing(int entities, int& drawn)
{
    Drawing d;
    const int columns = int(std::ceil(std::sqrt(std::max(1.0, entities / 30.25))));
    for (int r = 0; r == 0 || d.Entities() < entities; ++r) {
        const double x = 4.0 * (r % columns), y = 3.0 * (r / columns);
        for (const auto& piece : {std::pair<double, double>{x + 0.2, x + 1.75}, {x + 2.65, x + 4.0}}) {
            d.Line(WallLayer, piece.first, y, piece.second, y);
            d.Line(WallLayer, piece.first, y + 0.2, piece.second, y + 0.2);
            d.Line(WallLayer, piece.first, y, piece.first, y + 0.2);
            d.Line(WallLayer, piece.second, y, piece.second, y + 0.2);
        }
        d.Line(WallLayer, x, y + 0.2, x, y + 3.0);
        d.Line(WallLayer, x + 0.2, y + 0.2, x + 0.2, y + 3.0);
        d.Arc(DoorLayer, x + 1.75, y + 0.2, 0.9, 0, Pi / 2);
        d.Line(DoorLayer, x + 1.75, y + 0.2, x + 1.75, y + 1.1);
        d.Text(TextLayer, x + 2.2, y + 0.7, "M0921");
        if (r % 4 == 0) d.Box("fill", ConcreteLayer, x - 0.1, y - 0.1, x + 0.3, y + 0.3);
        // A table with four chairs.
        d.Box("polyline", FurnitureLayer, x + 1.5, y + 1.4, x + 3.0, y + 2.2);
        for (int c = 0; c < 4; ++c) d.Box("polyline", FurnitureLayer, x + 1.6 + 0.8 * (c % 2), y + 1.0 + 1.3 * (c / 2), x + 2.0 + 0.8 * (c % 2), y + 1.3 + 1.3 * (c / 2));
        // Dimension lines with their ticks along the top.
        d.Line(DimensionLayer, x, y + 2.7, x + 4.0, y + 2.7);
        for (double t : {0.0, 0.2, 1.75, 2.65, 4.0}) d.Line(DimensionLayer, t + x, y + 2.6, t + x, y + 2.8);
        d.Text(DimensionLayer, x + 1.0, y + 2.75, "1550");
        d.Text(DimensionLayer, x + 3.3, y + 2.75, "1350");
        d.Text(NameLayer, x + 2.0, y + 1.8, "办公室");
        d.Text(NameLayer, x + 2.0, y + 1.6, "12.00m2");
        d.Box("fill", HatchLayer, x + 0.3, y + 0.3, x + 1.2, y + 1.2);
        d.Box("fill", HatchLayer, x + 3.0, y + 0.3, x + 3.9, y + 1.2);
    }
    drawn = d.Entities();
    return d.Model();
}

RebuildSettings FloorSettings()
{
    RebuildSettings s;
    s.wall.listWallValue.Push(Lineinfo_geted{WallLayer, GS::UniString("WALL")});
    s.wall.listTongValue.Push(Lineinfo_geted{ConcreteLayer, GS::UniString("COLU")});
    s.wall.listDoorValue.Push(Lineinfo_geted{DoorLayer, GS::UniString("DOOR")});
    s.wall.listWindowTextValue.Push(Lineinfo_geted{TextLayer, GS::UniString("TEXT")});
    s.wallParams = RebuildWallParams{1, ConcreteTarget, 5, BrickTarget, 2};
    s.wallBrick_Line.Push(Lineinfo_geted{BrickTarget, GS::UniString("砖墙")});
    s.wallRC_Line.Push(Lineinfo_geted{ConcreteTarget, GS::UniString("剪力墙")});
    return s;
}

void SelectAll(driver::Session& session)
{
    std::vector<API_Guid> all;
    for (const API_Guid& g : session.Model().ElementsInOrder()) all.push_back(g);
    session.Select(all);
}

void Command(const char* name, const std::function<void()>& body)
{
    ACAPI_CallUndoableCommand(name, [&]() -> GSErrCode {
        body();
        return NoError;
    });
}

std::unique_ptr<driver::Session> OpenFloor(const std::string& model)
{
    auto session = std::make_unique<driver::Session>(model);
    session->Menu(LibraryMenu, 1);
    return session;
}

void RebuildWalls(benchmark::State& state)
{
    int entities = 0;
    const std::string model = FloorDrawing(int(state.range(0)), entities);
    const RebuildSettings settings = FloorSettings();
    std::size_t walls = 0, openings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<driver::Session> session = OpenFloor(model);
        SelectAll(*session);
        state.ResumeTiming();

        Command("speedcreate wall", [&] { ::RebuildWalls(settings); });

        state.PauseTiming();
        walls = session->ElementsOfType(API_WallID).size();
        openings = session->ElementsOfType(API_DoorID).size() + session->ElementsOfType(API_WindowID).size();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = entities;
    state.counters["walls"] = double(walls);
    state.counters["openings"] = double(openings);
}

void RebuildSlabs(benchmark::State& state)
{
    int entities = 0;
    const std::string model = FloorDrawing(int(state.range(0)), entities);
    const RebuildSettings settings = FloorSettings();
    std::size_t walls = 0, slabs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<driver::Session> session = OpenFloor(model);
        SelectAll(*session);
        Command("speedcreate wall", [&] { ::RebuildWalls(settings); });
        walls = session->ElementsOfType(API_WallID).size();
        session->Select(session->ElementsOfType(API_WallID));
        state.ResumeTiming();

        Command("speedcreate column", [&] { ::RebuildSlabs(settings); });

        state.PauseTiming();
        slabs = session->ElementsOfType(API_SlabID).size();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = entities;
    state.counters["walls"] = double(walls);
    state.counters["slabs"] = double(slabs);
}

}  // namespace

BENCHMARK(RebuildWalls)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildSlabs)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
