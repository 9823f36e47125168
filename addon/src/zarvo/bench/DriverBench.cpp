// zarvo-driver's own work, run through its command line in process:
// StartSession starts a session as the program does (a sandbox with the
// add-on's files, the add-on loaded) and runs the first actions of the
// bundled examples' scripts, the object library's menu and the hub palette;
// DriverRoundTrip/<lines> reads a model file of that many line elements and
// writes the model, the log and the picture, as `zarvo-driver --model in.json
// --out-model out.json --log log.json --svg plan.svg` does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchFirstRun.hpp"
#include "CommandLine.hpp"
#include "Sandbox.hpp"
#include "Session.hpp"

namespace {

namespace fs = std::filesystem;

void StartSession(benchmark::State& state)
{
    benchsupport::FirstRun first(state);
    for (auto _ : state)
        first.Time([] {
            driver::Session session;
            session.Run(R"([{"action": "menu", "menu": 32511}, {"action": "menu", "menu": 32505}])");
        });
}

// A model file of `count` labelled lines, 1,000 to a row.
std::string LinesModel(long count)
{
    std::string text = R"({"elements": [)";
    for (long i = 0; i < count; ++i) {
        const double x = double(i % 1000) * 0.5;
        const std::string x0 = std::to_string(x), x1 = std::to_string(x + 0.4), y = std::to_string(double(i / 1000) * 0.25);
        text += (i ? ",\n" : "") + std::string(R"({"type": "line", "id": "l)") + std::to_string(i) + R"(", "begC": [)" + x0 +
                ", " + y + R"(], "endC": [)" + x1 + ", " + y + "]}";
    }
    return text + "]}";
}

void DriverRoundTrip(benchmark::State& state)
{
    const fs::path folder = driver::MakeTemporaryFolder("zarvo-roundtrip-");
    std::ofstream(folder / "in.json", std::ios::binary) << LinesModel(state.range(0));
    const std::vector<std::string> arguments = {
        "--model", (folder / "in.json").string(),  "--out-model", (folder / "out.json").string(),
        "--log",   (folder / "log.json").string(), "--svg",       (folder / "plan.svg").string()};
    std::ostringstream out, err;
    int code = 0;
    benchsupport::FirstRun first(state);
    for (auto _ : state)
        first.Time([&] { code = driver::RunCommandLine(arguments, out, err); });
    if (code != 0)
        state.SkipWithError(("zarvo-driver: exit " + std::to_string(code) + ": " + err.str()).c_str());
    else
        state.counters["model_MB"] = double(fs::file_size(folder / "out.json")) / 1e6;
    driver::RemoveFolder(folder.string());
}

BENCHMARK(StartSession)->Unit(benchmark::kMillisecond);
BENCHMARK(DriverRoundTrip)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
