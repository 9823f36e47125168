// The rooms that walls and beams bound: their reference lines cut where they
// cross, then the regions they enclose.
#pragma once

#include "rebuild/EdgeGraph.hpp"

// Orders the points along the direction from begin to end, by their
// projection on that direction.
void SortPointsAlongEdge(GS::Array<API_Coord>& points, const API_Coord& begin, const API_Coord& end);

// Replaces every edge that others cross inside it by its pieces between the
// crossings (crossings within 2e-4 of each other count once). Pieces keep
// their edge's source, take numbers from `nextNumber` upward and are never
// cut again; their new ends join the graph's points.
void CutEdgesAtCrossings(EdgeGraph& graph, Int32& nextNumber);

// The cut edges' regions, each key of centroid and area once.
GS::Array<Poly> FindSlabRegions(EdgeGraph& graph, Int32 nextNumber);
