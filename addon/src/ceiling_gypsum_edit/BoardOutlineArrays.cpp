/*
 * Converts a board's flat outline arrays: stored counts with their vertices are read back,
 * outlines are filtered by vertex count, shifted to an origin, summed by area, or turned into
 * count values. Each vertex takes FlatVertexSize doubles, and SplitOutlines divides counts and
 * vertices into separate outlines.
 */
#include "ceiling_gypsum_edit/BoardOutlineArrays.hpp"

#include <algorithm>
#include <cmath>

#include "ceiling_gypsum_edit/PickedOutlines.hpp"
#include "geometry/PolygonMeasures.hpp"

OutlineArrays ReadStoredOutlines(const std::vector<double>& counts, const std::vector<double>& vertices, double threshold)
{
    OutlineArrays outlines;
    const std::size_t held = vertices.size() / FlatVertexSize;
    std::size_t next = 0;
    for (double count : counts) {
        // Counts that are zero, negative or NaN, and any count after the vertices run out, are
        // skipped without using up vertices.
        if (!(count > 0.0) || next >= held)
            continue;
        const std::size_t named = std::size_t(std::min(count, double(held)));
        const std::size_t taken = std::min(named, held - next);
        // A count at or below threshold still moves past its vertices: with 10 vertices held,
        // counts {4, 2, 8} and threshold 2 keep 4 vertices, skip 2, then take only the 4 that are
        // left.
        if (count > threshold && taken > 0) {
            outlines.counts.Push(Int32(taken));
            for (std::size_t k = next * FlatVertexSize; k < (next + taken) * FlatVertexSize; ++k)
                outlines.vertices.Push(vertices[k]);
        }
        next += taken;
    }
    return outlines;
}

OutlineArrays KeepOutlines(const OutlineArrays& outlines, Int32 minVertices)
{
    OutlineArrays kept;
    const FlatContourList split = SplitOutlines(outlines.counts, outlines.vertices);
    for (const FlatContour& outline : split) {
        if (Int32(FlatVertexCount(outline)) < minVertices)
            continue;
        kept.counts.Push(Int32(FlatVertexCount(outline)));
        kept.vertices.Append(outline);
    }
    return kept;
}

void MakeRelative(GS::Array<double>& vertices, const API_Coord& origin)
{
    for (USize k = 0; k + 1 < vertices.GetSize(); k += FlatVertexSize) {
        vertices[k] -= origin.x;
        vertices[k + 1] -= origin.y;
    }
}

double SumOfAreas(const OutlineArrays& outlines)
{
    double sum = 0.0;
    for (const FlatContour& outline : SplitOutlines(outlines.counts, outlines.vertices))
        if (FlatVertexCount(outline) >= 3)
            sum += ContourAreaOrLength(outline, 1);
    return sum;
}

std::vector<double> CountValues(const GS::Array<Int32>& counts, bool terminated)
{
    std::vector<double> values;
    for (Int32 count : counts)
        values.push_back(double(count));
    if (terminated)
        values.push_back(0.0);
    return values;
}
