// The wall commands at size: PanelsAlongPolyline/400 places wall panels along
// a 200 m polyline of 400 segments and opens the elevation that sees them all;
// WallPaving/40 cuts 40 openings, drawn in a section, into a 60 m x 3 m wall
// paving (the wall grows 1.5 m per opening). Sizes run over 100 times; each
// iteration is a fresh session and "first_s" the first one, what a user waits
// for in a fresh program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "BenchFirstRun.hpp"
#include "Session.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/WallPavingRecords.hpp"

namespace {

// This is a JSON fragment spliced right after a model's opening brace, so each model string must
// follow it with a comma.
const std::string Library =
    R"("libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"], "suspend_groups": true)";

// std::to_string writes six decimals, e.g. 0.5 becomes "0.500000", which the model JSON reads as a
// number.
std::string Number(double v) { return std::to_string(v); }

// The body's own result is not checked: the undoable command always returns NoError.
void RunCommand(const std::function<void()>& body)
{
    ACAPI_CallUndoableCommand(GS::UniString("create slab"), [&]() -> GSErrCode {
        body();
        return NoError;
    });
}

void PanelsAlongPolyline(benchmark::State& state)
{
    const int segments = int(state.range(0));
    // e.g. 400 segments give 0.5 m steps.
    const double step = 200.0 / segments;
    // A square wave of right-angled turns: every inner vertex is a corner.
    double x = 0.0, y = 0.0;
    std::string points = "[[0,0]";
    // Odd steps move x on and even steps flip y between 0 and step. With 4 segments (step 50) the
    // points are (0,0), (50,0), (50,50), (100,50), (100,0).
    for (int k = 1; k <= segments; ++k) {
        if (k % 2 == 1)
            x += step;
        else
            y = step - y;
        points += ",[" + Number(x) + "," + Number(y) + "]";
    }
    points += "]";
    const std::string model =
        "{" + Library +
        R"(, "elements": [{"type": "elevation", "id": "el", "contours": [[[-1, -5], [201, -5]], [[-1, 50], [201, 50]]]}]})";
    std::size_t placed = 0;
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        // Building the session and entering the polyline stay outside the timing.
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(model);
        // The command reads this input: a start point, the open polyline, and dialog 32422
        // answered with its button 1.
        session->Run(R"([{"action": "point", "at": [0, 0]}, {"action": "polygon", "open": true, "points": )" + points +
                     R"(}, {"action": "dialog", "dialog": 32422, "button": 1}])");
        state.ResumeTiming();

        first.Time([&] {
            HuqiangbanSettings settings;
            RunCommand([&] { CreateHuqiangbanAlongPolyline(settings); });
            session->OpenView("el");
        });

        state.PauseTiming();
        // One panel per segment is expected; any other count marks the run as an error. The last
        // iteration's count becomes the "panels" counter.
        placed = session->ObjectsOfPart("ZARVO_护墙板").size();
        if (placed != std::size_t(segments))
            state.SkipWithError("the panels were not placed");
        session.reset();
        state.ResumeTiming();
    }
    state.counters["panels"] = double(placed);
}

void WallPaving(benchmark::State& state)
{
    const int openings = int(state.range(0));
    // e.g. 400 openings give a 600 m wall; the section runs 1 m past it, to 601.
    const std::string length = Number(std::max(60.0, openings * 1.5)), end = Number(std::max(61.0, openings * 1.5 + 1.0));
    std::string elements = R"([{"type": "object", "id": "wp", "part": "ZARVO_墙面铺装", "pos": [0, 0], "xRatio": )" + length +
                           R"(, "params": {"wall_length": )" + length + R"(, "GDL_C": 3}},
            {"type": "section", "id": "sec", "contours": [[[-1, -2], [)" +
                           end + R"(, -2]], [[-1, 1], [)" + end + ", 1]]]}";
    std::string selection = R"(["wp")";
    for (int k = 0; k < openings; ++k) {
        // Each opening is 0.9 m wide, from 0.9 to 2.1 m high, and starts 1.45 m after the one
        // before. Its outline closes by repeating its first point. For 400 openings the last one
        // ends at 579.75 m, inside the wall.
        const double x = 0.3 + k * 1.45;
        elements += R"(, {"type": "polyline", "id": "o)" + std::to_string(k) + R"(", "view": "sec", "contours": [[[)" +
                    Number(x) + ",0.9],[" + Number(x + 0.9) + ",0.9],[" + Number(x + 0.9) + ",2.1],[" + Number(x) + ",2.1],[" +
                    Number(x) + ",0.9]]]}";
        // The selection holds the paving "wp" followed by every opening's id.
        selection += R"(, "o)" + std::to_string(k) + "\"";
    }
    const std::string model = "{" + Library + R"(, "elements": )" + elements + "]}";
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(model);
        session->Run(R"([{"action": "view", "marker": "sec"}, {"action": "select", "elements": )" + selection + "]}]");
        state.ResumeTiming();

        first.Time([&] {
            WallPavingSettings settings;
            // The command runs on a default record, with the section view and the selection set up
            // just before.
            RunCommand([&] { settings.CutOpenings(); });
        });

        state.PauseTiming();
        // "holepolynum" holds a leading 0 and then one count per opening, hence openings + 1 rows.
        if (session->Param("wp", "holepolynum").dim1 != openings + 1)
            state.SkipWithError("the openings were not written");
        session.reset();
        state.ResumeTiming();
    }
}

// Each size runs 3 timed iterations.
BENCHMARK(PanelsAlongPolyline)->Arg(40)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WallPaving)->Arg(4)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
