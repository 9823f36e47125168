// The element list of the ceiling that ceiling_bench generates on a hall
// (5000: 100 x 50 m, about 34,000 parts): FillCeilingList fills the tree,
// HideShowCeiling hides every listed part and shows them all again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../../ceiling_gypsum/bench/HallModel.hpp"
#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "ceiling_gypsum/BoardCeilingJob.hpp"
#include "ceiling_gypsum_edit/Ceil_ListDialogMain.hpp"

namespace {

namespace dialogs = headless::dialogs;

constexpr short ListPalette = 32570;

// A session with the generated ceiling and the element list open.
std::unique_ptr<driver::Session> CeilingSession(benchmark::State& state, std::size_t& parts)
{
    auto session = std::make_unique<driver::Session>(ceilingbench::HallModelOfArea(double(state.range(0))));
    session->Menu(32511, 1);
    session->Select({"slab"});
    BoardCeilingJob job;
    job.Generate(Bone::PaletteDefaults());
    parts = job.createdElements.GetSize();
    session->ClearSelection();
    Ceil_ListDialogMain::GetInstance();
    session->Run(R"([{"action": "palette_message", "palette": "Ceil_ListDialogMain", "message": 6}])");
    return session;
}

void FillCeilingList(benchmark::State& state)
{
    std::size_t parts = 0;
    auto session = CeilingSession(state, parts);
    for (auto _ : state)
        Ceil_ListDialogMain::GetInstance().FillCeilingTree();
    state.counters["parts"] = double(parts);
    state.counters["nodes"] = double(dialogs::TreeItems(ListPalette, Ceil_ListDialogMain::PartTree).size());
}

void HideShowCeiling(benchmark::State& state)
{
    std::size_t parts = 0;
    auto session = CeilingSession(state, parts);
    // Every area node: the list widens the selection to all parts.
    bool first = true;
    for (const headless::DialogTreeItem& node : dialogs::TreeItems(ListPalette, Ceil_ListDialogMain::PartTree)) {
        if (node.depth != 0)
            continue;
        dialogs::SelectTreeItem(ListPalette, Ceil_ListDialogMain::PartTree, node.id, !first);
        first = false;
    }
    for (auto _ : state) {
        dialogs::Click(ListPalette, Ceil_ListDialogMain::HideButton);
        dialogs::Click(ListPalette, Ceil_ListDialogMain::ShowAllButton);
    }
    state.counters["parts"] = double(parts);
}

BENCHMARK(FillCeilingList)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(HideShowCeiling)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
