// Reading and writing a model file of many line elements, each with its
// label: ReadModelLines/100000 and WriteModelLines/100000 together should
// stay within 1 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Session.hpp"

namespace {

// Builds a model text of `count` line elements labelled "l0", "l1", and so on, joined by ",\n"
// inside one "elements" array.
std::string LinesModel(std::size_t count)
{
    std::string elements;
    elements.reserve(count * 80);
    for (std::size_t i = 0; i < count; ++i) {
        // Points run 1000 to a row, 0.5 apart, with rows 0.25 apart; i = 1234 gives x = 117 and y
        // = 0.25. Each line begins and ends at that same point.
        const std::string x = std::to_string(double(i % 1000) * 0.5), y = std::to_string(double(i / 1000) * 0.25);
        elements += (i ? ",\n" : "") + std::string(R"({"type": "line", "id": "l)") + std::to_string(i) + R"(", "begC": [)" + x +
                    ", " + y + R"(], "endC": [)" + x + ", " + y + "]}";
    }
    return R"({"elements": [)" + elements + "]}";
}

std::unique_ptr<driver::Session> Host()
{
    driver::SessionOptions options;
    options.addOnFiles = false;
    options.loadAddOn = false;
    return std::make_unique<driver::Session>(options);
}

void ReadModelLines(benchmark::State& state)
{
    // The text is built before the timed loop, so each iteration times only LoadModel, which
    // reloads the same session.
    const std::string model = LinesModel(std::size_t(state.range(0)));
    auto session = Host();
    for (auto _ : state)
        session->LoadModel(model);
    state.counters["elements"] = double(session->Model().elements.size());
}

void WriteModelLines(benchmark::State& state)
{
    auto session = Host();
    // The model is loaded once, outside the loop, so only ModelJson is timed; the counter keeps
    // the last output's size.
    session->LoadModel(LinesModel(std::size_t(state.range(0))));
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = session->ModelJson().size();
    state.counters["bytes"] = double(bytes);
}

BENCHMARK(ReadModelLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteModelLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
