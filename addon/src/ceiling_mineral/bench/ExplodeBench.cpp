// The one-click explode of a mineral-wool ceiling at 0.6 m modules, as the
// user runs it: the ceiling is generated on an office zone whose east wall
// bows out, with a 0.6 m column every 8 m, loaded into the palette, and
// "一键炸开" explodes it into panels, keels and hangers in one undo step.
// ExplodeCeiling/180 is an 18 x 10 m office, /1800 a 60 x 30 m hall (about
// 5,000 panels with their keels and hangers), /7200 a 120 x 60 m hall. Each
// iteration is a fresh session; "first_s" is the first one, what a user waits
// for in a fresh program.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchFirstRun.hpp"
#include "Session.hpp"

namespace {

std::string N(double v) { return std::to_string(v); }

// The zone: its east wall bows out by an arc, and a column stands every 8 m.
std::string OfficeModel(double width, double depth)
{
    std::string contours = "[[0,0],[" + N(width) + ",0,0.5],[" + N(width) + "," + N(depth) + "],[0," + N(depth) + "]]";
    for (double x = 8.0; x < width - 1.0; x += 8.0)
        for (double y = 8.0; y < depth - 1.0; y += 8.0)
            contours += ",[[" + N(x - 0.3) + "," + N(y - 0.3) + "],[" + N(x + 0.3) + "," + N(y - 0.3) + "],[" + N(x + 0.3) + "," +
                        N(y + 0.3) + "],[" + N(x - 0.3) + "," + N(y + 0.3) + "]]";
    return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "吊顶"}, {"index": 4, "name": "吊顶面板"}],
               "elements": [{"type": "zone", "id": "office", "contours": [)" +
           contours + "]}]}";
}

// The generated ceiling on the palette, carrying keels along y from the corner.
std::unique_ptr<driver::Session> CeilingSession(const std::string& model)
{
    auto session = std::make_unique<driver::Session>(model);
    session->Run(R"([{"action": "menu", "menu": 32511},
                     {"action": "menu", "menu": 32505},
                     {"action": "check", "dialog": "ZarvoMainPanel", "item": 3},
                     {"action": "select", "elements": ["office"]},
                     {"action": "dialog", "dialog": 32422, "steps": [{"action": "value", "item": 3, "length": 2.8},
                      {"action": "user_control", "item": 6, "value": 3}], "button": 1},
                     {"action": "click", "dialog": "HeaderTabPageKMB", "item": 2},
                     {"action": "select", "parts": ["ZARVO_矿棉板吊顶"]},
                     {"action": "popup", "dialog": "HeaderTabPageKMB", "item": 34, "entry": 2},
                     {"action": "point", "at": [0.3, 0.3]},
                     {"action": "click", "dialog": "HeaderTabPageKMB", "item": 4}])");
    return session;
}

void ExplodeCeiling(benchmark::State& state)
{
    const double area = double(state.range(0));
    const double depth = area >= 7200.0 ? 60.0 : area >= 1800.0 ? 30.0 : 10.0;
    const std::string model = OfficeModel(area / depth, depth);
    benchsupport::FirstRun first(state);
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = CeilingSession(model);
        const std::size_t before = session->Model().ElementsInOrder().size();
        state.ResumeTiming();

        first.Time([&] {
            session->Run(R"([{"action": "alert", "button": 1},
                             {"action": "dialog", "dialog": 32434, "steps": [{"action": "user_control", "item": 12, "value": 4}], "button": 1},
                             {"action": "click", "dialog": "HeaderTabPageKMB", "item": 5}])");
        });

        state.PauseTiming();
        objects = session->Model().ElementsInOrder().size() - before;
        session.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(objects);
}

BENCHMARK(ExplodeCeiling)->Arg(180)->Arg(1800)->Arg(7200)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
