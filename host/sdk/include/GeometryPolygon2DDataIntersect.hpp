// Geometry::IntersectPolygon2DData: the part of a polygon with arcs that lies
// inside another, as separate polygons, arcs kept as arcs.
#pragma once

#include "GeometryPolygon2DData.hpp"

namespace Geometry {

// Whether points on the boundary of the second polygon count as inside.
enum Boundary { Boundary_Opened = 0, Boundary_Closed = 1 };

// Pushes to `result` one polygon for each connected piece of `polygon` inside
// `clip`: an outer contour counter-clockwise, then the holes that lie wholly
// inside the piece, clockwise; every contour repeats its first vertex; arc
// edges of `polygon` stay arcs (split where the clip's edges cut them). The
// contours of `polygon` may run either way: the region is what their
// orientation-free even-odd rule encloses. Pieces are given in the order their
// first boundary point is met walking the clip's boundary counter-clockwise
// from its lower-left corner; pieces that touch no clip edge follow, in the
// order of their contours. Pieces thinner than `tolerance` are left out.
// The stand-in clips against an axis-aligned rectangle: a second polygon of
// one contour of four corners (with or without the closing repeat) and no
// arcs. ErrParam for anything else or an ill-formed polygon.
GSErrCode IntersectPolygon2DData(const Polygon2DData& polygon, const Polygon2DData& clip, GS::VAArray<Polygon2DData>* result,
                                 Boundary boundaries, double tolerance);

}  // namespace Geometry
