// Builders shared by the geometry tests.
#pragma once

#include <initializer_list>

#include "geometry/GeometryLibrary.hpp"

// A drawing line with its middle and unit direction filled in, as the drawing
// rebuild builds them.
inline lines MakeLine(double x1, double y1, double x2, double y2)
{
    lines line{};
    line.begin = API_Coord{x1, y1};
    line.end = API_Coord{x2, y2};
    line.middle = SegmentMidPoint(line);
    line.direction = UnitDirection(line.begin, line.end);
    return line;
}

struct FlatVertex {
    double x, y, arc;
};

inline FlatContour MakeContour(std::initializer_list<FlatVertex> vertices)
{
    FlatContour contour;
    for (const FlatVertex& v : vertices) {
        contour.Push(v.x);
        contour.Push(v.y);
        contour.Push(0.0);
        contour.Push(v.arc);
    }
    return contour;
}

inline GS::Array<API_Coord> Points(std::initializer_list<API_Coord> points) { return GS::Array<API_Coord>(points); }
