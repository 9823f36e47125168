// What a user waits for who runs a command once in a fresh program: a
// benchmark loop times each of its commands with this and reports the first
// one as the counter "first_s" (seconds; the benchmark's own time is the mean
// of its iterations). The loop builds its state for every iteration outside the
// timed part, so the first iteration is the command in fresh state; run one
// size per process (--benchmark_filter=NAME/SIZE) for the fresh program.
// Give every size of a benchmark the same number of iterations: later ones
// reuse memory the first one freed and run faster, so a mean over several at
// a small size against a single run at a large one would overstate the growth.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace benchsupport {

class FirstRun {
public:
    explicit FirstRun(benchmark::State& state) : state(state) {}
    FirstRun(const FirstRun&) = delete;
    FirstRun& operator=(const FirstRun&) = delete;
    ~FirstRun()
    {
        if (timed)
            state.counters["first_s"] = first;
    }

    // Times one run of the command (call it inside the timed part).
    template <typename Command>
    void Time(Command&& command)
    {
        const auto start = std::chrono::steady_clock::now();
        command();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!timed)
            first = seconds;
        timed = true;
    }

private:
    benchmark::State& state;
    bool timed = false;
    double first = 0.0;
};

}  // namespace benchsupport
