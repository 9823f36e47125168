// The shape test of a column outline: five consecutive points that close a
// rectangle give a rectangular column; other shapes may become profiled columns.
#pragma once

#include "ACAPinc.h"

struct ColumnShape {
    enum Kind { Nothing, Rectangle, Profiled } kind = Nothing;
    double width = 0.0;  // along the first side
    double depth = 0.0;
    API_Coord position{};  // the middle of the first and third point
    double rotation = 0.0;
};

// Judges the outline on its first five points (fewer than five: no rectangle).
// A rectangle makes a column when `special` is on or its sides' ratio is at
// most 3.1; another shape is profiled when `special` is on.
ColumnShape JudgeColumnOutline(const GS::Array<API_Coord>& points, bool special);
