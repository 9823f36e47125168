// A segment cut to a region of rings: the pieces inside an outline with a
// hole, through vertices, along edges, and from outside to outside.
#include <gtest/gtest.h>

#include <cmath>

#include "GeometryTestSupport.hpp"

namespace {

using Rings = std::vector<std::vector<API_Coord>>;

// A 10 x 10 square with a 2 x 2 hole at its middle, and a bowed (concave)
// L-shape: the shapes a paving's outline takes.
const Rings SquareWithHole = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}};
const Rings LShape = {{{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}}};

TEST(RingClipping, PiecesInsideTheRings)
{
    const struct {
        const char* boundary;
        const Rings& rings;
        API_Coord a, b;
        std::vector<std::pair<double, double>> pieces;  // along x, or along y for a vertical segment
    } cases[] = {
        {"from outside to outside, across the hole", SquareWithHole, {-5, 5}, {15, 5}, {{0, 4}, {6, 10}}},
        {"missing the hole", SquareWithHole, {-5, 2}, {15, 2}, {{0, 10}}},
        {"starting and ending inside", SquareWithHole, {1, 5}, {9, 5}, {{1, 4}, {6, 9}}},
        {"wholly inside the hole", SquareWithHole, {4.5, 5}, {5.5, 5}, {}},
        {"wholly outside", SquareWithHole, {11, 5}, {20, 5}, {}},
        {"through the outline's corners", SquareWithHole, {-1, -1}, {11, 11}, {{0, 4}, {6, 10}}},
        {"along the bow's edge: as if just below it", LShape, {-1, 3}, {8, 3}, {{0, 6}}},
        {"past the bow", LShape, {-1, 4}, {8, 4}, {{0, 3}}},
        {"vertical, in the notch's column", LShape, {4, -2}, {4, 8}, {{0, 3}}},
        {"along the outline's bottom edge: as if just below it", SquareWithHole, {-1, 0}, {11, 0}, {}},
        {"along the outline's top edge: as if just below it", SquareWithHole, {-1, 10}, {11, 10}, {{0, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boundary);
        const std::vector<SegmentEnds> pieces = SegmentInsideRings(c.a, c.b, c.rings);
        ASSERT_EQ(pieces.size(), c.pieces.size());
        const bool vertical = c.a.x == c.b.x;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_NEAR(vertical ? pieces[i].begin.y : pieces[i].begin.x, c.pieces[i].first, 1e-9);
            EXPECT_NEAR(vertical ? pieces[i].end.y : pieces[i].end.x, c.pieces[i].second, 1e-9);
        }
    }
}

TEST(RingClipping, DegenerateInputGivesNoPiece)
{
    EXPECT_TRUE(SegmentInsideRings({1, 1}, {1, 1}, SquareWithHole).empty());
    EXPECT_TRUE(SegmentInsideRings({-1, 5}, {11, 5}, {}).empty());
    EXPECT_TRUE(SegmentInsideRings({-1, 5}, {11, 5}, {{{0, 0}, {10, 0}}}).empty());
}

}  // namespace
