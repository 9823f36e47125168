// The parts of drop edges and light troughs that find their library part by
// name themselves: drop-edge hangers, drop-edge outer boards, concealed LED
// strips and trough boards.
#include <cmath>

#include "ceiling_gypsum/BoardCeilingJob.hpp"
#include "ceiling_gypsum/CeilParamWriting.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum/PlaceCeilObject.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/PolygonMeasures.hpp"

namespace {

constexpr Int32 LengthMode = 0;

// The length that "area" multiplies: three sides of a single four-vertex
// strip, otherwise the first contour's own length.
double OuterBoardLength(const FlatContourList& contours, const std::vector<double>& values)
{
    if (values.size() / FlatVertexSize == 4) {
        const FlatContour& first = contours[0];
        return DistanceBetweenPoints(FlatVertexAt(first, 0), FlatVertexAt(first, 1)) +
               DistanceBetweenPoints(FlatVertexAt(first, 1), FlatVertexAt(first, 2)) +
               DistanceBetweenPoints(FlatVertexAt(first, 2), FlatVertexAt(first, 3));
    }
    return contours.IsEmpty() ? 0.0 : ContourAreaOrLength(contours[0], LengthMode);
}

}  // namespace

bool BoardCeilingJob::PlaceDropEdgeHanger(API_Coord3D position, double rotation, Bone settings, API_Guid& guid)
{
    const BoundPart part = BindPart(CeilPart::DropEdgeHanger, {"anglez", "sProjectName"});
    if (part.libPartIndex < 0 || !part.anyBound)
        return false;
    return PlaceCeilObject(
        *this, part.libPartIndex, position, rotation, false, settings.clipLayer,
        [&](API_AddParType** params, Int32 count) {
            const CeilParams out{params, count};
            out.Text(part("sProjectName"), settings.areaName);
            out.Real(part("anglez"), 0.0);
        },
        &guid);
}

bool BoardCeilingJob::PlaceDropEdgeOuterBoard(FlatContourList contours, API_Coord3D position, double d, Bone settings)
{
    const BoundPart part = BindPart(CeilPart::DropEdgeOuterBoard, {"posnum", "pos", "height", "sProjectName", "area"});
    if (part.libPartIndex < 0 || !part.anyBound)
        return false;
    const std::vector<double> values = ConcatenatedValues(contours);
    const double height = settings.dropHeight / 1000.0 - d - settings.boardThickness / 1000.0 + 0.1;
    const double length = OuterBoardLength(contours, values);
    return PlaceCeilObject(*this, part.libPartIndex, position, 0.0, false, settings.boardLayer,
                           [&](API_AddParType** params, Int32 count) {
                               const CeilParams out{params, count};
                               out.Text(part("sProjectName"), settings.areaName);
                               out.Real(part("height"), height);
                               out.Real(part("area"), height * length);
                               out.Real(part("posnum"), double(values.size() / FlatVertexSize));
                               out.Path(part("pos"), values);
                           });
}

bool BoardCeilingJob::PlaceLedStrip(API_Coord planPosition, double rotation, Bone settings, double z)
{
    const BoundPart part = BindPart(CeilPart::LedStrip, {"sProjectName", "length"});
    if (part.libPartIndex < 0)
        return false;
    return PlaceCeilObject(*this, part.libPartIndex, API_Coord3D{planPosition.x, planPosition.y, z}, rotation, false,
                           settings.ledStripLayer, [&](API_AddParType** params, Int32 count) {
                               const CeilParams out{params, count};
                               out.Text(part("sProjectName"), settings.areaName);
                               out.Real(part("length"), settings.ledStripLength / 1000.0);
                           });
}

bool BoardCeilingJob::PlaceTroughBoard(FlatContourList contours, API_Coord3D position, double height, Int32 side,
                                       KEELELEMENTINDEXANDVALUES record, Bone settings)
{
    const BoundPart part = BindPart(
        CeilPart::TroughBoard, {"len", "_th", "height", "angle", "cut_len", "cut_h", "con", "sProjectName", "nizi", "niziarea"});
    if (part.libPartIndex < 0 || !part.anyBound || contours.IsEmpty() || FlatVertexCount(contours[0]) < 2)
        return false;
    const FlatContour& first = contours[0];
    const API_Coord p0 = FlatVertexAt(first, 0);
    const API_Coord p1 = FlatVertexAt(first, 1);
    const double thickness = settings.boardThickness / 1000.0;
    return PlaceCeilObject(*this, part.libPartIndex, API_Coord3D{p0.x, p0.y, position.z}, 0.0, false, settings.boardLayer,
                           [&](API_AddParType** params, Int32 count) {
                               const CeilParams out{params, count};
                               out.Text(part("sProjectName"), settings.areaName);
                               out.Real(part("nizi"), double(settings.faceMaterial));
                               out.Real(part("len"), DistanceBetweenPoints(p0, p1));
                               out.Real(part("angle"), EdgeAngle2Pi(p0, p1));
                               out.Real(part("_th"), thickness);
                               out.Real(part("height"), height);
                               out.Real(part("cut_len"), 0.2);
                               out.Real(part("cut_h"), 2.0 * thickness + record.bValue + 0.015);
                               out.Real(part("con"), double(side));
                               out.Real(part("niziarea"), ContourAreaOrLength(first, LengthMode));
                           });
}
