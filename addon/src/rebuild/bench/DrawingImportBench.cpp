// Importing a drawing as --dxf does: the converter on a DXF file of one hatch
// of N boundaries (squares in a grid, each with a square hole: N/2 fills),
// then the host loading the model. Every run starts a fresh converter.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ChildProcess.hpp"
#include "DxfImport.hpp"
#include "Session.hpp"

namespace {

namespace fs = std::filesystem;

void ImportHatchOfSquares(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("zarvo-import-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string drawing = (folder / "squares.dxf").string();
    const std::string script = std::string(ZARVO_SOURCE_DIR) + "/addon/src/rebuild/tests/drawings/make_drawings.py";
    const driver::ChildRun made =
        driver::RunChild({"/usr/bin/python3", "-I", script, "--squares", std::to_string(state.range(0)), drawing},
                         (folder / "make.out").string(), (folder / "make.err").string(), 600);
    if (!made.exited || made.exitCode != 0)
        state.SkipWithError("make_drawings.py --squares failed");
    std::size_t fills = 0;
    for (auto _ : state) {
        const driver::DxfImport imported = driver::ImportDxf(drawing);
        driver::Session session(imported.model);
        fills = session.ElementsOfType(API_HatchID).size();
    }
    state.counters["boundaries"] = double(state.range(0));
    state.counters["fills"] = double(fills);
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(ImportHatchOfSquares)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
