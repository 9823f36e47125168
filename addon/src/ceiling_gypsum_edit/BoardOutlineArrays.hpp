// The outline arrays of a gypsum board: vertex counts and vertices in the
// FlatContour layout, one outline after another, relative to the board's
// position.
#pragma once

#include <vector>

#include "ACAPinc.h"
#include "geometry/FlatContour.hpp"

struct OutlineArrays {
    GS::Array<Int32> counts;
    GS::Array<double> vertices;
};

// The outlines a stored count array and vertex array describe, in order: a
// count above `threshold` is taken, truncated, with that many vertices from
// the running vertex; smaller ones are dropped with the vertices they name.
// Nothing is read past the vertex array: an outline it cuts short keeps the
// whole vertices it has, and one it leaves none of is dropped.
OutlineArrays ReadStoredOutlines(const std::vector<double>& counts, const std::vector<double>& vertices, double threshold);

// The outlines of at least `minVertices` vertices, in order.
OutlineArrays KeepOutlines(const OutlineArrays& outlines, Int32 minVertices);

// Subtracts the origin from every vertex.
void MakeRelative(GS::Array<double>& vertices, const API_Coord& origin);

// The summed areas of the outlines of 3 or more vertices.
double SumOfAreas(const OutlineArrays& outlines);

// The counts as numbers, with a closing 0 when `terminated`.
std::vector<double> CountValues(const GS::Array<Int32>& counts, bool terminated);
