// Every bundled example under examples/ run as a user runs it with
// scripts/example.sh: its model file (or drawing) and session script through the
// zarvo-driver program. Each must run to its end with only the alerts it shows
// on purpose, and write the model, the log, the plan picture, the UI file and
// the picture of every view its script asks for. A folder added to examples/
// is run too. In each picture, every family its legend counts is in sight:
// as many elements show a shape of its symbol, not covered by what is painted
// over it (a mark not even in part, a text's halo included), as the legend
// counts (PlanSight.hpp).
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "ChildProcess.hpp"
#include "PlanSight.hpp"
#include "Sandbox.hpp"

namespace fs = std::filesystem;

namespace {

// The alerts an example shows on purpose, in order; any other example shows none.
const std::map<std::string, std::vector<std::string>>& AlertsOnPurpose()
{
    static const std::map<std::string, std::vector<std::string>> alerts = {
        {"annotation", {"选择标签位置！"}},  // the label picking asks where the labels go
        {"basic", {"3d-2D"}},                // the 3D-2D tool reports its run
        {"mineral_ceiling",
         {"执行此操作后将炸开矿棉板GDL，此操作不可逆请\n确定是否真的炸开此矿棉板？"}},  // the explode's question
    };
    return alerts;
}

std::vector<std::string> ExampleNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(ZARVO_SOURCE_DIR) / "examples"))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Json::Value ParsedJson(const std::string& path)
{
    Json::Value value;
    std::string errors;
    std::istringstream text(driver::ReadTextFile(path));
    if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &value, &errors))
        ADD_FAILURE() << path << ": " << errors;
    return value;
}

// The file name the driver gives a view's picture beside plan.svg.
std::string ViewPictureName(const std::string& label)
{
    std::string name;
    for (char c : label)
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    return "plan." + name + ".svg";
}

// The outputs a script promises beyond the model, log, plan picture and UI file.
std::vector<std::string> PromisedViewPictures(const Json::Value& script)
{
    std::vector<std::string> names;
    for (const Json::Value& action : script)
        if (action["action"].asString() == "picture")
            names.push_back(ViewPictureName(action["view"].asString()));
    return names;
}

class BundledExamples : public testing::Test {
protected:
    ~BundledExamples() override { driver::RemoveFolder(folder); }
    std::string folder = driver::MakeTemporaryFolder("zarvo-examples-");
};

TEST_F(BundledExamples, EachRunsThroughTheDriverWithItsOwnAlertsAndWritesItsOutputs)
{
    const std::vector<std::string> names = ExampleNames();
    for (const char* bundled :
         {"basic", "ceiling", "mineral_ceiling", "floor", "walls", "ceiling_edit", "annotation", "rebuild", "tools"})
        EXPECT_NE(std::find(names.begin(), names.end(), bundled), names.end()) << bundled;

    for (const std::string& name : names) {
        SCOPED_TRACE("examples/" + name);
        const std::string example = std::string(ZARVO_SOURCE_DIR) + "/examples/" + name + "/";
        const std::string out = folder + "/" + name + "/";
        fs::create_directories(out);
        // As scripts/example.sh runs it: from its drawing when it has one, else from its model file.
        const bool drawing = fs::exists(example + "plan.dxf");
        const driver::ChildRun run = driver::RunChild(
            {ZARVO_DRIVER_PROGRAM, drawing ? "--dxf" : "--model", example + (drawing ? "plan.dxf" : "model.json"), "--script",
             example + "session.json", "--out-model", out + "model.json", "--log", out + "log.json", "--svg", out + "plan.svg",
             "--ui", out + "ui.json"},
            out + "stdout.txt", out + "stderr.txt", 300);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(driver::ReadTextFile(out + "stderr.txt"), "") << "errors and faults";

        const Json::Value log = ParsedJson(out + "log.json");
        std::vector<std::string> alerts;
        for (const Json::Value& alert : log["alerts"])
            alerts.push_back(alert.asString());
        const auto onPurpose = AlertsOnPurpose().find(name);
        EXPECT_EQ(alerts, onPurpose == AlertsOnPurpose().end() ? std::vector<std::string>{} : onPurpose->second);

        EXPECT_TRUE(ParsedJson(out + "model.json").isMember("elements"));
        EXPECT_TRUE(ParsedJson(out + "ui.json").isMember("panels"));
        std::vector<std::string> pictures{"plan.svg"};
        for (const std::string& view : PromisedViewPictures(ParsedJson(example + "session.json")))
            pictures.push_back(view);
        for (const std::string& picture : pictures) {
            ASSERT_TRUE(fs::exists(out + picture)) << picture;
            const std::string svg = driver::ReadTextFile(out + picture);
            EXPECT_THAT(svg, testing::HasSubstr("</svg>")) << picture;
            EXPECT_EQ(zarvotest::SeenBySymbol(svg), zarvotest::LegendCountsBySymbol(svg)) << picture;
        }
    }
}

}  // namespace
