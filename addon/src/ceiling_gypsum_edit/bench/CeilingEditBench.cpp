// The element list of the ceiling that ceiling_bench generates on a hall
// (5000: 100 x 50 m, about 34,000 parts; 500 and 50: 20 and 2 x 25 m), used
// as a user does, through its tree and buttons: FillCeilingList presses
// "更新", SelectCeilingArea clicks the area nodes (the list widens the
// selection to every kind and part under them), HideShowCeiling clicks them,
// hides the parts ("模型隐藏") and shows them all again ("模型全部显示").
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchFirstRun.hpp"
#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "ceiling_gypsum/BoardCeilingJob.hpp"
#include "ceiling_gypsum/bench/HallModel.hpp"
#include "ceiling_gypsum_edit/Ceil_ListDialogMain.hpp"

namespace {

namespace dialogs = headless::dialogs;

constexpr short ListPalette = 32570;
constexpr short Tree = Ceil_ListDialogMain::PartTree;

// A session with the generated ceiling and the element list open.
std::unique_ptr<driver::Session> CeilingSession(benchmark::State& state)
{
    auto session = std::make_unique<driver::Session>(ceilingbench::HallModelOfArea(double(state.range(0))));
    session->Menu(32511, 1);
    session->Select({"slab"});
    BoardCeilingJob job;
    job.Generate(Bone::PaletteDefaults());
    state.counters["parts"] = double(job.createdElements.GetSize());
    session->ClearSelection();
    Ceil_ListDialogMain::GetInstance();
    session->Run(R"([{"action": "palette_message", "palette": "Ceil_ListDialogMain", "message": 6}])");
    return session;
}

// The user's click on the first area node, then on the others with the
// selection kept; the number of nodes then selected.
std::size_t ClickAreaNodes()
{
    bool first = true;
    for (const headless::DialogTreeItem& node : dialogs::TreeItems(ListPalette, Tree)) {
        if (node.depth != 0)
            continue;
        dialogs::SelectTreeItem(ListPalette, Tree, node.id, !first);
        first = false;
    }
    std::size_t selected = 0;
    for (const headless::DialogTreeItem& node : dialogs::TreeItems(ListPalette, Tree))
        selected += node.selected ? 1 : 0;
    return selected;
}

void FillCeilingList(benchmark::State& state)
{
    auto session = CeilingSession(state);
    benchsupport::FirstRun first(state);
    for (auto _ : state)
        first.Time([] { dialogs::Click(ListPalette, Ceil_ListDialogMain::RefreshButton); });
    state.counters["nodes"] = double(dialogs::TreeItems(ListPalette, Tree).size());
}

void SelectCeilingArea(benchmark::State& state)
{
    auto session = CeilingSession(state);
    std::size_t selected = 0;
    benchsupport::FirstRun first(state);
    for (auto _ : state)
        first.Time([&] { selected = ClickAreaNodes(); });
    state.counters["selected"] = double(selected);
}

void HideShowCeiling(benchmark::State& state)
{
    auto session = CeilingSession(state);
    benchsupport::FirstRun first(state);
    for (auto _ : state)
        first.Time([] {
            ClickAreaNodes();
            dialogs::Click(ListPalette, Ceil_ListDialogMain::HideButton);
            dialogs::Click(ListPalette, Ceil_ListDialogMain::ShowAllButton);
        });
}

BENCHMARK(FillCeilingList)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SelectCeilingArea)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(HideShowCeiling)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
