/*
 * Feeds the elevation, each vertex and each segment length into a generation estimate with one
 * object per segment, so four vertices count three objects, and returns CheckGenerationBound's
 * verdict.
 */
#include "wall/PolylineBound.hpp"

#include "geometry/PointsAndVectors.hpp"
#include "shell/GenerationBound.hpp"

bool CheckPolylineBound(const GS::Array<API_Coord>& vertices, double elevation)
{
    GenerationEstimate estimate;
    estimate.Values({elevation});
    for (USize k = 0; k < vertices.GetSize(); ++k) {
        estimate.Point(vertices[k]);
        if (k + 1 < vertices.GetSize())
            estimate.Values({DistanceBetweenPoints(vertices[k], vertices[k + 1])});
    }
    estimate.AddObjects(vertices.GetSize() > 1 ? double(vertices.GetSize() - 1) : 0.0);
    return CheckGenerationBound(estimate);
}
