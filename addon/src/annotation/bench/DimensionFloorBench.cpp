// The plan dimension tools on a whole floor. DimensionFloor/2000 dimensions a
// floor of 2,000 walls with 1,000 doors and windows: two locating runs of the
// furniture tool (openings included), one strip across the floor each way,
// then the exterior-wall dimensions of every wall.
//
// The floor is a grid of 4 x 3 m rooms of 0.2 m walls, one wall per room side;
// every outer wall holds a window and the first inner walls a door each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Session.hpp"
#include "annotation/Auto_Marking.hpp"

namespace {

constexpr double RoomWidth = 4.0;
constexpr double RoomDepth = 3.0;

std::string Number(double v) { return std::to_string(v); }

struct Floor {
    std::string model;
    std::vector<std::string> walls;
    double width = 0.0, depth = 0.0;
};

struct WallLine {
    double x0, y0, x1, y1;
    bool outer;
};

Floor MakeFloor(int wallCount, int openingCount)
{
    // The smallest square-ish grid with enough room sides.
    int nx = 1, ny = 1;
    while (nx * (ny + 1) + (nx + 1) * ny < wallCount) (nx <= ny ? nx : ny) += 1;
    std::vector<WallLine> outer, inner;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i < nx; ++i)
            (j == 0 || j == ny ? outer : inner)
                .push_back({i * RoomWidth, j * RoomDepth, (i + 1) * RoomWidth, j * RoomDepth, j == 0 || j == ny});
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j < ny; ++j)
            (i == 0 || i == nx ? outer : inner)
                .push_back({i * RoomWidth, j * RoomDepth, i * RoomWidth, (j + 1) * RoomDepth, i == 0 || i == nx});
    std::vector<WallLine> lines = outer;
    for (const WallLine& w : inner)
        if (int(lines.size()) < wallCount) lines.push_back(w);

    Floor floor;
    floor.width = nx * RoomWidth;
    floor.depth = ny * RoomDepth;
    std::string elements;
    int openings = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const WallLine& w = lines[k];
        const std::string id = "w" + std::to_string(k);
        floor.walls.push_back(id);
        if (!elements.empty()) elements += ",";
        elements += R"({"type": "wall", "id": ")" + id + R"(", "begC": [)" + Number(w.x0) + "," + Number(w.y0) + R"(], "endC": [)" +
                    Number(w.x1) + "," + Number(w.y1) + R"(], "thickness": 0.2, "offset": -0.1, "height": 3})";
        if (openings < openingCount) {
            const double length = w.x1 - w.x0 + w.y1 - w.y0;
            elements += std::string(R"(, {"type": ")") + (w.outer ? "window" : "door") + R"(", "part": ")" +
                        (w.outer ? "窗 24" : "门 24") + R"(", "owner": ")" + id + R"(", "objLoc": )" + Number(length / 2) +
                        R"(, "width": 0.9, "height": 2.1})";
            ++openings;
        }
    }
    floor.model = R"({"elements": [)" + elements + "]}";
    return floor;
}

std::string Strip(double x0, double y0, double x1, double y1, double refX, double refY)
{
    return R"({"action": "point", "at": [)" + Number(x0) + "," + Number(y0) + R"(]}, {"action": "polygon", "points": [[)" +
           Number(x0) + "," + Number(y0) + "],[" + Number(x1) + "," + Number(y0) + "],[" + Number(x1) + "," + Number(y1) + "],[" +
           Number(x0) + "," + Number(y1) + "],[" + Number(x0) + "," + Number(y0) + R"(]]}, {"action": "point", "at": [)" +
           Number(refX) + "," + Number(refY) + "]}";
}

void DimensionFloor(benchmark::State& state)
{
    const int walls = int(state.range(0));
    const Floor floor = MakeFloor(walls, walls / 2);
    const double midY = RoomDepth * 0.5, midX = RoomWidth * 0.5;
    const std::string runs = "[" + Strip(-1, midY - 0.2, floor.width + 1, midY + 0.2, floor.width / 2, -2) + "," +
                             Strip(midX - 0.2, -1, midX + 0.2, floor.depth + 1, -2, floor.depth / 2) +
                             R"(, {"action": "cancel"}])";
    std::size_t dimensions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(floor.model);
        session->Select(floor.walls);
        session->Run(runs);
        state.ResumeTiming();

        Auto_Marking settings;
        settings.m_ObjectWithOpenings = true;
        settings.MarkObjects(false);
        ACAPI_CallUndoableCommand("create Dim", [&settings]() -> GSErrCode {
            settings.MarkExteriorWalls();
            return NoError;
        });

        state.PauseTiming();
        dimensions = session->ElementsOfType(API_DimensionID).size();
        if (dimensions < 3 || !session->Alerts().empty()) state.SkipWithError("the floor was not dimensioned");
        session.reset();
        state.ResumeTiming();
    }
    state.counters["walls"] = double(floor.walls.size());
    state.counters["dimensions"] = double(dimensions);
}

BENCHMARK(DimensionFloor)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
