// A whole floor paved at once and one value changed on all its pavings:
// PaveRooms/N and ChangeFloorValue/N on N rooms of the shapes a floor has, in
// turn a 4 x 3 m room with a bay (an arc side), an L-shaped room, a room with
// a column (a hole) and a room with a cut-off corner; FloorKeels/N lays keels
// 0.3 m apart under a hall of N m², 20 m deep. Sizes run over 100 times; each
// iteration is a fresh session and "first_s" the first one, what a user waits
// for in a fresh program.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchFirstRun.hpp"
#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "floor/FloorElements.hpp"
#include "floor/FloorPaving.hpp"
#include "floor/FloorValueChanges.hpp"
#include "floor/HeaderTabPageFloorSC.hpp"
#include "floor/InputPanelFloorWoodKeel.hpp"
#include "shell/LayerElevInputPanel.hpp"

namespace {

std::string N(double v) { return std::to_string(v); }

// Rooms in rows of ten, 6 x 5 m apart, of four shapes in turn.
std::string RoomsModel(int rooms, std::vector<std::string>& ids)
{
    std::string elements;
    auto at = [](double x, double y) { return "[" + N(x) + "," + N(y) + "]"; };
    for (int i = 0; i < rooms; ++i) {
        const double x = (i % 10) * 6.0, y = (i / 10) * 5.0;
        const std::string id = "room" + std::to_string(i);
        ids.push_back(id);
        std::string contours;
        switch (i % 4) {
            case 0:  // a bay on the right side
                contours = "[" + at(x, y) + ",[" + N(x + 4) + "," + N(y) + ",3.141592653589793]," + at(x + 4, y + 3) + "," +
                           at(x, y + 3) + "]";
                break;
            case 1:  // an L
                contours = "[" + at(x, y) + "," + at(x + 5, y) + "," + at(x + 5, y + 2) + "," + at(x + 2.5, y + 2) + "," +
                           at(x + 2.5, y + 4) + "," + at(x, y + 4) + "]";
                break;
            case 2:  // a column in the middle
                contours = "[" + at(x, y) + "," + at(x + 5, y) + "," + at(x + 5, y + 4) + "," + at(x, y + 4) + "],[" +
                           at(x + 2.2, y + 1.7) + "," + at(x + 2.8, y + 1.7) + "," + at(x + 2.8, y + 2.3) + "," +
                           at(x + 2.2, y + 2.3) + "]";
                break;
            default:  // a cut-off corner
                contours = "[" + at(x, y) + "," + at(x + 4, y) + "," + at(x + 5, y + 1) + "," + at(x + 5, y + 4) + "," +
                           at(x, y + 4) + "]";
                break;
        }
        elements += (i ? "," : "") + std::string(R"({"type": "zone", "id": ")") + id + R"(", "contours": [)" + contours + "]}";
    }
    return R"({"layers": [{"index": 4, "name": "地面"}], "elements": [)" + elements + "]}";
}

void AnswerLayerElev(driver::Session& session)
{
    headless::DialogAnswer answer;
    answer.resourceId = LayerElevInputPanel::ResourceId;
    answer.button = 1;
    session.Host().QueueDialog(answer);
}

void Command(const std::function<void()>& body)
{
    ACAPI_CallUndoableCommand(GS::UniString("create TJ"), [&]() -> GSErrCode {
        body();
        return NoError;
    });
}

std::unique_ptr<driver::Session> PavedSession(int rooms, FloorPaving& record, bool pave)
{
    std::vector<std::string> ids;
    auto session = std::make_unique<driver::Session>(RoomsModel(rooms, ids));
    session->Menu(32511, 1);
    session->Select(ids);
    if (pave) {
        AnswerLayerElev(*session);
        Command([&] { record.CreateFromSources(); });
        session->Select(session->ObjectsOfPart(FloorPart::Stone));
    }
    return session;
}

void PaveRooms(benchmark::State& state)
{
    const int rooms = int(state.range(0));
    benchsupport::FirstRun first(state);
    std::size_t pavings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FloorPaving record;
        record.kind = StoneKind;
        record.setBackJoint = 0.002;
        auto session = PavedSession(rooms, record, false);
        AnswerLayerElev(*session);
        state.ResumeTiming();

        first.Time([&] { Command([&] { record.CreateFromSources(); }); });

        state.PauseTiming();
        pavings = session->ObjectsOfPart(FloorPart::Stone).size();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["pavings"] = double(pavings);
}

void ChangeFloorValueOnAll(benchmark::State& state)
{
    FloorPaving record;
    record.kind = StoneKind;
    auto session = PavedSession(int(state.range(0)), record, true);
    double length = 0.6;
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        record.length = (length += 0.001);
        first.Time([&] { ChangeFloorValue(record, StoneKind, HeaderTabPageFloorSC::Length); });
    }
    state.counters["pavings"] = double(session->ObjectsOfPart(FloorPart::Stone).size());
}

void FloorKeels(benchmark::State& state)
{
    const double area = double(state.range(0));
    const double depth = 20.0, width = area / depth;
    const std::string model = R"({"layers": [{"index": 4, "name": "地面"}, {"index": 5, "name": "龙骨"}],
        "elements": [{"type": "slab", "id": "hall", "contours": [[[0, 0], [)" +
                              N(width) + ", 0], [" + N(width) + "," + N(depth) + "], [0, " + N(depth) + "]]]}]}";
    double keels = 0;
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(model);
        session->Menu(32511, 1);
        session->Select({"hall"});
        headless::DialogAnswer answer;
        answer.resourceId = InputPanelFloorWoodKeel::ResourceId;
        answer.actions = {[] { headless::dialogs::SetReal(InputPanelFloorWoodKeel::ResourceId, 15, 0.3); }};
        answer.button = 1;
        session->Host().QueueDialog(answer);
        session->Run(R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [1, 1]}])");
        FloorPaving record;
        state.ResumeTiming();

        first.Time([&] { Command([&] { record.CreateFloorKeels(); }); });

        state.PauseTiming();
        const auto found = session->ObjectsOfPart(FloorPart::Keel);
        keels = found.empty() ? 0 : session->ParamsOf(found[0])["numbers"].real;
        session.reset();
        state.ResumeTiming();
    }
    state.counters["keels"] = keels;
}

BENCHMARK(PaveRooms)->Arg(8)->Arg(80)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ChangeFloorValueOnAll)
    ->Name("ChangeFloorValue")
    ->Arg(8)
    ->Arg(80)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(FloorKeels)->Arg(60)->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
