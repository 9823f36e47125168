// The values the creators write, read back from the objects of whole runs:
// the board edge values by kind and trough type, the drop boards, sections,
// outer boards, trough boards, LED strips and drop-edge hangers.
#include "CeilingFixture.hpp"

#include <cmath>
#include <cstdint>

#include "ceiling_gypsum/KeelMembers.hpp"
#include "geometry/Pi.hpp"

namespace ceilingtest {
namespace {

using namespace CeilPart;

constexpr double T = 0.0095;
constexpr double D = 0.2;

class CreatorValues : public CeilingRun {
protected:
    void TwoNestedLevels(const char* troughType)
    {
        Bone settings = Bone::PaletteDefaults();
        settings.troughType = troughType;
        GenerateOn(ModelWith(Slab("slab", 0, 0, 10, 8) + "," + Slab("middle", 2, 2, 8, 6) + "," + Slab("inner", 4, 3.5, 6, 4.5)),
                   {"middle", "inner"}, settings);
    }

    std::vector<double> Edge(const API_Guid& board)
    {
        return {Real(board, "cut_th"), Real(board, "type_JieM1"), Real(board, "holeInNum"), Real(board, "holeOutNum"),
                Real(board, "cutinside")};
    }
};

TEST_F(CreatorValues, BoardEdgeValuesFollowTheKindAndTroughType)
{
    struct Case {
        const char* troughType;
        std::vector<double> first, middle, last;  // cut_th, type_JieM1, holeInNum, holeOutNum, cutinside
    };
    const double E = D - 0.02 - T - 0.015;  // 0.1555
    const Case cases[] = {
        {"类型1", {0, 2, 5, 0, 0.015}, {T, 2, 5, 5, 0.015}, {T, 1, 0, 5, 0}},
        {"类型2", {0, 1, 5, 0, 0}, {E, 1, 5, 5, 0}, {E, 1, 0, 5, 0}},
        // Another type text writes none of the five: the part's defaults stay.
        {"类型3", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TwoNestedLevels(c.troughType);
        const std::vector<API_Guid> boards = Objects(Board);
        ASSERT_EQ(boards.size(), 3u);
        ExpectAllNear(Edge(boards[0]), c.first, c.troughType);
        ExpectAllNear(Edge(boards[1]), c.middle, c.troughType);
        ExpectAllNear(Edge(boards[2]), c.last, c.troughType);
        // The middle board passes the next inner cut and its own ring.
        EXPECT_EQ(Param(boards[1], "polyInside").reals.size(), 20u);
        EXPECT_EQ(Param(boards[1], "polyOutside").reals.size(), 20u);
    }
}

TEST_F(CreatorValues, BoardArraysAndAreas)
{
    GenerateOn(ModelWith(Slab("slab", 0, 0, 6, 4, "[[1,1],[2,1],[2,2],[1,2]], [[4,1],[5,1],[5,2],[4,2]]")));
    const API_Guid board = Objects(Board).at(0);
    EXPECT_EQ(Param(board, "polymat").reals, std::vector<double>{31.0});
    EXPECT_NEAR(Param(board, "polywidth").reals.at(0), T, 1e-12);
    EXPECT_EQ(Param(board, "polynum").reals, std::vector<double>{5.0});
    EXPECT_EQ(Param(board, "polypos").dim1, 1);
    EXPECT_EQ(Param(board, "polypos").dim2, 20);
    EXPECT_EQ(Param(board, "polycutnum").reals, (std::vector<double>{5.0, 5.0, 0.0}));
    EXPECT_EQ(Param(board, "polycutpos").dim2, 40);
    EXPECT_EQ(Param(board, "polyLineNum").reals, (std::vector<double>{0.0, 0.0}));
    EXPECT_NEAR(Real(board, "Ceil_HoleArea"), 4.0, 1e-9);
    EXPECT_EQ(Real(board, "PlasterboardNum"), 2.0);
    EXPECT_NEAR(Real(board, "pylyLineAngle"), Pi / 2, 1e-15);
    EXPECT_EQ(Real(board, "nizi"), 56.0);
}

TEST_F(CreatorValues, DropEdgePartsOfOneLevel)
{
    GenerateOn(ModelWith(Slab("slab", 0, 0, 8, 6) + "," + Slab("inner", 2, 2, 6, 4)), {"inner"});
    const double bM = 0.019;
    const double z0 = -0.7 - D + 2 * T + 0.002 + D;

    const API_Guid section1 = Objects(Section1).at(0);
    EXPECT_NEAR(Real(section1, "_b"), 0.061, 1e-12);
    EXPECT_NEAR(Real(section1, "board_th"), T, 1e-12);
    EXPECT_NEAR(Real(section1, "wooden_th"), 0.015, 1e-12);
    EXPECT_EQ(Real(section1, "type_pic"), 2.0);
    EXPECT_EQ(Real(section1, "posnum"), 5.0);
    EXPECT_NEAR(Real(section1, "length"), 12.0, 1e-9);
    const API_Guid section2 = Objects(Section2).at(0);
    EXPECT_NEAR(Real(section2, "height"), D - 0.015 - (T + bM + 0.001), 1e-12);
    EXPECT_NEAR(Object(section2).level, z0 + bM + 0.016, 1e-9);

    // The outer board along the ring 0.2 outside: three of its sides do not
    // apply, it is the whole ring of 13.6 m.
    const API_Guid outer = Objects(DropEdgeOuterBoard).at(0);
    const double h = D - (bM + 0.001) - T + 0.1;
    EXPECT_NEAR(Real(outer, "height"), h, 1e-12);
    EXPECT_NEAR(Real(outer, "area"), h * 13.6, 1e-9);

    // The drop board: one board layer of wood, 15 mm up.
    const API_Guid wood = Objects(DropWoodBoard).at(0);
    EXPECT_EQ(Param(wood, "polymat").reals, std::vector<double>{49.0});
    EXPECT_EQ(Real(wood, "PlasterboardNum"), 1.0);
    EXPECT_NEAR(Object(wood).level, z0 + bM + 0.001 + 0.015, 1e-9);
    // A band of several contours: the length of its outer ring, over 1000.
    EXPECT_NEAR(Real(wood, "lightlength"), 13.6 / 1000.0, 1e-9);

    // Drop-edge hangers face away from the edge and keep "anglez" 0.
    for (const API_Guid& hanger : Objects(DropEdgeHanger))
        EXPECT_EQ(Real(hanger, "anglez"), 0.0);
    EXPECT_NEAR(Real(Objects(LedStrip).at(0), "length"), 0.5, 1e-12);
}

TEST_F(CreatorValues, TroughBoardsOnBothEndsOfATrough)
{
    GenerateOn(SlabWithTrough(), {"trough"});
    const std::vector<API_Guid> boards = Objects(TroughBoard);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(Real(boards[0], "con"), -1.0);
    EXPECT_EQ(Real(boards[1], "con"), 1.0);
    for (const API_Guid& board : boards) {
        EXPECT_NEAR(Real(board, "height"), D + T, 1e-12);
        EXPECT_NEAR(Real(board, "cut_h"), 2 * T + 0.019 + 0.015, 1e-12);
        // The end edge of the trough deepened by 0.2: 0.3 + 0.2.
        EXPECT_NEAR(Real(board, "len"), 0.5, 1e-9);
        EXPECT_EQ(Object(board).angle, 0.0);
    }
    // The board over the trough: kind 2 with the trough creator's E for 类型2 only.
    EXPECT_NEAR(Real(Objects(Board).at(0), "cut_th"), T, 1e-12);
}

TEST(NudgeAwayFromPoints, MovesOnceAlongXAwayFromTheFirstCloseClip)
{
    API_Coord p{1.0, 1.0};
    EXPECT_FALSE(NudgeAwayFromPoints({{1.05, 1.0, 0.0}}, p));
    EXPECT_EQ(p.x, 1.0);
    EXPECT_TRUE(NudgeAwayFromPoints({{1.0, 1.0, 0.0}}, p));
    EXPECT_DOUBLE_EQ(p.x, 1.05);
    p = {1.0, 1.0};
    EXPECT_TRUE(NudgeAwayFromPoints({{1.5, 1.0, 0.0}, {1.02, 1.0, 0.0}, {0.99, 1.0, 0.0}}, p));
    EXPECT_DOUBLE_EQ(p.x, 0.95);
}

TEST(NudgeAwayFromPoints, TheIndexOfNearbyClipsGivesTheWholeListsAnswer)
{
    // Clips on a 0.04 m lattice with jitter, so that several are close to a
    // hanger and the first in the list must win; hangers on and off clips.
    GS::Array<API_Coord3D> clips;
    std::uint32_t seed = 7;
    const auto next = [&seed] { return double((seed = seed * 1664525u + 1013904223u) >> 8) / double(1u << 24); };
    for (int i = 0; i < 400; ++i)
        clips.Push(API_Coord3D{0.04 * (i % 20) + 0.01 * next(), 0.04 * (i / 20) + 0.01 * next(), 0.0});
    clips.Push(API_Coord3D{1e300, 1e300, 0.0});  // far away and not placeable in a grid
    const NearbyClips index(clips);
    for (int i = 0; i < 2000; ++i) {
        const API_Coord start{next() * 1.0 - 0.1, next() * 1.0 - 0.1};
        API_Coord scanned = start, indexed = start;
        const bool moved = NudgeAwayFromPoints(clips, scanned);
        EXPECT_EQ(index.Nudge(indexed), moved);
        EXPECT_EQ(indexed.x, scanned.x);
        EXPECT_EQ(indexed.y, scanned.y);
    }
}

}  // namespace
}  // namespace ceilingtest
