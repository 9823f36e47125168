// The one-click explode of a mineral-wool ceiling at 0.6 m modules, in one
// undo step: ExplodeCeiling/1000 is a 40 x 25 m office (about 2,800 panels
// with their keels and hangers), ExplodeCeiling/1800 a 60 x 30 m hall.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Session.hpp"
#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "ceiling_mineral/KMBCeiling.hpp"
#include "ceiling_mineral/KMBCommands.hpp"

namespace {

std::string HallModel(double width, double depth)
{
    auto n = [](double v) { return std::to_string(v); };
    return R"({"layers": [{"index": 3, "name": "吊顶"}], "elements": [{"type": "zone", "id": "hall", "contours": [[[0,0],[)" +
           n(width) + ",0],[" + n(width) + "," + n(depth) + "],[0," + n(depth) + "]]]}]}";
}

// The session with a generated ceiling, selected and shown on the page.
std::unique_ptr<driver::Session> CeilingSession(const std::string& model)
{
    auto session = std::make_unique<driver::Session>(model);
    session->Menu(32511, 1);
    CeilingModelPanelMain::GetInstance().Show(PaletteShowPosition);
    session->Select({"hall"});
    session->Run(R"([{"action": "dialog", "dialog": 32422, "steps": [], "button": 1},
                     {"action": "click", "dialog": 32420, "item": 2}])");
    const API_Guid ceiling = session->ObjectsOfPart(KMBCeilingPartName).at(0);
    session->Select(std::vector<API_Guid>{ceiling});
    LoadKMBCeilingIntoPalette(ceiling);
    return session;
}

void ExplodeCeiling(benchmark::State& state)
{
    const double area = double(state.range(0));
    const double depth = area >= 1800.0 ? 30.0 : 25.0;
    const std::string model = HallModel(area / depth, depth);
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = CeilingSession(model);
        const std::size_t before = session->Model().ElementsInOrder().size();
        session->Run(R"([{"action": "alert", "button": 1}, {"action": "dialog", "dialog": 32434, "steps": [], "button": 1}])");
        state.ResumeTiming();

        session->Run(R"([{"action": "click", "dialog": 32420, "item": 5}])");

        state.PauseTiming();
        objects = session->Model().ElementsInOrder().size() - before;
        session.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(objects);
}

BENCHMARK(ExplodeCeiling)->Arg(1000)->Arg(1800)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
