// The bundled example as the user runs it: the palette opened, the slab's
// bottom read into it, the drop level and the trough clicked, the generate
// button pressed.
#include "CeilingFixture.hpp"

#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace ceilingtest
