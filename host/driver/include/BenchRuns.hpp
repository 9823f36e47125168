// Benchmarks of the user's jobs: besides the mean time of a run, each reports
// its first run on the state the benchmark built for that size, before any
// other run warmed it (the counter "first_ms"): what a user meets once per
// model. A benchmark builds its state in the function, then calls TimeRuns.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace driver {

template <typename Run>
void TimeRuns(benchmark::State& state, Run&& run)
{
    bool first = true;
    for (auto _ : state) {
        if (!first) {
            run();
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        run();
        state.counters["first_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        first = false;
    }
}

}  // namespace driver
