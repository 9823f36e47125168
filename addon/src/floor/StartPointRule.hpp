// Where a paving's laying grid must start so that a grid line passes through
// a clicked point: the grid origin moves back by whole modules of the
// object's pattern.
#pragma once

#include <vector>

#include "ACAPinc.h"

// The pattern values of a paving object the rule reads (their parameters:
// PavingParam in floor/FloorPartParams.hpp).
struct PavingPattern {
    double type = 0.0;
    double length = 0.0;
    double width = 0.0;
    double gap = 0.0;         // the joint gap
    double stagger = 0.0;     // the stagger distance
    double breakCount = 0.0;  // the stagger count
    double widthCount = 0.0;
    std::vector<double> widths;
};

// The unit corner a click marks: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
enum StartPointAnchor : Int32 { AnchorTopLeft = 1, AnchorTopRight = 2, AnchorBottomLeft = 3, AnchorBottomRight = 4 };

// The new grid origin (relative to the object's position) for a click in the
// object's unrotated frame. False, with the origin unchanged, when a module,
// the stagger count or the width cycle the pattern divides by is zero or
// negative (or the stagger count is below 1), or the pattern is unreadable.
bool ShiftStartPoint(const PavingPattern& pattern, const API_Coord& position, API_Coord& origin, const API_Coord& click);

// Whether the pattern's type, stagger count and width count are whole
// numbers an int holds; a pattern with one that is not is unreadable.
bool PatternReadable(const PavingPattern& pattern);

// The shift of the origin by the tab's joint gap for the chosen corner.
void ShiftForAnchor(Int32 anchor, double jointGap, API_Coord& origin);

// A point turned back about the position by -angle, as the unrotated object sees it.
API_Coord ClickInObjectFrame(const API_Coord& click, const API_Coord& position, double angle);
