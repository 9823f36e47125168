/*
 * Splices pieces into an outline and cuts the result back into runs, working throughout by value
 * positions in the flat array of doubles. For each piece it splices in, InsertPiecesIntoContour
 * records the position of that piece's first arc value. SplitContourAtIndices then takes those
 * positions, after a start, as its cut points.
 */
#include "geometry/ContourSplitting.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double OnEdgeTolerance = 0.00001;
// From the last value of a piece's first vertex to the first value of its
// fourth vertex.
constexpr int NextRunStartOffset = 9;

bool StartsOnEdge(const FlatContour& piece, const FlatContour& outline, USize i)
{
    const double px = piece[0], py = piece[1];
    const double x0 = outline[4 * i], y0 = outline[4 * i + 1];
    const double x1 = outline[4 * i + 4], y1 = outline[4 * i + 5];
    // The cross product of the edge and the way to the piece's start is not divided by the edge's
    // length, so the tolerance bounds that product rather than the distance from the line.
    if (std::fabs((px - x0) * (y1 - y0) - (py - y0) * (x1 - x0)) > OnEdgeTolerance)
        return false;
    return std::min(x0, x1) <= px && px <= std::max(x0, x1) && std::min(y0, y1) <= py && py <= std::max(y0, y1);
}

bool IsSpliceable(const FlatContour& piece) { return piece.GetSize() >= FlatVertexSize && piece.GetSize() % FlatVertexSize == 0; }

// The values first .. last of the contour, clamped to its range.
FlatContour ValuesBetween(const FlatContour& contour, int first, int last)
{
    FlatContour values;
    const int from = std::max(first, 0);
    const int to = std::min(last, int(contour.GetSize()) - 1);
    for (int i = from; i <= to; ++i)
        values.Push(contour[USize(i)]);
    return values;
}

}  // namespace

void ReverseSegmentContour(FlatContourList& list)
{
    if (list.IsEmpty() || FlatVertexCount(list[0]) < 2)
        return;
    FlatContour& contour = list[0];
    for (USize i = 0; i < FlatVertexSize; ++i)
        std::swap(contour[i], contour[i + FlatVertexSize]);
}

void InsertPiecesIntoContour(FlatContourList& list, FlatContourList pieces, GS::Array<int>& positions)
{
    if (list.IsEmpty())
        return;
    FlatContour& outline = list[0];
    if (outline.GetSize() % FlatVertexSize != 0 || FlatVertexCount(outline) <= 1)
        return;

    FlatContourList waiting;
    for (const FlatContour& piece : pieces) {
        if (IsSpliceable(piece))
            waiting.Push(piece);
    }
    // The vertex count is read anew on each turn, so a spliced piece's own edges are walked too.
    // Insertions only ever go after edge i, so positions recorded earlier stay valid. Example: a
    // piece starting on edge 2 goes in at value 12 and records 15.
    for (USize i = 0; i + 1 < FlatVertexCount(outline) && !waiting.IsEmpty(); ++i) {
        for (USize w = 0; w < waiting.GetSize(); ++w) {
            if (!StartsOnEdge(waiting[w], outline, i))
                continue;
            const FlatContour& piece = waiting[w];
            outline.Std().insert(outline.Std().begin() + std::ptrdiff_t(4 * i + 4), piece.begin(), piece.end());
            positions.Push(int(4 * i + 7));
            waiting.Delete(w);
            break;
        }
    }
}

void SplitContourAtIndices(FlatContourList list, GS::Array<int> cuts, GS::Array<FlatContourList>& runs)
{
    if (list.IsEmpty() || cuts.GetSize() < 2)
        return;
    const FlatContour& outline = list[0];
    const int n = int(outline.GetSize());

    for (USize k = 1; k < cuts.GetSize(); ++k) {
        FlatContour run;
        // A pair of cuts out of order still gives a run, an empty one. When a run ends at a
        // piece's first vertex, the next run starts at that piece's fourth vertex, so the values
        // of its second and third vertices fall in no run.
        if (cuts[k - 1] <= cuts[k]) {
            run = ValuesBetween(outline, cuts[k - 1], cuts[k]);
            cuts[k] += NextRunStartOffset;
        }
        FlatContourList single;
        single.Push(run);
        runs.Push(single);
    }
    const int tailStart = cuts.GetLast();
    if (tailStart > n - 5 || runs.IsEmpty() || runs[0].IsEmpty())
        return;
    const FlatContour tail = ValuesBetween(outline, tailStart, n - 5);
    FlatContour& firstRun = runs[0][0];
    firstRun.Std().insert(firstRun.Std().begin(), tail.begin(), tail.end());
}
