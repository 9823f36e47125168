// Whole runs of the generator through the driver: the source picked, the
// drop levels and troughs clicked, the parts, their values, links and group.
#include "CeilingFixture.hpp"

#include <cmath>

namespace ceilingtest {
namespace {

using namespace CeilPart;

TEST_F(CeilingRun, PlainSlabGetsBoardsKeelRowsClipsHangersAndRodsLinkedAndGrouped)
{
    Start(ModelWith(Slab("slab", 0, 0, 6, 4)));
    session->Select({"slab"});
    const std::size_t before = ElementCount();
    Generate();

    // Minor columns at x = 0.2 + 0.6 i and 5.8 (10); main rows at y = 0.2,
    // 1.3, 2.4, 3.5 and 3.8 (5); cross rows at y = 0.2 + 0.5 j and 3.8 (8),
    // each with 9 pieces between the minor keels and 2 end pieces.
    EXPECT_EQ(Count(Board), 1u);
    EXPECT_EQ(Count(SideKeel), 1u);
    EXPECT_EQ(Count(TrimKeel), 1u);
    EXPECT_EQ(Count(MinorKeel), 10u);
    EXPECT_EQ(Count(MainKeel), 5u);
    EXPECT_EQ(Count(CrossKeel), 8u * (9u + 2u));
    EXPECT_EQ(Count(Clip), 5u * 10u);
    // A main keel of 5.941 m: two end hangers and five between.
    EXPECT_EQ(Count(Hanger), 5u * 7u);
    EXPECT_EQ(Count(Rod), 5u * 7u);
    EXPECT_EQ(ElementCount() - before, created.GetSize());
    EXPECT_EQ(created.GetSize(), 226u);

    // One group holds every element of the run.
    const API_Guid group = session->Element(created[0]).element.header.groupGuid;
    EXPECT_FALSE(IsNullGuid(group));
    ASSERT_EQ(session->Model().groups.count(group), 1u);
    EXPECT_EQ(session->Model().groups.at(group).size(), created.GetSize());

    // Each main keel is linked to its 10 clips and its 7 hangers with their rods;
    // each hanger to its rod.
    for (const API_Guid& keel : Objects(MainKeel)) {
        const std::vector<API_Guid> targets = LinkedFrom(keel);
        ASSERT_EQ(targets.size(), 10u + 2u * 7u);
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(session->PartName(targets[i]), Clip);
        for (std::size_t i = 10; i < targets.size(); i += 2) {
            EXPECT_EQ(session->PartName(targets[i]), Hanger);
            EXPECT_EQ(session->PartName(targets[i + 1]), Rod);
            EXPECT_EQ(LinkedFrom(targets[i]), std::vector<API_Guid>{targets[i + 1]});
        }
    }
    EXPECT_TRUE(session->Alerts().empty());
    EXPECT_EQ(session->UndoSteps(), std::vector<std::string>{"Create"});
}

}  // namespace
}  // namespace ceilingtest
