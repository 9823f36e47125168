// Wall material labels on a whole floor, as a user places them from the label
// palette: LabelWalls/2000 selects everything on a floor of 2,000 walls with
// 1,000 doors and windows (the rooms' grid of RoomGridFloor.hpp) and presses
// "墙面材料标签": one label out of the floor from each wall, placed by the
// wall's outline after its joins, which the host works out. Each iteration is
// a fresh session; "first_s" is the first one, what a user waits for in a
// fresh program.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchFirstRun.hpp"
#include "RoomGridFloor.hpp"
#include "Session.hpp"
#include "annotation/AutoLabelMainPanel.hpp"

namespace {

constexpr const char* ZarvoLibrary =
    R"("C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf")";

void LabelWalls(benchmark::State& state)
{
    const int walls = int(state.range(0));
    const benchfloor::Floor floor = benchfloor::MakeFloor(walls, walls / 2, ZarvoLibrary);
    std::size_t labels = 0;
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(floor.model);
        AutoLabelMainPanel::GetInstance();
        session->Run(R"([{"action": "palette_message", "palette": "AutoLabelMainPanel", "message": 6},
                         {"action": "palette_message", "palette": "AutoLabelMainPanel", "message": 5}])");
        state.ResumeTiming();

        first.Time([&] {
            session->Run(R"([{"action": "select", "all": true},
                             {"action": "click", "dialog": "AutoLabelMainPanel", "item": 3}])");
        });

        state.PauseTiming();
        labels = session->ElementsOfType(API_LabelID).size();
        if (labels != floor.walls.size() || !session->Alerts().empty())
            state.SkipWithError("the walls were not labelled");
        session.reset();
        state.ResumeTiming();
    }
    state.counters["walls"] = double(floor.walls.size());
    state.counters["labels"] = double(labels);
}

BENCHMARK(LabelWalls)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
