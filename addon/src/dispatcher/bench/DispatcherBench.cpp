// One selection change with many elements selected: the handler reads only
// the element the host names, so a click costs the same with 1 or 10,000
// selected (and 1,000 or 100,000 for a growth run). OnSelectionChanged/<selected>/<last> times the handler, the
// last selected element a line (0) or a stone floor (1) that it loads;
// SelectionClick/<selected>/<last> the user's click that adds that element
// to the others, the host's selection change and the handler with it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchFirstRun.hpp"
#include "Session.hpp"
#include "dispatcher/OnSelectionChanged.hpp"
#include "shell/SelectionDispatch.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

// `lines` drawing lines and one stone floor, "floor".
std::string SelectionModel(long lines)
{
    std::string elements;
    for (long i = 0; i < lines; ++i)
        elements += R"({"type": "line", "begC": [)" + std::to_string(i % 100) + "," + std::to_string(i / 100) +
                    R"(], "endC": [)" + std::to_string(i % 100) + ".5," + std::to_string(i / 100) + "]},";
    return R"({"libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"],
               "elements": [)" +
           elements + R"({"type": "object", "id": "floor", "part": "ZARVO_地面石材", "pos": [0, -2]}]})";
}

// The session with `selected` elements selected, the floor last or not at all.
std::unique_ptr<driver::Session> SelectedSession(long selected, bool floorLast)
{
    auto session = std::make_unique<driver::Session>(SelectionModel(selected));
    std::vector<API_Guid> guids = session->Model().ElementsInOrder();
    if (!floorLast)
        guids.erase(guids.end() - 1);  // the floor
    else
        guids.erase(guids.begin());  // one line, to keep the count
    session->Select(guids);
    return session;
}

void OnSelectionChangedBench(benchmark::State& state)
{
    auto session = SelectedSession(state.range(0), state.range(1) != 0);
    GS::Array<API_Neig> neigs;
    if (GetSelectionNeigs(neigs, false) != NoError || neigs.IsEmpty()) {
        state.SkipWithError("nothing selected");
        return;
    }
    const API_Neig last = neigs.GetLast();
    benchsupport::FirstRun first(state);
    for (auto _ : state)
        first.Time([&] { benchmark::DoNotOptimize(OnSelectionChanged(&last)); });
}

void SelectionClickBench(benchmark::State& state)
{
    auto session = SelectedSession(state.range(0), state.range(1) != 0);
    InstallSelectionDispatcher();  // as the palettes do when they are built
    std::vector<API_Guid> others = session->Model().selection.Items();
    const API_Guid clicked = others.back();
    others.pop_back();
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        state.PauseTiming();
        session->Select(others);
        state.ResumeTiming();
        first.Time([&] { session->Select({clicked}, true); });
    }
}
BENCHMARK(OnSelectionChangedBench)
    ->Name("OnSelectionChanged")
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectionClickBench)
    ->Name("SelectionClick")
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
