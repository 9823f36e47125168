// Whole runs of the generator through the driver: the source picked, the
// drop levels and troughs clicked, the parts, their values, links and group.
#include "CeilingFixture.hpp"
#include "geometry/Pi.hpp"

#include <cmath>

namespace ceilingtest {
namespace {

using namespace CeilPart;

TEST_F(CeilingRun, PlainSlabGetsBoardsKeelRowsClipsHangersAndRodsLinkedAndGrouped)
{
    GenerateOn(ModelWith(Slab("slab", 0, 0, 6, 4)));
    const std::size_t before = 1;  // the slab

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

namespace ceilingtest {
namespace {

using namespace CeilPart;

TEST_F(CeilingRun, ColumnHoleSplitsTheRowsThatCrossIt)
{
    // The hole (3.0, 2.3)-(3.5, 2.75) cuts minor column x = 3.2, main row
    // y = 2.4 and cross row y = 2.7.
    GenerateOn(ModelWith(Slab("slab", 0, 0, 6, 4, "[[3.0,2.3],[3.5,2.3],[3.5,2.75],[3.0,2.75]]")));

    EXPECT_EQ(Count(MinorKeel), 11u);
    EXPECT_EQ(Count(MainKeel), 6u);
    // Row y = 2.7: 4 + 3 pieces between minor keels and 4 end pieces; the
    // other seven rows 9 + 2 each.
    EXPECT_EQ(Count(CrossKeel), 7u * 11u + 7u + 4u);
    // Row y = 2.4 misses column x = 3.2.
    EXPECT_EQ(Count(Clip), 4u * 10u + 9u);
    // The split row's keels of 2.9705 and 2.4705 m carry 4 and 3 hangers.
    EXPECT_EQ(Count(Hanger), 4u * 7u + 4u + 3u);
    EXPECT_EQ(Count(Rod), Count(Hanger));
    EXPECT_EQ(created.GetSize(), 227u);

    const API_Guid board = Objects(Board).at(0);
    EXPECT_EQ(Param(board, "polycutnum").reals, (std::vector<double>{5.0, 0.0}));
    EXPECT_EQ(Param(board, "polycutpos").reals.size(), 20u);
    EXPECT_NEAR(Real(board, "Ceil_HoleArea"), 2.0 * 0.5 * 0.45, 1e-9);
    EXPECT_NEAR(Real(board, "Ceil_OuterArea"), 2.0 * 5.98 * 3.98, 1e-9);
}

TEST_F(CeilingRun, KeelsCarryTheirProfilesLengthsDirectionsAndElevations)
{
    Bone settings = Bone::PaletteDefaults();
    settings.topElevation = 3000.0;
    GenerateOn(ModelWith(Slab("slab", 0, 0, 6, 4)), {}, settings);

    // Level 0 lies at H - B + 2T + 0.002.
    const double z0 = 3.0 - 0.7 + 0.019 + 0.002;
    const API_Guid board = Objects(Board).at(0);
    EXPECT_NEAR(Object(board).level, z0, 1e-9);

    const API_Guid minor = Objects(MinorKeel).at(0);
    EXPECT_EQ(session->ParamText(APIGuidToString(minor).ToUtf8(), "type"), "C50x19");
    EXPECT_NEAR(Real(minor, "_a"), 0.05, 1e-12);
    EXPECT_NEAR(Real(minor, "_b"), 0.019, 1e-12);
    EXPECT_NEAR(Real(minor, "length"), 3.988, 1e-9);
    EXPECT_NEAR(Object(minor).pos.x, 0.2, 1e-9);
    EXPECT_NEAR(Object(minor).level, z0, 1e-9);
    EXPECT_EQ(Object(minor).angle, 0.0);

    // Main keels run toward +x at zk + bM + a/2, C38x12.
    const API_Guid main = Objects(MainKeel).at(0);
    EXPECT_NEAR(Real(main, "_a"), 0.038, 1e-12);
    EXPECT_NEAR(Real(main, "length"), 6.0 - 2 * 0.0295, 1e-9);
    EXPECT_NEAR(Object(main).angle, -Pi / 2, 1e-12);
    EXPECT_NEAR(Object(main).level, z0 + 0.019 + 0.019, 1e-9);

    // Cross keels are mirrored; the first end piece is 0.169 long.
    const API_Guid cross = Objects(CrossKeel).at(0);
    EXPECT_TRUE(Object(cross).reflected);
    EXPECT_NEAR(Real(cross, "length"), 0.55, 1e-9);

    // Hangers: C38 profile, alternately mirrored between the end ones; rods
    // reach up to the top elevation A.
    const std::vector<API_Guid> hangers = Objects(Hanger);
    EXPECT_NEAR(Real(hangers[0], "_a"), 0.081, 1e-12);
    EXPECT_FALSE(Object(hangers[0]).reflected);
    EXPECT_FALSE(Object(hangers[1]).reflected);
    EXPECT_TRUE(Object(hangers[2]).reflected);
    EXPECT_FALSE(Object(hangers[3]).reflected);
    const double lq = 0.019 - 0.002 + 0.081;
    const API_Guid rod = Objects(Rod).at(0);
    EXPECT_NEAR(Object(rod).level, z0 + lq, 1e-9);
    EXPECT_NEAR(Object(rod).level + Real(rod, "_lengthup"), 3.0, 1e-9);
    EXPECT_NEAR(Real(rod, "_rad"), 0.002, 1e-12);
    EXPECT_EQ(session->ParamText(APIGuidToString(rod).ToUtf8(), "sProjectName"), "项目1");

    // Side and trim keels carry the closed outline and its length.
    const API_Guid trim = Objects(TrimKeel).at(0);
    EXPECT_EQ(Real(trim, "posnum"), 5.0);
    EXPECT_NEAR(Real(trim, "Ceil_Values"), 20.0, 1e-9);
    EXPECT_NEAR(Real(trim, "_b"), 0.021, 1e-12);
    const API_Guid side = Objects(SideKeel).at(0);
    EXPECT_NEAR(Object(side).level, z0 - (0.019 + 0.002 + 0.0006), 1e-9);
    EXPECT_NEAR(Real(side, "Ceil_Values"), 2.0 * (5.9812 + 3.9812), 1e-9);
}

}  // namespace
}  // namespace ceilingtest
