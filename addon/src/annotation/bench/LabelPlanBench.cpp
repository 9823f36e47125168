// Material labels in a plan: LabelPlan/500 labels 500 slabs in a 100 x 50 m
// room through the floor tool, then aligns the 500 labels on a drawn line
// (the room deepens for 5,000). Each iteration is a fresh session; "first_s"
// is the first one, what a user waits for in a fresh program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "BenchFirstRun.hpp"
#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "annotation/AutoLabelMainPanel.hpp"

namespace {

std::string SlabsInARoom(int slabs)
{
    // 50 m deep, deeper when the slabs' rows need it.
    const double depth = std::max(50.0, 2.4 * (slabs / 24 + 1) + 1.0);
    std::ostringstream model;
    model << R"({"libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"],
      "elements": [
      {"type": "wall", "id": "w1", "begC": [0, 0], "endC": [100, 0], "thickness": 0.2},
      {"type": "wall", "id": "w2", "begC": [100, 0], "endC": [100, )"
          << depth << R"(], "thickness": 0.2},
      {"type": "wall", "id": "w3", "begC": [100, )"
          << depth << R"(], "endC": [0, )" << depth << R"(], "thickness": 0.2},
      {"type": "wall", "id": "w4", "begC": [0, )"
          << depth << R"(], "endC": [0, 0], "thickness": 0.2})";
    for (int i = 0; i < slabs; ++i) {
        const double x = 1.0 + 4.0 * (i % 24), y = 1.0 + 2.4 * (i / 24);
        model << R"(, {"type": "slab", "contours": [[[)" << x << ", " << y << "], [" << x + 3 << ", " << y << "], [" << x + 3
              << ", " << y + 2 << "], [" << x << ", " << y + 2 << "]]]}";
    }
    model << "]}";
    return model.str();
}

void LabelPlan(benchmark::State& state)
{
    const std::string model = SlabsInARoom(int(state.range(0)));
    std::size_t labels = 0;
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(model);
        AutoLabelMainPanel::GetInstance();
        session->Run(R"([{"action": "palette_message", "palette": "AutoLabelMainPanel", "message": 6},
                         {"action": "palette_message", "palette": "AutoLabelMainPanel", "message": 5}])");
        session->Select(session->ElementsOfType(API_SlabID));
        session->Select({"w1", "w2", "w3", "w4"}, true);
        state.ResumeTiming();

        first.Time([&] {
            headless::dialogs::Click(AutoLabelMainPanel::ResourceId, AutoLabelMainPanel::FloorLabelsButton);
            session->Select(session->ElementsOfType(API_LabelID));
            session->Run(R"([{"action": "point", "at": [0, 60]}, {"action": "line", "to": [10, 60]}])");
            headless::dialogs::Click(AutoLabelMainPanel::ResourceId, AutoLabelMainPanel::AlignButton);
        });

        state.PauseTiming();
        labels = session->ElementsOfType(API_LabelID).size();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["labels"] = double(labels);
}

BENCHMARK(LabelPlan)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
