// Closed areas enclosed by separate straight edges: a planar face walk over
// the fans of edges at every point. Each bounded face comes out once, walked
// counter-clockwise, and the outline of each connected figure once more,
// walked clockwise; loops are told apart by their centroid and area only.
#pragma once

#include "ACAPinc.h"

// One directed straight edge.
struct EdgeInfo {
    API_Guid source{};  // the drawing element it was taken from
    API_Coord begin{};
    API_Coord end{};
    double angle = 0.0;  // direction of begin to end, in [-1e-5, 2pi)
    bool used = false;   // a loop has left a point along it
    Int32 number = 0;    // shared by an edge and its reversed copies
};

// One point with the edges that touch it, each oriented away from the point, by angle.
struct RadiusEdge {
    API_Coord point{};
    GS::Array<EdgeInfo> edges;
};

// One region found.
struct Poly {
    double centroidX = 0.0;
    double centroidY = 0.0;
    double area = 0.0;
    GS::Array<EdgeInfo> edges;    // left empty
    GS::Array<API_Coord> points;  // in walking order; a closed loop repeats its first point
};

// One closed outline taken from the drawing; only the points are filled here.
struct ColumnPolyinfo {
    GS::Array<API_Coord> points;
    bool circle = false;
    double radius = 0.0;
    API_Coord centre{};
};

// Point equality of the region search: both coordinates within 2e-4.
bool ArePointsEqual(const API_Coord& a, const API_Coord& b);

// The direction of begin to end as edges carry it: (-pi, pi] raised by 2pi below -1e-5.
double EdgeDirectionAngle(const API_Coord& begin, const API_Coord& end);

// The median length of the edges, or 1 when that is not above 0.01: the cell
// size of grids over the edges.
double TypicalEdgeLength(const GS::Array<EdgeInfo>& edges);

// Removes every edge whose two ends equal the two ends of an earlier edge, in
// either direction; the rest keep their order.
void RemoveDuplicateEdges(GS::Array<EdgeInfo>& edges);

// The fans of the points (fans of fewer than two edges are dropped); edges
// met at their end are reversed in the list itself.
void BuildEdgeFans(GS::Array<EdgeInfo>& edges, const GS::Array<API_Coord>& points, GS::Array<RadiusEdge>& fans);

// Drops, until none is left, the edges whose far end has no fan holding the
// same edge, and the fans left with fewer than two edges, so that dangling
// segments and chains do not reach the loops.
void PruneEdgeFans(GS::Array<RadiusEdge>& fans);

// Walks every loop of the fans; regions with distinct centroid and area keys, in the order found.
void TraceRegions(GS::Array<Poly>& regions, GS::Array<RadiusEdge>& fans);

// Every closed loop of the edges. `points` holds every edge end once; the
// edge list is changed in place.
void FindRegions(const GS::Array<API_Coord>& points, GS::Array<EdgeInfo>& edges, GS::Array<Poly>& regions);
