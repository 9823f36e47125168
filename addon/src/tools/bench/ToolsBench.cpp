// Grids from 2,000 selected walls (a 3,000 m field of horizontal and vertical
// walls on a 3 m grid; 200 and 20,000 walls for the growth), and hiding then
// showing 1,000 to 100,000 lines as a user does: selecting them, then the
// other-tools page's buttons "隐藏" and "全部显示"; both with each iteration in
// a fresh session ("first_s" is the first one, what a user waits for in a
// fresh program). Before hiding, a user may select every member of a large
// group (SelectGroup).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchFirstRun.hpp"
#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "tools/HeaderTabPageOther.hpp"
#include "tools/OtherModelPanel.hpp"
#include "tools/WallGrids.hpp"

namespace {

std::string Walls(int count)
{
    std::string elements;
    auto n = [](double v) { return std::to_string(v); };
    for (int i = 0; i < count; ++i) {
        const double at = 3.0 * (i / 2);
        const bool horizontal = i % 2 == 0;
        elements += std::string(i ? "," : "") + R"({"type": "wall", "id": "w)" + std::to_string(i) + R"(", "begC": [)" +
                    (horizontal ? "0," + n(at) : n(at) + ",0") + R"(], "endC": [)" + (horizontal ? "6," + n(at) : n(at) + ",6") +
                    R"(], "thickness": 0.2})";
    }
    return R"({"elements": [)" + elements + "]}";
}

std::string Lines(int count)
{
    std::string elements;
    for (int i = 0; i < count; ++i)
        elements += std::string(i ? "," : "") + R"({"type": "line", "begC": [0, )" + std::to_string(i) + R"(], "endC": [1, )" +
                    std::to_string(i) + "]}";
    return R"({"elements": [)" + elements + "]}";
}

void GridsFromWallsBench(benchmark::State& state)
{
    const std::string model = Walls(int(state.range(0)));
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(model);
        session->Select(session->ElementsOfType(API_WallID));
        state.ResumeTiming();

        first.Time([&] {
            AxisToolSettings settings;
            settings.margin = 1.0;
            ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
                GridsFromWalls(settings);
                return NoError;
            });
        });

        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

void HideShowBench(benchmark::State& state)
{
    // Every iteration starts from the same fresh session: the host keeps every
    // undo step, so a session used again would carry the earlier presses' steps.
    const std::string model = Lines(int(state.range(0)));
    benchsupport::FirstRun first(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(model);
        session->Menu(32511, 1);
        OtherModelPanel::GetInstance();
        session->Run(R"([{"action": "palette_message", "palette": "OtherModelPanel", "message": 6}])");
        const std::vector<API_Guid> lines = session->ElementsOfType(API_LineID);
        state.ResumeTiming();

        first.Time([&] {
            session->Select(lines);
            headless::dialogs::Click(HeaderTabPageOther::ResourceId, HeaderTabPageOther::HideButton);
            headless::dialogs::Click(HeaderTabPageOther::ResourceId, HeaderTabPageOther::ShowAllButton);
        });

        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

void SelectGroupBench(benchmark::State& state)
{
    auto session = std::make_unique<driver::Session>(Lines(int(state.range(0))));
    const std::vector<API_Guid> lines = session->ElementsOfType(API_LineID);
    GS::Array<API_Guid> members;
    for (const API_Guid& line : lines)
        members.Push(line);
    ACAPI_CallUndoableCommand("group", [&] { return ACAPI_Element_Tool(members, APITool_Group, nullptr); });
    benchsupport::FirstRun first(state);
    for (auto _ : state)
        first.Time([&] { session->Select(lines); });
}

BENCHMARK(GridsFromWallsBench)
    ->Name("GridsFromWalls")
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(HideShowBench)->Name("HideShow")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SelectGroupBench)
    ->Name("SelectGroup")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
