// The contours of a list filed by box, so that a line along an axis (a keel
// row, say) is cut only by the contours it can meet, not by every contour of
// the list.
#pragma once

#include <vector>

#include "APIdefs_Base.h"
#include "geometry/BoxGrid.hpp"
#include "geometry/FlatContour.hpp"

class ContourLineIndex {
public:
    explicit ContourLineIndex(FlatContourList contours);

    // What IntersectLineWithContours gives for the whole list: the same
    // points in the same order. Only a line along an axis is looked up in
    // the index; any other is cut by every contour.
    int Intersect(const API_Coord& lineA, const API_Coord& lineB, GS::Array<API_Coord>& points) const;

private:
    // The contours a line along an axis may meet, ascending; false when it is
    // to be cut by every contour.
    bool Candidates(const API_Coord& lineA, const API_Coord& lineB, std::vector<USize>& found) const;

    FlatContourList contours;
    std::vector<USize> alongX, alongY;  // contours that any line along that axis may meet
    double largest = 0.0;               // the largest coordinate magnitude of the contours
    API_Box bounds{0.0, 0.0, 0.0, 0.0};
    BoxGrid grid;
};
