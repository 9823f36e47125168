// Geometry::Polygon2DData: the host geometry library's polygon with arcs, and
// the services the add-on calls on it (init, copy, free, area, bounding box,
// resize of one contour).
//
// Layout: every table is a GSRoot memory handle numbered from 1, entry 0 unused.
//  - vertices: nVertices + 1 points; each contour lists its vertices in order.
//  - arcs: nArcs + 1 records; an arc bends the edge from vertex begIndex to
//    vertex endIndex (= begIndex + 1 within a contour) by arcAngle radians,
//    counter-clockwise positive. Straight edges have no record.
//  - contourEnds: nContours + 1 entries, entry 0 is 0 and entry c is the index
//    of contour c's last vertex. A contour whose last vertex repeats its first
//    is closed by that repeat; otherwise a straight edge closes it.
#pragma once

#include "GSRoot.hpp"
#include "GeometryPoint2.hpp"

namespace Geometry {

struct Box2DData {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

struct PolyArcRec {
    Int32 begIndex;
    Int32 endIndex;
    double arcAngle;
};

// Lowest bit of the status word: the bounding box is up to date.
constexpr UInt32 Polygon2DDataStatus_BoundBoxValid = 0x1;

struct Polygon2DData {
    UInt32 status;
    Box2DData boundBox;
    USize nVertices;
    Point2<double>** vertices;
    USize nArcs;
    PolyArcRec** arcs;
    USize nContours;
    Int32** contourEnds;
};

// The resize would make an edge vanish or turn back, or the contour cross
// itself: there is no single polygon to give.
constexpr GSErrCode ErrPolygonCollapsed = -30001;

// Empties the record: all counts 0, no tables.
void InitPolygon2DData(Polygon2DData* polygon);
// Releases the tables and empties the record.
void FreePolygon2DData(Polygon2DData* polygon);
// Replaces target with a copy of source, releasing what target held.
GSErrCode CopyPolygon2DData(Polygon2DData* target, const Polygon2DData& source);

// Area enclosed by the contours, arcs included; contours are summed with their
// orientation (counter-clockwise positive), so holes listed opposite to their
// outline are subtracted. absoluteValue gives the magnitude.
double GetPolygon2DDataArea(const Polygon2DData& polygon, bool absoluteValue);

// The extent of all contours, arcs included.
void GetPolygon2DDataBoundBox(const Polygon2DData& polygon, Box2DData* box);

// Moves every edge of contour contourIdx (1-based) by offset away from the
// region it encloses (a negative offset moves them into it) with mitred joins.
// Arc edges keep their centre and change their radius. Vertex order, start
// vertex and a closing repeat are kept. On success one polygon, the input with
// that contour resized, is pushed to result. ErrParam for an ill-formed
// polygon or contour index, ErrPolygonCollapsed when an edge would vanish or
// turn back or the resized contour would cross itself; then nothing is pushed.
GSErrCode ResizePolygon2DDataContour(const Polygon2DData& polygon, USize contourIdx, double offset,
                                     GS::VAArray<Polygon2DData>* result);

}  // namespace Geometry
