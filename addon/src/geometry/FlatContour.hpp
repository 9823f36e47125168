// The add-on's contour format and the fixed tolerances shared by the geometry
// library.
//
// FlatContour: four doubles a vertex: x, y, a third value (0), and the arc
// value of the edge to the next vertex in degrees, with the opposite sign to
// the host's radians: positive runs clockwise. The edge is an arc when the
// magnitude exceeds 0.001.
#pragma once

#include "APIdefs_Base.h"
#include "GSRoot.hpp"

using FlatContour = GS::Array<double>;
// The outer boundary first, then the holes.
using FlatContourList = GS::Array<FlatContour>;

namespace GeometryTolerance {
constexpr double AngleSnap = 0.00001;    // angle snapping, unit vectors, parallel lines
constexpr double Degenerate = 0.000001;  // degenerate lengths, intersection windows
constexpr double PointEqual = 0.0002;    // point equality in drawing coordinates, per axis
constexpr double ArcValue = 0.001;       // FlatContour arc values, degrees
}  // namespace GeometryTolerance

constexpr int FlatVertexSize = 4;

// Number of whole vertices the contour holds.
inline USize FlatVertexCount(const FlatContour& contour) { return contour.GetSize() / FlatVertexSize; }

// The x and y of vertex k.
inline API_Coord FlatVertexAt(const FlatContour& contour, USize k)
{
    return API_Coord{contour[FlatVertexSize * k], contour[FlatVertexSize * k + 1]};
}

// The arc value of a FlatContour edge in host radians, and back.
double ArcValueToRadians(double arcValue);
double RadiansToArcValue(double radians);

// True when the FlatContour arc value makes its edge an arc.
inline bool IsArcValue(double arcValue)
{
    return arcValue > GeometryTolerance::ArcValue || arcValue < -GeometryTolerance::ArcValue;
}
