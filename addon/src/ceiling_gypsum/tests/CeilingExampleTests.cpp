// The bundled example as the user runs it: the palette opened, the slab's
// bottom read into it, the drop level and the trough clicked, the generate
// button pressed.
#include "CeilingFixture.hpp"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "PlanLegend.hpp"

namespace ceilingtest {
namespace {

using namespace CeilPart;

std::string ExampleFile(const char* name)
{
    std::ifstream in(std::string(ZARVO_SOURCE_DIR) + "/examples/ceiling/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(CeilingRun, TheBundledExampleGeneratesItsCeilingThroughThePalette)
{
    Start(ExampleFile("model.json"), false);
    session->Run(ExampleFile("session.json"));

    EXPECT_TRUE(session->Alerts().empty());
    EXPECT_EQ(session->UndoSteps(), std::vector<std::string>{"Create"});
    // Level 0 with the trough notch, the board over the trough, the raised field.
    const std::vector<API_Guid> boards = Objects(Board);
    ASSERT_EQ(boards.size(), 3u);
    // The ceiling top A is the slab's bottom, 2.88 m: level 0 lies B = 0.7 below
    // it, raised by the two board layers and 2 mm.
    EXPECT_NEAR(Object(boards[1]).level, 2.88 - 0.7 + 0.019 + 0.002, 1e-9);
    EXPECT_EQ(Count(TroughBoard), 2u);
    EXPECT_EQ(Count(Section1), 2u);
    EXPECT_EQ(Count(Section2), 2u);
    EXPECT_EQ(Count(DropEdgeOuterBoard), 2u);
    EXPECT_EQ(Count(DropWoodBoard), 2u);
    EXPECT_EQ(Count(SideKeel), 1u);
    EXPECT_EQ(Count(TrimKeel), 1u);
    EXPECT_GT(Count(MinorKeel), 0u);
    EXPECT_GT(Count(CrossKeel), 0u);
    EXPECT_GT(Count(MainKeel), 0u);
    EXPECT_EQ(Count(Rod), Count(Hanger) + Count(DropEdgeHanger));
    // Every element the run made is in one group.
    const API_Guid group = session->Element(boards[0]).element.header.groupGuid;
    ASSERT_FALSE(IsNullGuid(group));
    EXPECT_EQ(session->Model().groups.at(group).size(), session->Model().ElementsInOrder().size() - 3u);
}

// The bundled example with its slab's east edge an arc: the generate button
// refuses an outline whose arc reaches past what can be computed, or that
// would give too many objects, before the first click of a level and before
// anything is placed.
TEST_F(CeilingRun, TheBundledExampleRefusesAnOutlineWhoseArcReachesTooFar)
{
    const std::string outline = "[[0, 0], [12, 0], [12, 8], [0, 8]]";
    const std::string model = ExampleFile("model.json");
    ASSERT_NE(model.find(outline), std::string::npos);
    const char* outOfRange = "轮廓或参数超出可计算的范围，未生成任何对象";
    const char* tooMany = "将生成超过1000000个对象，请加大间距或缩小范围，未生成任何对象";
    struct Case {
        const char* what;
        const char* arcCorner;  // the east edge's first corner with its arc angle
        const char* alert;
    };
    const Case cases[] = {
        {"nearly a full turn: a circle of 6.8e6 km", "[12, 0, 6.283185306]", outOfRange},
        {"the same turned the other way", "[12, 0, -6.283185306]", outOfRange},
        {"a circle of 8 km radius", "[12, 0, 6.282185307]", tooMany},
        {"two turns but a hair: a circle of 4e6 km run round twice", "[12, 0, 12.566370613]", tooMany},
    };
    for (const Case& c : cases) {
        std::string arcModel = model;
        arcModel.replace(arcModel.find(outline), outline.size(), std::string("[[0, 0], ") + c.arcCorner + ", [12, 8], [0, 8]]");
        Start(arcModel, false);
        const std::size_t before = ElementCount();
        session->Run(ExampleFile("session.json"));
        EXPECT_EQ(session->Alerts(), std::vector<std::string>{c.alert}) << c.what;
        EXPECT_EQ(ElementCount(), before) << c.what;
        EXPECT_TRUE(session->Model().groups.empty()) << c.what;
    }
}

// The picture's legend names every part the run made in the ceiling's own
// words, counts what the model holds, and gives each family a symbol of its
// own: a board apart from the zone it was made from, minor keels apart from
// the main keels, cross keels drawn over them.
TEST_F(CeilingRun, ThePictureNamesEachFamilyOfTheCeilingWithItsCount)
{
    Start(ExampleFile("model.json"), false);
    session->Run(ExampleFile("session.json"));
    const std::string svg = session->Svg();
    const std::map<std::string, zarvotest::LegendEntry> legend = zarvotest::LegendOf(svg);

    const std::vector<std::pair<const char*, const char*>> families = {
        {"石膏板", Board},
        {"跌级木板", DropWoodBoard},
        {"主龙骨", MainKeel},
        {"次龙骨", MinorKeel},
        {"横撑龙骨", CrossKeel},
        {"边龙骨", SideKeel},
        {"收边龙骨", TrimKeel},
        {"截面外侧木板", DropEdgeOuterBoard},
        {"截面1", Section1},
        {"截面2", Section2},
        {"灯槽木板", TroughBoard},
        {"吊件", Hanger},
        {"跌级吊件", DropEdgeHanger},
        {"吊杆", Rod},
    };
    std::set<std::string> symbols;
    for (const auto& [family, part] : families) {
        if (Count(part) == 0)
            continue;
        ASSERT_TRUE(legend.count(family)) << family;
        EXPECT_EQ(legend.at(family).count, Count(part)) << family;
        symbols.insert(legend.at(family).symbol);
    }
    EXPECT_GE(symbols.size(), 10u);
    for (const auto& [name, entry] : legend)
        if (std::string(name).rfind("Ceil", 0) == 0 || name.find("_") != std::string::npos)
            ADD_FAILURE() << "a part's name in the legend: " << name;
    std::set<std::string> all;
    for (const auto& [name, entry] : legend)
        all.insert(entry.symbol);
    EXPECT_EQ(all.size(), legend.size()) << "two families share a symbol";
    EXPECT_NE(legend.at("石膏板").symbol, "zone");
    EXPECT_NE(zarvotest::StrokeOf(svg, legend.at("次龙骨").symbol), zarvotest::StrokeOf(svg, legend.at("主龙骨").symbol));
    // Cross keels lie in a layer over the main keels: the last main keel is drawn before the first cross keel.
    const std::string drawing = svg.substr(0, svg.find("<g id=\"legend\""));
    EXPECT_LT(drawing.rfind("class=\"" + legend.at("主龙骨").symbol + "\""),
              drawing.find("class=\"" + legend.at("横撑龙骨").symbol + "\""));
}

}  // namespace
}  // namespace ceilingtest
