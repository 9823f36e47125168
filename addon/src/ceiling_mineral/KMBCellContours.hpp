// Which contours of an exploded ceiling's outline a panel cell is cut with.
// A hole that stands clear of every other contour (its box meets no other
// hole's box and no box of an outline edge) lies wholly inside or wholly
// outside the outline and contains no other contour, so it changes the cut of
// a cell only when its box meets the cell: a cell is cut with the outline, the
// holes that are not clear, and the clear holes near it. A hall with a column
// every few metres is then cut cell by cell in constant time.
#pragma once

#include <cstddef>
#include <vector>

#include "ceiling_mineral/KMBContourRecords.hpp"

struct KMBBox {
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
    bool Meets(const KMBBox& other) const
    {
        return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
    }
};

// A box holding the edge from a to b that bulges by the sweep (radians; 0
// straight, a non-finite sweep is straight too). Never smaller than the edge.
KMBBox KMBEdgeBox(const API_Coord& a, const API_Coord& b, double sweep);

class KMBCellContours {
public:
    // The outline's first contour is its outer boundary, the others holes.
    // `bucket` is the size of the index's squares (the cell size suits).
    KMBCellContours(const KMBOutline& outline, double bucket);

    // The contours, in the outline's order, that a rectangle is cut with.
    std::vector<std::size_t> For(const KMBBox& rect) const;
    // Those that every rectangle is cut with.
    const std::vector<std::size_t>& Always() const { return always; }

private:
    std::vector<KMBBox> boxes;        // per contour, grown by the margin
    std::vector<std::size_t> always;  // the outline and the holes that are not clear
    KMBBox area;                      // what the buckets cover
    double size = 1.0;
    std::size_t columns = 0, rows = 0;
    std::vector<std::vector<std::size_t>> buckets;  // clear holes by square

    std::size_t Column(double x) const;
    std::size_t Row(double y) const;
};
