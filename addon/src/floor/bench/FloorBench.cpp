// A whole floor paved at once and one value changed on all its pavings:
// PaveRooms/80 and ChangeFloorValue/80 on 80 rooms of 4 x 3 m with an
// arc side each; FloorKeels/600 lays keels 0.3 m apart under a 30 x 20 m hall.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "floor/FloorElements.hpp"
#include "floor/FloorPaving.hpp"
#include "floor/FloorValueChanges.hpp"
#include "floor/InputPanelFloorWoodKeel.hpp"
#include "shell/LayerElevInputPanel.hpp"

namespace {

std::string N(double v) { return std::to_string(v); }

// Rooms in rows of ten, each with a half-circle bay on its right side.
std::string RoomsModel(int rooms, std::vector<std::string>& ids)
{
    std::string elements;
    for (int i = 0; i < rooms; ++i) {
        const double x = (i % 10) * 6.0, y = (i / 10) * 5.0;
        const std::string id = "room" + std::to_string(i);
        ids.push_back(id);
        elements += (i ? "," : "") + std::string(R"({"type": "zone", "id": ")") + id + R"(", "contours": [[[)" + N(x) +
                    "," + N(y) + "],[" + N(x + 4) + "," + N(y) + ",3.141592653589793],[" + N(x + 4) + "," + N(y + 3) +
                    "],[" + N(x) + "," + N(y + 3) + "]]]}";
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
    std::size_t pavings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FloorPaving record;
        record.kind = StoneKind;
        record.setBackJoint = 0.002;
        auto session = PavedSession(rooms, record, false);
        AnswerLayerElev(*session);
        state.ResumeTiming();

        Command([&] { record.CreateFromSources(); });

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
    for (auto _ : state) {
        record.length = (length += 0.001);
        ChangeFloorValue(record, 10);
    }
    state.counters["pavings"] = double(session->ObjectsOfPart(FloorPart::Stone).size());
}

void FloorKeels(benchmark::State& state)
{
    const double area = double(state.range(0));
    const double depth = 20.0, width = area / depth;
    const std::string model = R"({"layers": [{"index": 4, "name": "地面"}, {"index": 5, "name": "龙骨"}],
        "elements": [{"type": "slab", "id": "hall", "contours": [[[0, 0], [)" + N(width) + ", 0], [" + N(width) + "," +
                              N(depth) + "], [0, " + N(depth) + "]]]}]}";
    double keels = 0;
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

        Command([&] { record.CreateFloorKeels(); });

        state.PauseTiming();
        const auto found = session->ObjectsOfPart(FloorPart::Keel);
        keels = found.empty() ? 0 : session->ParamsOf(found[0])["numbers"].real;
        session.reset();
        state.ResumeTiming();
    }
    state.counters["keels"] = keels;
}

BENCHMARK(PaveRooms)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeFloorValueOnAll)->Name("ChangeFloorValue")->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorKeels)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
