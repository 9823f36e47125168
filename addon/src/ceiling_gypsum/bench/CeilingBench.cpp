// Generating a gypsum ceiling as the user does: the ceiling palette's
// gypsum-board page opens the gypsum ceiling palette, the user selects the
// slab, reads its bottom elevation, presses "拾取轮廓线生成 " and clicks two
// nested drop levels and a light trough (HallWithLevels). GenerateCeiling/1000
// is a 40 x 25 m office, /5000 a 100 x 50 m hall, /20000 a 200 x 100 m hall
// and /50000 a 500 x 100 m hall (the 20000's time should stay within 4.5
// times the 5000's: generation grows linearly with the area). Each iteration
// is a fresh session; "first_s" is the first one, what a user waits for in a
// fresh program.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchFirstRun.hpp"
#include "HallModel.hpp"
#include "Session.hpp"

namespace {

// The palette open on the selected slab, its top read from the slab.
std::unique_ptr<driver::Session> PaletteSession(const std::string& model)
{
    auto session = std::make_unique<driver::Session>(model);
    session->Run(R"([{"action": "menu", "menu": 32511},
                     {"action": "menu", "menu": 32505},
                     {"action": "check", "dialog": "ZarvoMainPanel", "item": 3},
                     {"action": "tab", "dialog": "CeilingModelPanelMain", "item": 1, "tab": 2},
                     {"action": "click", "dialog": "HeaderTabPageSGB", "item": 2},
                     {"action": "select", "elements": ["slab"]},
                     {"action": "click", "dialog": "FirstRollDownTabPage", "item": 7}])");
    return session;
}

void GenerateCeiling(benchmark::State& state)
{
    const std::string model = ceilingbench::HallWithLevels(double(state.range(0)));
    benchsupport::FirstRun first(state);
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = PaletteSession(model);
        const std::size_t before = session->Model().ElementsInOrder().size();
        state.ResumeTiming();

        first.Time([&] {
            session->Run(R"([{"action": "element", "element": "drop1"},
                             {"action": "element", "element": "drop2"},
                             {"action": "element", "element": "trough"},
                             {"action": "cancel"},
                             {"action": "click", "dialog": "BoardCeiling", "item": 1}])");
        });

        state.PauseTiming();
        objects = session->Model().ElementsInOrder().size() - before;
        session.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(objects);
}

BENCHMARK(GenerateCeiling)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
