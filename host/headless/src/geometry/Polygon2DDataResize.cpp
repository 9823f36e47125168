// Resizing one contour of a Polygon2DData.
#include <cmath>

#include "RingOffset.hpp"

namespace Geometry {

namespace {

// The polygon with the contour's vertices and arc angles replaced by the
// moved ring's.
GSErrCode WithContourReplaced(const Polygon2DData& polygon, const Ring::ContourRing& moved, Polygon2DData& resized)
{
    // resized starts empty for the copy, which keeps every other contour and table; only the moved
    // contour's vertices and arc angles change.
    InitPolygon2DData(&resized);
    const GSErrCode err = CopyPolygon2DData(&resized, polygon);
    if (err != NoError)
        return err;
    // Index k lands at firstVertex + k, and a repeated closing vertex is written too.
    for (std::size_t k = 0; k < moved.vertices.size(); ++k)
        (*resized.vertices)[moved.firstVertex + k] = Point2<double>(moved.vertices[k].x, moved.vertices[k].y);
    for (std::size_t e = 0; e < moved.arcRecords.size(); ++e) {
        // A zero record marks an edge without an arc record, so straight edges keep their entries.
        if (moved.arcRecords[e] != 0)
            (*resized.arcs)[moved.arcRecords[e]].arcAngle = moved.sweeps[e];
    }
    GetPolygon2DDataBoundBox(resized, &resized.boundBox);
    resized.status |= Polygon2DDataStatus_BoundBoxValid;
    return NoError;
}

}  // namespace

// Returns ErrParam for a null result, a non-finite offset or an unreadable contour. It returns
// ErrPolygonCollapsed when the moved contour crosses itself. A zero offset skips that test.
GSErrCode ResizePolygon2DDataContour(const Polygon2DData& polygon, USize contourIdx, double offset,
                                     GS::VAArray<Polygon2DData>* result)
{
    if (result == nullptr || !std::isfinite(offset))
        return ErrParam;
    Ring::ContourRing ring;
    if (!Ring::ReadContour(polygon, contourIdx, ring))
        return ErrParam;
    Ring::ContourRing moved;
    GSErrCode err = Ring::OffsetRing(ring, offset, moved);
    if (err != NoError)
        return err;
    if (offset != 0.0 && Ring::CrossesItself(moved))
        return ErrPolygonCollapsed;

    Polygon2DData resized;
    err = WithContourReplaced(polygon, moved, resized);
    if (err != NoError)
        return err;
    result->Push(resized);
    return NoError;
}

}  // namespace Geometry
