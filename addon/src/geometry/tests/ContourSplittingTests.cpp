// Splicing trough pieces into an outline and cutting it into runs.
#include <gtest/gtest.h>

#include "GeometryTestSupport.hpp"

namespace {

const FlatContour Outline = MakeContour({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}});

FlatContour Trough(double x, double y) { return MakeContour({{x, y, 0}, {x - 0.5, y, 0}, {x - 0.5, y + 1, 0}, {x, y + 1, 0}}); }

TEST(InsertPiecesIntoContour, SplicesAfterTheEdgeWhereEachPieceStarts)
{
    FlatContourList list{Outline};
    GS::Array<int> positions{5};
    InsertPiecesIntoContour(list, {Trough(4, 1)}, positions);
    ASSERT_EQ(positions.GetSize(), 2u);
    EXPECT_EQ(positions[1], 11);
    ASSERT_EQ(FlatVertexCount(list[0]), 9u);
    EXPECT_EQ(FlatVertexAt(list[0], 2).x, 4.0);
    EXPECT_EQ(FlatVertexAt(list[0], 2).y, 1.0);
    EXPECT_EQ(FlatVertexAt(list[0], 6).y, 4.0);  // old vertex 2 follows the piece

    GS::Array<FlatContourList> runs;
    SplitContourAtIndices(list, {0, 11}, runs);
    ASSERT_EQ(runs.GetSize(), 1u);
    const FlatContour& run = runs[0][0];
    // From the trough's fourth point round the outline to its first point.
    ASSERT_EQ(FlatVertexCount(run), 6u);
    const double expected[6][2] = {{4, 2}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 1}};
    for (USize v = 0; v < 6; ++v) {
        EXPECT_EQ(FlatVertexAt(run, v).x, expected[v][0]) << v;
        EXPECT_EQ(FlatVertexAt(run, v).y, expected[v][1]) << v;
    }
}

TEST(InsertPiecesIntoContour, VertexStartsAndSeveralPiecesOnOneEdge)
{
    // A piece starting on vertex 1 goes in on edge 0, which ends there.
    FlatContourList list{Outline};
    GS::Array<int> positions;
    InsertPiecesIntoContour(list, {Trough(4, 0)}, positions);
    ASSERT_EQ(positions.GetSize(), 1u);
    EXPECT_EQ(positions[0], 7);

    // Two pieces on edge 1: the first goes in there, the second is tested on
    // the following edges, the first piece's own edges among them.
    list = {Outline};
    positions.Clear();
    InsertPiecesIntoContour(list, {Trough(4, 1), Trough(3.5, 1.5)}, positions);
    ASSERT_EQ(positions.GetSize(), 2u);
    EXPECT_EQ(positions[0], 11);
    EXPECT_EQ(positions[1], 19);

    // Pieces that start on no edge, or have no vertex, record nothing.
    list = {Outline};
    positions.Clear();
    InsertPiecesIntoContour(list, {Trough(2, 2), FlatContour()}, positions);
    EXPECT_TRUE(positions.IsEmpty());
    EXPECT_EQ(list[0], Outline);

    FlatContourList single{MakeContour({{4, 1, 0}})};
    InsertPiecesIntoContour(single, {Trough(4, 1)}, positions);
    EXPECT_EQ(FlatVertexCount(single[0]), 1u);
    FlatContourList none;
    InsertPiecesIntoContour(none, {Trough(4, 1)}, positions);
    EXPECT_TRUE(positions.IsEmpty());
}

TEST(SplitContourAtIndices, CutsAndTheirLimits)
{
    GS::Array<FlatContourList> runs;
    // Cuts that go back give an empty run, still appended.
    SplitContourAtIndices({Outline}, {0, 7, 3}, runs);
    ASSERT_EQ(runs.GetSize(), 2u);
    EXPECT_TRUE(runs[1][0].IsEmpty());

    // Fewer than two cuts: no run and nothing to join the tail to.
    runs.Clear();
    SplitContourAtIndices({Outline}, {0}, runs);
    EXPECT_TRUE(runs.IsEmpty());
    SplitContourAtIndices({Outline}, {}, runs);
    EXPECT_TRUE(runs.IsEmpty());
    SplitContourAtIndices({}, {0, 11}, runs);
    EXPECT_TRUE(runs.IsEmpty());

    // Cuts beyond the outline read nothing outside it.
    SplitContourAtIndices({Outline}, {-4, 500}, runs);
    ASSERT_EQ(runs.GetSize(), 1u);
    EXPECT_EQ(runs[0][0], Outline);
}

TEST(ReverseSegmentContour, SwapsTheEndsWithTheirValues)
{
    FlatContourList piece{MakeContour({{0, 0, 30}, {1, 0, 0}})};
    ReverseSegmentContour(piece);
    EXPECT_EQ(piece[0], MakeContour({{1, 0, 0}, {0, 0, 30}}));

    FlatContourList single{MakeContour({{0, 0, 30}})};
    ReverseSegmentContour(single);
    EXPECT_EQ(single[0], MakeContour({{0, 0, 30}}));
    FlatContourList none;
    ReverseSegmentContour(none);
    EXPECT_TRUE(none.IsEmpty());
}

}  // namespace
