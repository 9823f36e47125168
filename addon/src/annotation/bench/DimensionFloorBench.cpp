// The plan dimension tools on a whole floor. DimensionFloor/2000 dimensions a
// floor of 2,000 walls with 1,000 doors and windows: two locating runs of the
// furniture tool (openings included), one strip across the floor each way,
// then the exterior-wall dimensions of every wall. The floor is the rooms'
// grid of RoomGridFloor.hpp; the host works the walls' outlines after their
// joins out, as it does for a user's model. Each iteration is a fresh
// session; "first_s" is the first one, what a user waits for in a fresh
// program.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchFirstRun.hpp"
#include "RoomGridFloor.hpp"
#include "Session.hpp"
#include "annotation/Auto_Marking.hpp"

namespace {

using benchfloor::Floor;
using benchfloor::MakeFloor;
using benchfloor::Number;
using benchfloor::RoomDepth;
using benchfloor::RoomWidth;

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
