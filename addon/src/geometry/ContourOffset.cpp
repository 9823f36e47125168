/*
 * Offsets and insets FlatContour contours. OffsetContour reverses the contour's direction and
 * hands it to the host as a polygon. It resizes that polygon's single contour and reads the result
 * back, reversing it again so the caller's direction is kept. The host polygon and all result
 * polygons are freed before it returns. InsetRectangle instead shifts the first four vertices
 * along the rectangle's sides using trigonometry alone.
 */
#include "geometry/ContourOffset.hpp"

#include <cmath>

#include "APIdefs_Base.h"
#include "GeometryPolygon2DData.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/detail/ContourOrientationSteps.hpp"
#include "geometry/detail/HostPolygon.hpp"

namespace {

// Initial room of the result array; any count of results other than one is treated as failure.
constexpr USize ResultRoom = 50;

void FreeResults(GS::VAArray<Geometry::Polygon2DData>& results)
{
    // The host array counts from 1.
    for (USize i = 1; i <= results.GetSize(); ++i)
        Geometry::FreePolygon2DData(&results[i]);
    results.Clear();
}

// Resizes the host polygon's only contour; true and the polygon replaced by
// the result when the host gives exactly one polygon.
bool ResizeToSinglePolygon(Geometry::Polygon2DData& polygon, double distance)
{
    Geometry::GetPolygon2DDataBoundBox(polygon, &polygon.boundBox);
    polygon.status |= Geometry::Polygon2DDataStatus_BoundBoxValid;

    GS::VAArray<Geometry::Polygon2DData> results(ResultRoom);
    const GSErrCode err = Geometry::ResizePolygon2DDataContour(polygon, 1, -distance, &results);
    const bool single = err == NoError && results.GetSize() == 1;
    if (single && Geometry::CopyPolygon2DData(&polygon, results[1]) != NoError) {
        FreeResults(results);
        return false;
    }
    FreeResults(results);
    return single;
}

void MoveVertex(FlatContour& contour, USize vertex, double distance, double angle)
{
    contour[4 * vertex] += distance * std::cos(angle);
    contour[4 * vertex + 1] += distance * std::sin(angle);
}

}  // namespace

bool OffsetContour(FlatContour& contour, double distance)
{
    if (contour.GetSize() % FlatVertexSize != 0 || FlatVertexCount(contour) <= 3)
        return false;

    Geometry::Polygon2DData polygon;
    if (!BuildHostPolygon(ReverseContour(contour), polygon))
        return false;
    const bool resized = ResizeToSinglePolygon(polygon, distance);
    if (resized)
        contour = ReverseContour(ReadHostPolygon(polygon));
    Geometry::FreePolygon2DData(&polygon);
    return resized;
}

void InsetRectangle(FlatContour& contour, double distance)
{
    if (FlatVertexCount(contour) < 4)
        return;
    // All four corners are read before any vertex moves, so every angle below comes from the
    // original rectangle. Example: a (0,0), b (0,10), c (10,10), d (10,0) with distance 1 gives
    // (1,0), (1,9), (9,9), (9,0), and side D-A stays on y = 0.
    const API_Coord a = FlatVertexAt(contour, 0);
    const API_Coord b = FlatVertexAt(contour, 1);
    const API_Coord c = FlatVertexAt(contour, 2);
    const API_Coord d = FlatVertexAt(contour, 3);

    MoveVertex(contour, 0, -distance, EdgeAngle2Pi(d, a));
    MoveVertex(contour, 1, distance, EdgeAngle2Pi(b, a));
    MoveVertex(contour, 1, distance, EdgeAngle2Pi(b, c));
    MoveVertex(contour, 2, distance, EdgeAngle2Pi(c, b));
    MoveVertex(contour, 2, distance, EdgeAngle2Pi(c, d));
    MoveVertex(contour, 3, distance, EdgeAngle2Pi(d, a));
}
