// The plan dimension tools on a whole floor. DimensionFloor/2000 dimensions a
// floor of 2,000 walls with 1,000 doors and windows: two locating runs of the
// furniture tool (openings included), one strip across the floor each way,
// then the exterior-wall dimensions of every wall.
//
// The floor is a grid of 4 x 3 m rooms of 0.2 m walls, one wall per room side,
// and a row of garden walls to make up the count; every outer wall holds a
// window and the first inner walls a door each. The walls' outlines after
// their joins are given with the model, as the host keeps them, so that the
// stand-in host does not work them out on every question.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchFirstRun.hpp"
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
    API_Coord beg, end;
    bool outer;
    std::vector<API_Coord> outline;  // after the joins
};

// The faces' ends at a wall end: where the ends of 0.2 m walls centred on
// their lines meet. Only the building's corners join (two walls, a mitre);
// elsewhere three or four walls meet and every end stays square.
double FaceEnd(double node, double inward, bool corner, bool outerFace)
{
    if (!corner)
        return node;
    return outerFace ? node - inward * 0.1 : node + inward * 0.1;
}

Floor MakeFloor(int wallCount, int openingCount)
{
    // A grid of nx x nx rooms with 2 nx (nx + 1) room sides, the rest free-standing garden walls.
    int nx = 1;
    while (2 * (nx + 1) * (nx + 2) <= wallCount)
        ++nx;
    const int ny = nx;
    const double width = nx * RoomWidth, depth = ny * RoomDepth;
    auto isCorner = [&](double x, double y) { return (x == 0.0 || x == width) && (y == 0.0 || y == depth); };
    // The interior lies to the right of a left end, above a bottom end.
    auto inwardX = [&](double x) { return x == 0.0 ? 1.0 : -1.0; };
    auto inwardY = [&](double y) { return y == 0.0 ? 1.0 : -1.0; };
    std::vector<WallLine> outer, inner;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double x0 = i * RoomWidth, x1 = (i + 1) * RoomWidth, y = j * RoomDepth;
            const bool out = j == 0 || j == ny;
            // Faces at y - 0.1 (first) and y + 0.1; the outer one is away from the interior.
            const bool firstIsOuter = out && inwardY(y) > 0.0;
            const double f0 = y - 0.1, f1 = y + 0.1;
            const bool c0 = isCorner(x0, y), c1 = isCorner(x1, y);
            WallLine w{{x0, y}, {x1, y}, out, {}};
            w.outline = {{FaceEnd(x0, inwardX(x0), c0, firstIsOuter), f0},
                         {FaceEnd(x1, inwardX(x1), c1, firstIsOuter), f0},
                         {FaceEnd(x1, inwardX(x1), c1, !firstIsOuter), f1},
                         {FaceEnd(x0, inwardX(x0), c0, !firstIsOuter), f1}};
            (out ? outer : inner).push_back(w);
        }
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const double x = i * RoomWidth, y0 = j * RoomDepth, y1 = (j + 1) * RoomDepth;
            const bool out = i == 0 || i == nx;
            // Running up, the first face is at x + 0.1, the second at x - 0.1.
            const bool firstIsOuter = out && inwardX(x) < 0.0;
            const double f0 = x + 0.1, f1 = x - 0.1;
            const bool c0 = isCorner(x, y0), c1 = isCorner(x, y1);
            WallLine w{{x, y0}, {x, y1}, out, {}};
            w.outline = {{f0, FaceEnd(y0, inwardY(y0), c0, firstIsOuter)},
                         {f0, FaceEnd(y1, inwardY(y1), c1, firstIsOuter)},
                         {f1, FaceEnd(y1, inwardY(y1), c1, !firstIsOuter)},
                         {f1, FaceEnd(y0, inwardY(y0), c0, !firstIsOuter)}};
            (out ? outer : inner).push_back(w);
        }
    std::vector<WallLine> lines = outer;
    lines.insert(lines.end(), inner.begin(), inner.end());
    for (int k = 0; int(lines.size()) < wallCount; ++k) {
        const double x0 = k * 2.0, y = -6.0;
        lines.push_back(
            {{x0, y}, {x0 + 1.5, y}, false, {{x0, y - 0.1}, {x0 + 1.5, y - 0.1}, {x0 + 1.5, y + 0.1}, {x0, y + 0.1}}});
    }

    Floor floor;
    floor.width = width;
    floor.depth = depth;
    std::string elements;
    int openings = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const WallLine& w = lines[k];
        const std::string id = "w" + std::to_string(k);
        floor.walls.push_back(id);
        std::string outline;
        for (const API_Coord& p : w.outline)
            outline += std::string(outline.empty() ? "" : ",") + "[" + Number(p.x) + "," + Number(p.y) + "]";
        if (!elements.empty())
            elements += ",";
        elements += R"({"type": "wall", "id": ")" + id + R"(", "begC": [)" + Number(w.beg.x) + "," + Number(w.beg.y) +
                    R"(], "endC": [)" + Number(w.end.x) + "," + Number(w.end.y) +
                    R"(], "thickness": 0.2, "offset": -0.1, "height": 3, "outline": [)" + outline + "]}";
        if (openings < openingCount) {
            const double length = w.end.x - w.beg.x + w.end.y - w.beg.y;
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
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(floor.model);
        session->Select(floor.walls);
        session->Run(runs);
        state.ResumeTiming();

        first.Time([&] {
            Auto_Marking settings;
            settings.m_ObjectWithOpenings = true;
            settings.MarkObjects(false);
            ACAPI_CallUndoableCommand("create Dim", [&settings]() -> GSErrCode {
                settings.MarkExteriorWalls();
                return NoError;
            });
        });

        state.PauseTiming();
        dimensions = session->ElementsOfType(API_DimensionID).size();
        if (dimensions < 3 || !session->Alerts().empty())
            state.SkipWithError("the floor was not dimensioned");
        session.reset();
        state.ResumeTiming();
    }
    state.counters["walls"] = double(floor.walls.size());
    state.counters["dimensions"] = double(dimensions);
}

BENCHMARK(DimensionFloor)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
