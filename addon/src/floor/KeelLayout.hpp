// Floor keels: parallel keel lines at the keel spacing across a polygon, and
// the keel pieces that fall inside it.
#pragma once

#include <vector>

#include "floor/PavingContour.hpp"

// One keel line: y = c (horizontal), x = c (vertical) or y = m x + c (oblique).
struct KeelLine {
    enum Mode : short { Horizontal = 1, Vertical = 2, Oblique = 3 };
    short mode = Horizontal;
    double c = 0.0;
    double m = 0.0;
    API_Coord points[2] = {{0.0, 0.0}, {0.0, 0.0}};
};

// The polygon written into a keel object: vertices and arcs relative to vertex 1.
struct KeelPolygon {
    GS::Array<API_Coord> coords;
    GS::Array<int> pends;
    GS::Array<double> arcs;
    short vertexCount = 0;
    short subPolyCount = 0;
    double keelWidth = 0.0;
    double keelHeight = 0.0;
    double keelSpacing = 0.0;
    double keelDirection = 0.0;
};

// The keel object's polygon from the source polygon.
KeelPolygon KeelPolygonFrom(const SourcePolygon& polygon);

// The stored keel direction for a picked direction from s to e: its angle
// turned to point towards growing x, in [0, pi/2) or [3pi/2, 2pi).
double KeelDirection(const API_Coord& s, const API_Coord& e);

// The crossing of the line with the segment P-Q (ends excluded); the point in `line.points[0]`.
bool IntersectKeelLineWithSegment(KeelLine& line, const API_Coord& p, const API_Coord& q);
// The two crossings of the line with the circle, in `line.points`.
bool IntersectKeelLineWithArc(KeelLine& line, const API_Coord& centre, double radius);
// Whether the point lies within the sweep of the arc from a to b of signed angle t.
bool IsWithinArcSweep(const API_Coord& a, const API_Coord& b, double t, const API_Coord& point);
// Orders points along a line of that direction: by y for a vertical one, else by x.
void SortKeelPoints(std::vector<API_Coord>& points, double direction);
// The extent of the outer contour across oblique keels of direction b - pi/2,
// and the vertex the keels start from.
double GetKeelExtent(const ContourList& list, double b, API_Coord& start);

// The number of keel lines, before any is laid: the same count the layout uses.
double KeelLineCount(const ContourList& list, const API_Coord& boxMin, const API_Coord& boxMax, double spacing, double a);

// The keel pieces of the layout: the lines at the spacing across the box for
// the picked angle a in [0, 2pi), each crossing all edges of the list (plan
// coordinates, arc data filled); a pair of crossings farther apart than 0.01
// is one piece. The spacing must be positive.
int CountKeelPieces(const ContourList& list, const API_Coord& boxMin, const API_Coord& boxMax, double spacing, double a);
