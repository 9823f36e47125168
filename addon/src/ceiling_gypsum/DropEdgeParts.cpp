// The parts of drop edges and light troughs that find their library part by
// name themselves: drop-edge hangers, drop-edge outer boards, concealed LED
// strips and trough boards.
#include <cmath>

#include "ceiling_gypsum/BoardCeilingJob.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum/DropEdgeSections.hpp"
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
    const PartParamLayout part(CeilPart::DropEdgeHanger, {"anglez", "sProjectName"});
    if (part.LibPartIndex() < 0 || !part.AnyBound())
        return false;
    return PlaceCeilObject(
        *this, part.LibPartIndex(), position, rotation, false, settings.clipLayer,
        [&](API_AddParType** params, Int32 count) {
            const PartParams out(params, count, part);
            out.SetText("sProjectName", settings.areaName);
            out.SetReal("anglez", 0.0);
        },
        &guid);
}

bool BoardCeilingJob::PlaceDropEdgeOuterBoard(FlatContourList contours, API_Coord3D position, double d, Bone settings)
{
    const PartParamLayout part(CeilPart::DropEdgeOuterBoard, {"posnum", "pos", "height", "sProjectName", "area"});
    if (part.LibPartIndex() < 0 || !part.AnyBound())
        return false;
    const std::vector<double> values = ConcatenatedValues(contours);
    const double height = settings.dropHeight / 1000.0 - d - settings.boardThickness / 1000.0 + 0.1;
    const double length = OuterBoardLength(contours, values);
    return PlaceCeilObject(*this, part.LibPartIndex(), position, 0.0, false, settings.boardLayer,
                           [&](API_AddParType** params, Int32 count) {
                               const PartParams out(params, count, part);
                               out.SetText("sProjectName", settings.areaName);
                               out.SetReal("height", height);
                               out.SetReal("area", height * length);
                               out.SetReal("posnum", double(values.size() / FlatVertexSize));
                               out.SetPath("pos", values);
                           });
}

bool BoardCeilingJob::PlaceLedStrip(API_Coord planPosition, double rotation, Bone settings, double z)
{
    const PartParamLayout part(CeilPart::LedStrip, {"sProjectName", "length"});
    if (part.LibPartIndex() < 0)
        return false;
    return PlaceCeilObject(*this, part.LibPartIndex(), API_Coord3D{planPosition.x, planPosition.y, z}, rotation, false,
                           settings.ledStripLayer, [&](API_AddParType** params, Int32 count) {
                               const PartParams out(params, count, part);
                               out.SetText("sProjectName", settings.areaName);
                               out.SetReal("length", settings.ledStripLength / 1000.0);
                           });
}

bool BoardCeilingJob::PlaceTroughBoard(FlatContourList contours, API_Coord3D position, double height, Int32 side,
                                       KEELELEMENTINDEXANDVALUES record, Bone settings)
{
    const PartParamLayout part(CeilPart::TroughBoard,
                               {"len", "_th", "height", "angle", "cut_len", "cut_h", "con", "sProjectName", "nizi", "niziarea"});
    if (part.LibPartIndex() < 0 || !part.AnyBound() || contours.IsEmpty() || FlatVertexCount(contours[0]) < 2)
        return false;
    const FlatContour& first = contours[0];
    const API_Coord p0 = FlatVertexAt(first, 0);
    const API_Coord p1 = FlatVertexAt(first, 1);
    const double thickness = settings.boardThickness / 1000.0;
    return PlaceCeilObject(*this, part.LibPartIndex(), API_Coord3D{p0.x, p0.y, position.z}, 0.0, false, settings.boardLayer,
                           [&](API_AddParType** params, Int32 count) {
                               const PartParams out(params, count, part);
                               out.SetText("sProjectName", settings.areaName);
                               out.SetReal("nizi", double(settings.faceMaterial));
                               out.SetReal("len", DistanceBetweenPoints(p0, p1));
                               out.SetReal("angle", EdgeAngle2Pi(p0, p1));
                               out.SetReal("_th", thickness);
                               out.SetReal("height", height);
                               out.SetReal("cut_len", 0.2);
                               out.SetReal("cut_h", 2.0 * thickness + record.bValue + 0.015);
                               out.SetReal("con", double(side));
                               out.SetReal("niziarea", ContourAreaOrLength(first, LengthMode));
                           });
}
