// Boxes filed in a uniform grid of cells about a box large, for finding the
// boxes that may meet a given box without visiting the others.
#pragma once

#include <vector>

#include "APIdefs_Base.h"

class BoxGrid {
public:
    explicit BoxGrid(std::vector<API_Box> boxes);

    // Fills `found` with the positions (in the list the grid was built from)
    // of the boxes that meet the closed box, ascending and each once. Boxes
    // with a coordinate that is not finite are always among them; a box with
    // one finds every box.
    void Candidates(const API_Box& box, std::vector<USize>& found) const;

    USize Size() const { return USize(boxes.size()); }

private:
    long Column(double x) const;
    long Row(double y) const;
    template <typename Visit>
    void ForEachCell(const API_Box& box, Visit visit) const;

    std::vector<API_Box> boxes;
    std::vector<USize> unbounded;  // the boxes with a coordinate that is not finite
    API_Box bounds{0.0, 0.0, 0.0, 0.0};
    double size = 1.0;
    long columns = 0, rows = 0;
    std::vector<std::vector<USize>> cells;
};

// Whether the box's coordinates are all finite.
bool IsFiniteBox(const API_Box& box);
