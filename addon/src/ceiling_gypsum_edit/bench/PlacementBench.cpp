// Placing and refitting parts from the ceiling editor on a generated
// ceiling, as a user does after reworking it: the editor palette on the
// geometry radio, the kind chosen, the keels selected and the page's button
// pressed. The ceiling is generated on an N m2 hall (200: 8 x 25 m, 2000:
// 80 x 25 m, 20000: 200 x 100 m, columns every 8 m). PlaceClips/N selects
// every main and minor keel and places a clip at each of their crossings;
// PlaceHangers/N selects every main keel and places hangers along them;
// CutMinorKeels/N picks the revised outline (a zone of the hall 1.2 m
// narrower, with its columns) and refits every minor keel to it. Each
// iteration is a fresh session; "first_s" is the first one, what a user
// waits for in a fresh program.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchFirstRun.hpp"
#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "ceiling_gypsum/BoardCeilingJob.hpp"
#include "ceiling_gypsum/bench/HallModel.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/Ceil_EditDialog.hpp"
#include "ceiling_gypsum_edit/KeelTabPage.hpp"

namespace {

namespace dialogs = headless::dialogs;

constexpr short EditPalette = 32561;
constexpr short HangerPage = 32584, HangerAreaName = 5, HangerButton = 10;
constexpr short ClipPage = 32587, ClipAreaName = 5, ClipButton = 6;
constexpr short MinorKeelPage = 32586;

// The hall and, as "outline", a zone of it 1.2 m narrower with its columns.
std::string HallWithRevisedOutline(double area)
{
    const double depth = ceilingbench::HallDepth(area), width = area / depth;
    std::string model = ceilingbench::HallModel(width, depth);
    model.erase(model.size() - 2);  // the closing "]}"
    return model + R"(, {"type": "zone", "id": "outline", "contours": [)" + ceilingbench::HallContours(width - 1.2, depth) +
           "]}]}";
}

// The ceiling generated on the hall, its group suspended (the user's host
// setting for picking single parts) and the editor palette open on the
// geometry page of the kind.
std::unique_ptr<driver::Session> EditorSession(double area, const char* kind)
{
    auto session = std::make_unique<driver::Session>(HallWithRevisedOutline(area));
    session->Menu(32511, 1);
    session->Select({"slab"});
    BoardCeilingJob job;
    job.Generate(Bone::PaletteDefaults());
    session->ClearSelection();
    session->SetSuspendGroups(true);
    Ceil_EditDialog::GetInstance();
    session->Run(R"([{"action": "palette_message", "palette": "Ceil_EditDialog", "message": 6}])");
    dialogs::SelectRadio(EditPalette, Ceil_EditDialog::GeometryRadio);
    dialogs::SelectPopUpText(EditPalette, Ceil_EditDialog::KindPopUp, GS::UniString(kind));
    return session;
}

std::vector<API_Guid> PartsOf(driver::Session& session, const std::vector<const char*>& parts)
{
    std::vector<API_Guid> found;
    for (const char* part : parts) {
        const std::vector<API_Guid> of = session.ObjectsOfPart(part);
        found.insert(found.end(), of.begin(), of.end());
    }
    return found;
}

struct EditorAction {
    const char* kind;
    std::function<void(driver::Session&)> prepare;  // what the user does on the page before selecting the keels
    std::vector<const char*> selectedParts;
    short page, button;
    const char* resultPart;  // the part whose objects count the result
};

// Times the press of the button; "changed" counts the objects of the result
// part that are new or whose parameters the press changed.
void RunEditorAction(benchmark::State& state, const EditorAction& action)
{
    benchsupport::FirstRun first(state);
    std::size_t selected = 0, changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = EditorSession(double(state.range(0)), action.kind);
        if (action.prepare)
            action.prepare(*session);
        const std::vector<API_Guid> keels = PartsOf(*session, action.selectedParts);
        session->Select(keels);
        selected = keels.size();
        const std::size_t steps = session->UndoSteps().size();
        state.ResumeTiming();

        first.Time([&] { dialogs::Click(action.page, action.button); });

        state.PauseTiming();
        const bool done = session->UndoSteps().size() == steps + 1;
        changed = session->ObjectsOfPart(action.resultPart).size();
        const std::vector<std::string> alerts = session->Alerts();
        session.reset();
        state.ResumeTiming();
        if (!done || !alerts.empty()) {
            state.SkipWithError(("no change: " + (alerts.empty() ? std::string() : alerts.back())).c_str());
            break;
        }
    }
    state.counters["selected"] = double(selected);
    state.counters["parts"] = double(changed);
}

void PlaceClips(benchmark::State& state)
{
    RunEditorAction(state, {"挂件",
                            [](driver::Session&) { dialogs::SetText(ClipPage, ClipAreaName, GS::UniString("一层")); },
                            {CeilPart::MainKeel, CeilPart::MinorKeel},
                            ClipPage,
                            ClipButton,
                            CeilPart::Clip});
}

void PlaceHangers(benchmark::State& state)
{
    RunEditorAction(state, {"吊件",
                            [](driver::Session&) { dialogs::SetText(HangerPage, HangerAreaName, GS::UniString("一层")); },
                            {CeilPart::MainKeel},
                            HangerPage,
                            HangerButton,
                            CeilPart::Hanger});
}

void CutMinorKeels(benchmark::State& state)
{
    RunEditorAction(state, {"次龙骨",
                            [](driver::Session& session) {
                                session.Select({"outline"});
                                dialogs::Click(MinorKeelPage, KeelTabPage::PickButton);
                            },
                            {CeilPart::MinorKeel},
                            MinorKeelPage,
                            KeelTabPage::CutButton,
                            CeilPart::MinorKeel});
}

BENCHMARK(PlaceClips)->Arg(200)->Arg(2000)->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PlaceHangers)->Arg(200)->Arg(2000)->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CutMinorKeels)->Arg(200)->Arg(2000)->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
