// Generating a ceiling at the palette's defaults on a rectangular slab with a
// grid of column holes: GenerateCeiling/1000 is a 40 x 25 m office,
// GenerateCeiling/5000 a 100 x 50 m hall, GenerateCeiling/20000 a 200 x 100 m
// hall (its time should stay within 4.5 times the 5000's: generation grows
// linearly with the area).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Session.hpp"
#include "ceiling_gypsum/BoardCeilingJob.hpp"

namespace {

// The slab with 0.6 m column holes every 8 m, as model-file JSON.
std::string HallModel(double width, double depth)
{
    auto n = [](double v) { return std::to_string(v); };
    std::string contours = "[[0,0],[" + n(width) + ",0],[" + n(width) + "," + n(depth) + "],[0," + n(depth) + "]]";
    for (double x = 8.0; x < width - 1.0; x += 8.0)
        for (double y = 8.0; y < depth - 1.0; y += 8.0)
            contours += ",[[" + n(x) + "," + n(y) + "],[" + n(x + 0.6) + "," + n(y) + "],[" + n(x + 0.6) + "," +
                        n(y + 0.6) + "],[" + n(x) + "," + n(y + 0.6) + "]]";
    return R"({"layers": [{"index": 3, "name": "吊顶"}], "elements": [{"type": "slab", "id": "slab", "contours": [)" +
           contours + "]}]}";
}

void GenerateCeiling(benchmark::State& state)
{
    const double area = double(state.range(0));
    const double depth = area >= 20000.0 ? 100.0 : area >= 5000.0 ? 50.0 : 25.0;
    const std::string model = HallModel(area / depth, depth);
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(model);
        session->Menu(32511, 1);
        session->Select({"slab"});
        state.ResumeTiming();

        BoardCeilingJob job;
        job.Generate(Bone::PaletteDefaults());
        objects = job.createdElements.GetSize();

        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(objects);
}

BENCHMARK(GenerateCeiling)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
