// Writing the plan picture of a model of 10,000 texts ("房间 N") and 10,000
// hotspots, as the driver's --svg does: the texts that cover a hotspot move
// off it, to a place clear of the hotspots and of the other texts.
//
// PlanPictureOfFloor/<floor>/<marks> places them at random (a fixed seed) on
// a floor <floor> metres square (100, 30, 10); floor 0 is all the texts in
// one patch of 2 x 2 m with the hotspots on a ring of 1 m about its middle,
// through the patch, and floor -1 the same patch ringed by the hotspots
// (1.5 m about its middle), where only the texts at its edge reach them. /0 is the same texts with no hotspots, where nothing
// moves. Each iteration is a fresh session that has just read the model:
// the time is its picture alone, the counter first_s the first one. Each
// floor with hotspots should take at most a few times as long as the same
// texts without them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "Session.hpp"

namespace {

constexpr int Texts = 10000, Marks = 10000;

std::string Coord(double x, double y) { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

std::string FloorModel(int floor, bool marks)
{
    std::mt19937 random(20250611);
    const bool patch = floor <= 0;
    const double ring = floor == 0 ? 1.0 : 1.5;  // a patch's hotspots about its middle
    const double side = patch ? 2.0 : double(floor);
    std::uniform_real_distribution<double> along(0.0, side);
    std::string elements;
    elements.reserve(std::size_t(Texts + Marks) * 90);
    for (int i = 0; i < Texts; ++i) {
        const double x = along(random), y = along(random);
        elements += (i ? ",\n" : "") + std::string(R"({"type": "text", "id": "t)") + std::to_string(i) + R"(", "loc": )" +
                    Coord(x, y) + R"(, "content": "房间 )" + std::to_string(i + 1) + "\"}";
    }
    for (int i = 0; marks && i < Marks; ++i) {
        double x = along(random), y = along(random);
        if (patch) {
            const double turn = 2.0 * M_PI * i / Marks;
            x = 1.0 + ring * std::cos(turn), y = 1.0 + ring * std::sin(turn);
        }
        elements += std::string(R"(,
{"type": "hotspot", "id": "h)") +
                    std::to_string(i) + R"(", "pos": )" + Coord(x, y) + "}";
    }
    return R"({"elements": [)" + elements + "]}";
}

void PlanPictureOfFloor(benchmark::State& state)
{
    const int floor = int(state.range(0));
    const std::string model = FloorModel(floor, state.range(1) != 0);
    double first = -1.0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        driver::SessionOptions options;
        options.addOnFiles = false;
        options.loadAddOn = false;
        driver::Session session(options);
        session.LoadModel(model);
        const auto start = std::chrono::steady_clock::now();
        bytes = session.Svg().size();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (first < 0)
            first = seconds;
    }
    state.counters["first_s"] = first;
    state.counters["MB"] = double(bytes) / 1e6;
    state.SetLabel(floor == 0  ? "one patch, a ring through it"
                   : floor < 0 ? "one patch, ringed"
                               : std::to_string(floor) + " x " + std::to_string(floor) + " m");
}

BENCHMARK(PlanPictureOfFloor)
    ->ArgNames({"floor", "marks"})
    ->ArgsProduct({{100, 30, 10, 0, -1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

}  // namespace
