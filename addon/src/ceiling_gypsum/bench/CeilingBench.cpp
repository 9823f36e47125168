// Generating a ceiling at the palette's defaults on a rectangular slab with a
// grid of column holes: GenerateCeiling/1000 is a 40 x 25 m office,
// GenerateCeiling/5000 a 100 x 50 m hall, GenerateCeiling/20000 a 200 x 100 m
// hall (its time should stay within 4.5 times the 5000's: generation grows
// linearly with the area).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HallModel.hpp"
#include "Session.hpp"
#include "ceiling_gypsum/BoardCeilingJob.hpp"

namespace {

void GenerateCeiling(benchmark::State& state)
{
    const std::string model = ceilingbench::HallModelOfArea(double(state.range(0)));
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
