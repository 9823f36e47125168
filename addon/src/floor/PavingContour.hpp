// The paving contour: the list of Coord_Index vertices built from a source
// polygon, with its end flags and arc data, orientation, bounding box with
// arc extremes, origin, rotation, area and the inside test for holes. Pure
// computations on records.
#pragma once

#include <vector>

#include "floor/FloorPaving.hpp"
#include "geometry/FlatContour.hpp"

// The source types a polygon is read by.
enum PavingSourceType : short { SlabSource = 1, PolylineSource = 2, ZoneSource = 3, FillSource = 4 };

// A source element's polygon: vertices 1..n (stored from 0), sub-contour end
// indices (1-based, without the leading 0) and arcs.
struct SourcePolygon {
    std::vector<API_Coord> coords;
    std::vector<Int32> ends;
    std::vector<API_PolyArc> arcs;
};

constexpr double PavingArcTolerance = 0.00001;

// One entry per vertex, indices 1..n, all else as a new entry.
ContourList ContourListFromPolygon(const SourcePolygon& polygon);

// End flags and arc data of the first `count` entries from the polygon's arcs.
void FillArcData(ContourList& list, Int32 count, const std::vector<API_PolyArc>& arcs);

// True when the signed area of all entries, taken as one closed polygon, is negative.
bool IsContourClockwise(const ContourList& list);

// The axis directions (0 = 0°, 1 = 90°, 2 = 180°, 3 = 270°) that a
// counter-clockwise sweep from one angle to the other passes; angles in [0, 2pi).
std::vector<int> ArcAxisCrossings(double from, double to);

// Widens the box to the extremes the arc of the entry reaches. The sweep
// follows the arc's own sign: counter-clockwise from its start to its end
// for a positive angle, from its end to its start for a negative one.
void ExtendBoundsByArc(const Coord_Index& entry, API_Coord& min, API_Coord& max);

// Box of the vertices of the first `count` entries.
void ContourVertexBounds(const ContourList& list, Int32 count, API_Coord& min, API_Coord& max);

// The box with arcs, the origin (the leftmost vertex of the outer
// sub-contour, the earliest among equals), and list and box made relative to it.
void ContourBoundsAndOrigin(ContourList& list, Int32 count, API_Coord& min, API_Coord& max, API_Coord& origin);

// Adds (or with a negative sign subtracts) an offset to the vertices, and to
// the arc points of arc entries.
void TranslateContour(ContourList& list, const API_Coord& offset);

// Turns every vertex and arc centre by the angle about the centre; the
// result is relative to the centre. Arc starts and ends are reset from the vertices.
void RotateContour(ContourList& list, double angle, const API_Coord& centre);

// Area of a one-contour polyline of `count` vertices, arcs counted.
double PolylineContourArea(const ContourList& list, Int32 count);

// Even-odd test of the point against the first n vertices.
bool PointInContour(const API_Coord& point, const ContourList& list, Int32 n);

// True when every vertex of the hole (its closing repeat left out) lies
// inside the outer contour, its arcs followed by points along them.
bool IsHoleInside(const ContourList& hole, const ContourList& outer);

// The first sub-contour of the polygon as a clockwise FlatContour, closing
// vertex included, its arcs in FlatContour degrees.
FlatContour OuterContourFromPolygon(const SourcePolygon& polygon);

// The same turned outline from a contour list's outer sub-contour.
struct OuterTuple {
    double x, y, centreX, centreY, arcAngle;
};
std::vector<OuterTuple> OuterContourTuples(const ContourList& list);
// Clockwise order of the tuples; each arc stays with the start of its edge.
void OrderOuterTuplesClockwise(bool clockwise, std::vector<OuterTuple>& tuples);
