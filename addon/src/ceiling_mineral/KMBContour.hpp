// The outline of a mineral-wool ceiling object: a source polygon (zone, slab,
// fill or polyline) turned into counter-clockwise point lists relative to its
// first vertex, with arcs, holes, extent and area, and written into the
// object's contour parameters.
#pragma once

#include <vector>

#include "ACAPinc.h"

// A source element's polygon as its record and memo give it; every list is
// 1-based with entry 0 unused, as the host numbers them.
struct KMBSourcePolygon {
    std::vector<API_Coord> coords;  // 1 .. nCoords
    std::vector<Int32> pends;       // 0, then the end of each sub-polygon
    std::vector<API_PolyArc> arcs;  // in memo order (0-based here)
    Int32 nSubPolys = 0;
    bool isPolyline = false;
};

// The polygon of a zone, slab, fill or polyline, within what its memo holds.
KMBSourcePolygon ReadKMBSourcePolygon(const API_Element& element, const API_ElementMemo& memo);

// Whether any arc begins beyond the outer boundary: an arc on a hole.
bool HasArcOnHole(const KMBSourcePolygon& source);

struct KMBContour {
    GS::Array<API_Coord> outer;     // counter-clockwise, relative, first (0, 0), no closing repeat
    std::vector<double> arcAngles;  // radians, after orientation
    std::vector<Int32> arcBegins;   // 1-based into `outer`
    double xMax = 0.0, xMin = 0.0, yMax = 0.0, yMin = 0.0;
    double area = 0.0;
    GS::Array<API_Coord> holePoints;  // each hole counter-clockwise with its closing repeat
    std::vector<Int32> holeEnds;      // 1, then the running count after each hole; empty without holes
    Int32 subPolygons = 0;
    API_Coord origin{0.0, 0.0};  // the absolute first outer point: the object's anchor
};

// The contour of the polygon. The outer boundary drops the memo's closing
// repeat; an open polyline keeps its last vertex. Arcs outside the outer
// boundary are left out.
KMBContour ComputeKMBContour(const KMBSourcePolygon& source);

// Whether the first n points run clockwise (signed area below 0).
bool IsPointListClockwise(Int32 n, const GS::Array<API_Coord>& points);
bool IsCoordListClockwise(Int32 n, const std::vector<double>& xy);

// The axis directions an arc from start to end about the centre passes:
// the counter-clockwise turn from the start's direction to the end's,
// the start excluded and the end included.
void ArcSweepExtremes(const API_Coord& start, const API_Coord& end, const API_Coord& centre, bool& east, bool& north, bool& west,
                      bool& south);

// Writes the contour into the ceiling object's contour parameters; an array
// too small for its values grows. False when the object or its memo cannot be
// read or the change fails.
bool WriteKMBContourParams(const KMBContour& contour, const API_Guid& object);
