// What the geometry services share: one contour of a Polygon2DData read as a
// ring of edges, each straight or an arc, and the circle of an arc edge.
#pragma once

#include <vector>

#include "GeometryPolygon2DData.hpp"

namespace Geometry::Ring {

struct Vec {
    double x, y;
};

inline Vec operator+(Vec a, Vec b) { return Vec{a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return Vec{a.x - b.x, a.y - b.y}; }
inline Vec operator*(double s, Vec a) { return Vec{s * a.x, s * a.y}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double Length(Vec a);

// One contour as listed: its vertices and, for each vertex, the edge that
// leaves it. The last vertex's edge closes the contour back to the first; it
// has no length when the contour repeats its first vertex.
struct ContourRing {
    USize firstVertex = 0;  // 1-based index of the contour's first vertex in the polygon
    std::vector<Vec> vertices;
    std::vector<double> sweeps;     // radians, counter-clockwise positive; 0 for a straight edge
    std::vector<Int32> arcRecords;  // the arc record of each edge, 0 for none
    bool repeatsFirst = false;
};

// False when the polygon's tables are missing, too small or inconsistent, or
// the contour index is not one of its contours.
bool ReadContour(const Polygon2DData& polygon, USize contourIdx, ContourRing& ring);
// Whether the polygon's tables are present and consistent.
bool IsWellFormed(const Polygon2DData& polygon);

// Edges straighter than this (radians) are straight.
constexpr double StraightSweep = 1e-12;

struct Circle {
    Vec centre;
    double radius;
};
// The circle of the arc from one point to the other with the given sweep.
Circle ArcCircle(Vec from, Vec to, double sweep);
// Signed area between the arc and its chord, followed from its first point.
double ArcSegmentArea(Vec from, Vec to, double sweep);
// Signed area of the closed ring, arcs included (counter-clockwise positive).
double SignedArea(const ContourRing& ring);

}  // namespace Geometry::Ring
