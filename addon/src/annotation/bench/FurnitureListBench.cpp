// The furniture list on a furnished floor, as a user makes it from the
// dimension palette: FurnitureList/N selects the N pieces of furniture,
// presses "软装清单编码" and answers digits (a code tag on every piece, the
// pieces grouped into kinds by part and size), then clicks a tag (its group,
// all the tags, comes with it), presses
// "生成软装清单" and clicks where the table goes. The floor is offices of
// 3.6 x 6 m in rows, each with a desk, a chair and a cabinet (a few sizes of
// each), and every fifth one a meeting table sized to its room: about one
// kind for every 50 pieces, as a large project's list has. Each iteration is
// a fresh session; "first_s" is the first one, what a user waits for in a
// fresh program.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchFirstRun.hpp"
#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "annotation/AutoDimentionMainPanel.hpp"
#include "annotation/FurnitureList.hpp"

namespace {

constexpr const char* ZarvoLibrary =
    R"(C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf)";

// The furniture parts: desk, chair and meeting table keep their sizes in
// "Size_A" and "Size_B", the cabinet in its own A and B.
std::string FurnitureLibrary()
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zarvo-furniture-bench-" + std::to_string(::getpid()) + ".lcf");
    auto part = [](const char* name, int n, bool sized) {
        char id[96];
        std::snprintf(id, sizeof(id), "{5A1B2C3D-0000-4000-8000-0000000D%04d}-{5A1B2C3D-0000-4000-8000-0000000E%04d}", n, n);
        return std::string(R"({"name": ")") + name + R"(", "ownUnID": ")" + id + R"(", "a": 0.6, "b": 0.5, "params": )" +
               (sized
                    ? R"([{"name": "Size_A", "type": "length", "value": 1.4}, {"name": "Size_B", "type": "length", "value": 0.7}])"
                    : "[]") +
               "}";
    };
    std::ofstream(path) << R"({"container": "ZARVO library container", "version": 1, "parts": [)" << part("办公桌", 1, true)
                        << "," << part("办公椅", 2, true) << "," << part("文件柜", 3, false) << "," << part("会议桌", 4, true)
                        << "]}";
    return path.string();
}

std::string FurnishedFloor(int pieces, const std::string& library)
{
    std::ostringstream model;
    model << R"({"layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "清单"}, {"index": 4, "name": "家具"}],
      "libraries": [")"
          << library << R"(", ")" << ZarvoLibrary << R"("], "elements": [)";
    const int perRow = std::max(1, int(std::sqrt(pieces / 3.2)));
    int placed = 0;
    const auto piece = [&](const char* part, double x, double y, const std::string& more) {
        model << (placed++ ? ",\n" : "") << R"({"type": "object", "layer": 4, "part": ")" << part << R"(", "pos": [)" << x << ", "
              << y << "]" << more << "}";
    };
    const auto sizes = [](double a, double b) {
        std::ostringstream s;
        s << R"(, "params": {"Size_A": )" << a << R"(, "Size_B": )" << b << "}";
        return s.str();
    };
    for (int office = 0; placed < pieces; ++office) {
        const double x = 3.6 * (office % perRow), y = 6.0 * (office / perRow);
        piece("办公桌", x + 0.5, y + 1.0, sizes(1.4 + 0.2 * (office % 3), 0.7));
        piece("办公椅", x + 1.0, y + 2.0, sizes(0.6, 0.6));
        piece("文件柜", x + 2.8, y + 0.2, std::string(R"(, "xRatio": )") + (office % 2 ? "0.9" : "1.2") + R"(, "yRatio": 0.45)");
        if (office % 5 == 0)
            piece("会议桌", x + 0.8, y + 3.5, sizes(1.2 + 0.01 * (office / 5 % 1000), 2.4));
    }
    model << "]}";
    return model.str();
}

void Click(short item) { headless::dialogs::Click(AutoDimentionMainPanel::ResourceId, item); }

void FurnitureList(benchmark::State& state)
{
    const std::string library = FurnitureLibrary();
    const std::string model = FurnishedFloor(int(state.range(0)), library);
    benchsupport::FirstRun first(state);
    std::size_t tags = 0, tables = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<driver::Session>(model);
        AutoDimentionMainPanel::GetInstance();
        session->Run(R"([{"action": "palette_message", "palette": "AutoDimentionMainPanel", "message": 6},
                         {"action": "palette_message", "palette": "AutoDimentionMainPanel", "message": 5}])");
        session->Select(session->ElementsOfType(API_ObjectID));
        state.ResumeTiming();

        first.Time([&] {
            session->Run(R"([{"action": "dialog", "dialog": 32526, "button": 1}])");
            Click(AutoDimentionMainPanel::ListCodesButton);
            // A click on one tag selects them all: the tags are one group.
            session->Select(std::vector<API_Guid>{session->Model().order.back()});  // the last tag placed
            session->Run(R"([{"action": "point", "at": [-10, 0]}])");
            Click(AutoDimentionMainPanel::ListTableButton);
        });

        state.PauseTiming();
        tags = session->ObjectsOfPart(FurnitureCodeTagPart).size();
        tables = session->ObjectsOfPart(FurnitureListTablePart).size();
        const bool alerted = !session->Alerts().empty();
        session.reset();
        state.ResumeTiming();
        if (tables == 0 || alerted) {
            state.SkipWithError("no list table");
            break;
        }
    }
    std::filesystem::remove(library);
    state.counters["tags"] = double(tags);
}

BENCHMARK(FurnitureList)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
