// The floor example's plan as its user sees it: both start marks its legend
// counts are in sight, whole: the living room's name and the keels' label,
// which stand on the marks' points, keep clear of them with their halos.
// (Every example's legend against what is in sight is checked where the
// bundled examples run, BundledExamplesTests.cpp.)
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ChildProcess.hpp"
#include "PlanLegend.hpp"
#include "PlanSight.hpp"
#include "Sandbox.hpp"

namespace {

class ExamplePictures : public testing::Test {
protected:
    ~ExamplePictures() override { driver::RemoveFolder(folder); }
    std::string folder = driver::MakeTemporaryFolder("zarvo-example-pictures-");
};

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
    EXPECT_EQ(zarvotest::SeenBySymbol(svg).at("marker"), 2u);
}

}  // namespace
