// Drop levels and light troughs clicked after the source: their boards,
// sections, outer boards, drop hangers, LED strips and layout lines.
#include "CeilingFixture.hpp"

#include <cmath>

namespace ceilingtest {
namespace {

using namespace CeilPart;

class CeilingLevels : public CeilingRun {
protected:
    double Level(const API_Guid& guid) { return Object(guid).level; }
    // Elevation of level k at the defaults with H = 0: z0 + (k + 1) D.
    static double LevelZ(int k) { return -0.7 - 0.2 + 0.019 + 0.002 + (k + 1) * 0.2; }
};

TEST_F(CeilingLevels, OneDropLevel)
{
    GenerateOn(ModelWith(Slab("slab", 0, 0, 8, 6) + "," + Slab("inner", 2, 2, 6, 4)), {"inner"});

    // Two levels: the outer board of kind 1 with the cut of the inner contour,
    // the inner one of kind 2, D higher.
    const std::vector<API_Guid> boards = Objects(Board);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(Real(boards[0], "type_Board"), 1.0);
    EXPECT_EQ(Real(boards[1], "type_Board"), 2.0);
    EXPECT_NEAR(Level(boards[0]), LevelZ(0), 1e-9);
    EXPECT_NEAR(Level(boards[1]), LevelZ(1), 1e-9);
    EXPECT_EQ(Param(boards[0], "polycutnum").reals, (std::vector<double>{5.0, 0.0}));
    EXPECT_EQ(Real(boards[0], "holeInNum"), 5.0);
    EXPECT_EQ(Real(boards[1], "holeOutNum"), 5.0);
    EXPECT_NEAR(Real(boards[1], "cut_th"), 0.0095, 1e-12);

    EXPECT_EQ(Count(Section1), 1u);
    EXPECT_EQ(Count(Section2), 1u);
    EXPECT_EQ(Count(DropEdgeOuterBoard), 1u);
    EXPECT_EQ(Count(DropWoodBoard), 1u);
    // The ring 0.225 outside the inner contour has sides of 4.45 and 2.45 m:
    // 6 and 4 hangers each, with a rod each, hanger linked to rod.
    const std::vector<API_Guid> dropHangers = Objects(DropEdgeHanger);
    EXPECT_EQ(dropHangers.size(), 2u * 6u + 2u * 4u);
    for (const API_Guid& hanger : dropHangers) {
        const std::vector<API_Guid> rod = LinkedFrom(hanger);
        ASSERT_EQ(rod.size(), 1u);
        EXPECT_EQ(session->PartName(rod[0]), Rod);
        EXPECT_NEAR(Level(hanger), LevelZ(0) + 0.2 + 0.08, 1e-9);
    }
    // LED strips along the 2D outline 0.1 outside: 5 on each 4.2 m side, 3 on
    // each 2.2 m side; one layout line.
    EXPECT_EQ(Count(LedStrip), 2u * 5u + 2u * 3u);
    EXPECT_EQ(session->ElementsOfType(API_PolyLineID).size(), 1u);

    // Keels on both levels, the inner ones D higher.
    std::size_t lower = 0, upper = 0;
    for (const API_Guid& keel : Objects(MinorKeel))
        (std::fabs(Level(keel) - LevelZ(0)) < 1e-9 ? lower : upper) += 1;
    EXPECT_GT(lower, 0u);
    EXPECT_GT(upper, 0u);
    EXPECT_EQ(lower + upper, Count(MinorKeel));
    EXPECT_EQ(Count(SideKeel), 1u);
    EXPECT_EQ(Count(TrimKeel), 1u);
    EXPECT_TRUE(session->Alerts().empty());
}

TEST_F(CeilingLevels, TwoNestedDropLevelsStepUpByTheDropHeight)
{
    GenerateOn(ModelWith(Slab("slab", 0, 0, 10, 8) + "," + Slab("middle", 2, 2, 8, 6) + "," + Slab("inner", 4, 3.5, 6, 4.5)),
               {"middle", "inner"});

    const std::vector<API_Guid> boards = Objects(Board);
    ASSERT_EQ(boards.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Real(boards[k], "type_Board"), (std::vector<double>{1, 3, 2})[k]);
        EXPECT_NEAR(Level(boards[k]), LevelZ(k), 1e-9);
    }
    // Two drop edges: sections, outer boards and drop boards for each.
    EXPECT_EQ(Count(Section1), 2u);
    EXPECT_EQ(Count(Section2), 2u);
    EXPECT_EQ(Count(DropEdgeOuterBoard), 2u);
    EXPECT_EQ(Count(DropWoodBoard), 2u);
    EXPECT_EQ(session->ElementsOfType(API_PolyLineID).size(), 2u);
    // Side and trim keels only on the outermost level.
    EXPECT_EQ(Count(SideKeel), 1u);
    EXPECT_EQ(Count(TrimKeel), 1u);
}

TEST_F(CeilingLevels, LightTroughGetsItsBoardsPartsAndLedStrip)
{
    // A trough along the bottom edge from x = 2 to 6, 0.3 deep.
    GenerateOn(SlabWithTrough(), {"trough"});

    // The board over the trough (kind 2, D higher) before the level's board
    // with the trough line.
    const std::vector<API_Guid> boards = Objects(Board);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(Real(boards[0], "type_Board"), 2.0);
    EXPECT_EQ(Real(boards[0], "LightOuter"), 1.0);
    EXPECT_NEAR(Level(boards[0]), LevelZ(0) + 0.2, 1e-9);
    EXPECT_EQ(Real(boards[1], "type_Board"), 1.0);
    EXPECT_EQ(Real(boards[1], "line_num"), 1.0);
    EXPECT_EQ(Param(boards[1], "line_cut").reals.size(), 8u);
    EXPECT_NEAR(Real(boards[1], "line_th"), 0.015, 1e-12);
    EXPECT_NEAR(Level(boards[1]), LevelZ(0), 1e-9);

    EXPECT_EQ(Count(Section1), 1u);
    EXPECT_EQ(Count(Section2), 1u);
    EXPECT_EQ(Count(DropEdgeOuterBoard), 1u);
    EXPECT_EQ(Count(DropWoodBoard), 1u);
    EXPECT_EQ(Count(TroughBoard), 2u);
    // Hangers on three sides of the trough grown by 0.025: 2 + 6 + 2.
    EXPECT_EQ(Count(DropEdgeHanger), 10u);
    // One 4 m LED edge: 5 strips, one layout line beside the clicked trough line.
    EXPECT_EQ(Count(LedStrip), 5u);
    EXPECT_EQ(session->ElementsOfType(API_PolyLineID).size(), 2u);
    // The trough's section piece runs 4 m along the trough.
    EXPECT_NEAR(Real(Objects(Section1).at(0), "length"), 4.0, 1e-9);
    // The outline keels are split at the trough.
    EXPECT_EQ(Count(SideKeel), 1u);
    EXPECT_EQ(Count(TrimKeel), 1u);
    EXPECT_GT(Real(Objects(TrimKeel).at(0), "posnum"), 5.0);
    // Keels inside the trough, one drop height up.
    std::size_t inTrough = 0;
    for (const API_Guid& keel : Objects(MainKeel))
        if (Level(keel) > LevelZ(0) + 0.2)
            ++inTrough;
    EXPECT_GT(inTrough, 0u);
    EXPECT_TRUE(session->Alerts().empty());
}

}  // namespace
}  // namespace ceilingtest
