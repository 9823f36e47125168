// Every bundled example's pictures as its user sees them: for each family the
// legend names, as many elements show a shape of its symbol, not covered by
// what is painted over it, as the legend counts. Families that share a
// symbol (the host library's objects, each under its part's name) are
// counted together.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ChildProcess.hpp"
#include "PlanLegend.hpp"
#include "PlanSight.hpp"
#include "Sandbox.hpp"

namespace fs = std::filesystem;

namespace {

// Each legend symbol's count, the counts of the families drawn with it added up.
std::map<std::string, std::size_t> CountsBySymbol(const std::string& svg)
{
    std::map<std::string, std::size_t> counts;
    for (const auto& [family, entry] : zarvotest::LegendOf(svg))
        counts[entry.symbol] += entry.count;
    return counts;
}

// Each legend symbol's elements in sight.
std::map<std::string, std::size_t> SeenBySymbol(const std::string& svg)
{
    const std::map<std::string, zarvotest::StyleSight> sight = zarvotest::SightOf(svg);
    std::map<std::string, std::size_t> seen;
    for (const auto& [symbol, count] : CountsBySymbol(svg)) {
        const auto found = sight.find(symbol);
        seen[symbol] = found == sight.end() ? 0 : found->second.seen.size();
    }
    return seen;
}

class ExamplePictures : public testing::Test {
protected:
    ~ExamplePictures() override { driver::RemoveFolder(folder); }
    std::string folder = driver::MakeTemporaryFolder("zarvo-example-pictures-");
};

TEST_F(ExamplePictures, EveryFamilyTheLegendCountsIsInSight)
{
    std::size_t pictures = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(ZARVO_SOURCE_DIR) / "examples")) {
        if (!entry.is_directory())
            continue;
        const std::string name = entry.path().filename().string();
        const std::string example = entry.path().string() + "/", out = folder + "/" + name + "/";
        fs::create_directories(out);
        const bool drawing = fs::exists(example + "plan.dxf");
        const driver::ChildRun run = driver::RunChild(
            {ZARVO_DRIVER_PROGRAM, drawing ? "--dxf" : "--model", example + (drawing ? "plan.dxf" : "model.json"), "--script",
             example + "session.json", "--out-model", out + "model.json", "--log", out + "log.json", "--svg", out + "plan.svg"},
            out + "stdout.txt", out + "stderr.txt", 300);
        ASSERT_TRUE(run.exited) << name;
        for (const auto& file : fs::directory_iterator(out)) {
            const std::string picture = file.path().filename().string();
            if (file.path().extension() != ".svg")
                continue;
            SCOPED_TRACE(name + "/" + picture);
            ++pictures;
            const std::string svg = driver::ReadTextFile(file.path().string());
            EXPECT_EQ(SeenBySymbol(svg), CountsBySymbol(svg));
        }
    }
    EXPECT_GE(pictures, 9u);
}

// The floor example's legend names two start marks, the stone paving's in its
// room and the wood floor's at its room's corner, where the walls meet.
TEST_F(ExamplePictures, TheFloorExampleShowsBothStartMarks)
{
    const std::string example = std::string(ZARVO_SOURCE_DIR) + "/examples/floor/";
    const driver::ChildRun run =
        driver::RunChild({ZARVO_DRIVER_PROGRAM, "--model", example + "model.json", "--script", example + "session.json",
                          "--out-model", folder + "/model.json", "--svg", folder + "/plan.svg"},
                         folder + "/stdout.txt", folder + "/stderr.txt", 300);
    ASSERT_TRUE(run.exited);
    const std::string svg = driver::ReadTextFile(folder + "/plan.svg");
    const std::map<std::string, zarvotest::LegendEntry> legend = zarvotest::LegendOf(svg);
    ASSERT_EQ(legend.count("起铺点"), 1u) << svg;
    EXPECT_EQ(legend.at("起铺点").count, 2u);
    EXPECT_EQ(SeenBySymbol(svg).at("marker"), 2u);
}

}  // namespace
