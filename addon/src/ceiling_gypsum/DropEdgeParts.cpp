// The parts of drop edges and light troughs that find their library part by
// name themselves: drop-edge hangers, drop-edge outer boards, concealed LED
// strips and trough boards.
#include <cmath>

#include "ceiling_gypsum/BoardCeilingJob.hpp"
#include "ceiling_gypsum/CeilingParamNames.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum/DropEdgeSections.hpp"
#include "ceiling_gypsum/PlaceCeilObject.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/PolygonMeasures.hpp"

namespace {

// Mode passed to ContourAreaOrLength wherever this file reads a contour's length.
constexpr Int32 LengthMode = 0;

// The length that "area" multiplies: three sides of a single four-vertex
// strip, otherwise the first contour's own length.
double OuterBoardLength(const FlatContourList& contours, const std::vector<double>& values)
{
    // Counts the vertices of all contours together. When there are four, three sides are summed
    // and the closing side P3→P0 is left out; a 2 × 0.3 strip gives 2 + 0.3 + 2 = 4.3. An empty
    // list gives 0.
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
    // Returns false when the part is not in the library or none of the listed parameters is bound.
    // The turn is always written as 0, while the rotation goes to the placement itself.
    const PartParamLayout part(CeilPart::DropEdgeHanger, {edgeparam::HangerTurn, ceilparam::AreaName});
    if (part.LibPartIndex() < 0 || !part.AnyBound())
        return false;
    return PlaceCeilObject(
        *this, part.LibPartIndex(), position, rotation, false, settings.clipLayer,
        [&](API_AddParType** params, Int32 count) {
            const PartParams out(params, count, part);
            out.SetText(ceilparam::AreaName, settings.areaName);
            out.SetReal(edgeparam::HangerTurn, 0.0);
        },
        &guid);
}

bool BoardCeilingJob::PlaceDropEdgeOuterBoard(FlatContourList contours, API_Coord3D position, double d, Bone settings)
{
    const PartParamLayout part(CeilPart::DropEdgeOuterBoard, {pathparam::Count, pathparam::Points, ceilparam::Height,
                                                              ceilparam::AreaName, edgeparam::OuterBoardArea});
    if (part.LibPartIndex() < 0 || !part.AnyBound())
        return false;
    const std::vector<double> values = ConcatenatedValues(contours);
    // The drop height and the board thickness are in millimetres; d is in metres. With D = 200, d
    // = 0.05 and T = 9.5, the height is 0.2 - 0.05 - 0.0095 + 0.1 = 0.2405.
    const double height = settings.dropHeight / 1000.0 - d - settings.boardThickness / 1000.0 + 0.1;
    const double length = OuterBoardLength(contours, values);
    return PlaceCeilObject(*this, part.LibPartIndex(), position, 0.0, false, settings.boardLayer,
                           [&](API_AddParType** params, Int32 count) {
                               const PartParams out(params, count, part);
                               out.SetText(ceilparam::AreaName, settings.areaName);
                               out.SetReal(ceilparam::Height, height);
                               // The area is height × length. The count is the total vertex count
                               // of the concatenated path.
                               out.SetReal(edgeparam::OuterBoardArea, height * length);
                               out.SetReal(pathparam::Count, double(values.size() / FlatVertexSize));
                               out.SetPath(pathparam::Points, values);
                           });
}

bool BoardCeilingJob::PlaceLedStrip(API_Coord planPosition, double rotation, Bone settings, double z)
{
    const PartParamLayout part(CeilPart::LedStrip, {ceilparam::AreaName, ceilparam::Length});
    // Only the part's presence is checked here; no bound parameter is required.
    if (part.LibPartIndex() < 0)
        return false;
    // The plan position is lifted to the given z. The strip length is converted from millimetres.
    return PlaceCeilObject(*this, part.LibPartIndex(), API_Coord3D{planPosition.x, planPosition.y, z}, rotation, false,
                           settings.ledStripLayer, [&](API_AddParType** params, Int32 count) {
                               const PartParams out(params, count, part);
                               out.SetText(ceilparam::AreaName, settings.areaName);
                               out.SetReal(ceilparam::Length, settings.ledStripLength / 1000.0);
                           });
}

bool BoardCeilingJob::PlaceTroughBoard(FlatContourList contours, API_Coord3D position, double height, Int32 side,
                                       KEELELEMENTINDEXANDVALUES record, Bone settings)
{
    const PartParamLayout part(CeilPart::TroughBoard,
                               {edgeparam::TroughBoardLength, edgeparam::TroughBoardThickness, ceilparam::Height,
                                edgeparam::TroughBoardAngle, edgeparam::TroughBoardCutLength, edgeparam::TroughBoardCutHeight,
                                edgeparam::TroughBoardSide, ceilparam::AreaName, ceilparam::FaceMaterial, ceilparam::FaceArea});
    // Only the first contour's first edge p0→p1 is used, so it needs at least two vertices.
    if (part.LibPartIndex() < 0 || !part.AnyBound() || contours.IsEmpty() || FlatVertexCount(contours[0]) < 2)
        return false;
    const FlatContour& first = contours[0];
    const API_Coord p0 = FlatVertexAt(first, 0);
    const API_Coord p1 = FlatVertexAt(first, 1);
    const double thickness = settings.boardThickness / 1000.0;
    // Placed at p0 at the given level with rotation 0. The direction goes in through the angle
    // parameter instead.
    return PlaceCeilObject(*this, part.LibPartIndex(), API_Coord3D{p0.x, p0.y, position.z}, 0.0, false, settings.boardLayer,
                           [&](API_AddParType** params, Int32 count) {
                               const PartParams out(params, count, part);
                               out.SetText(ceilparam::AreaName, settings.areaName);
                               out.SetReal(ceilparam::FaceMaterial, double(settings.faceMaterial));
                               out.SetReal(edgeparam::TroughBoardLength, DistanceBetweenPoints(p0, p1));
                               out.SetReal(edgeparam::TroughBoardAngle, EdgeAngle2Pi(p0, p1));
                               out.SetReal(edgeparam::TroughBoardThickness, thickness);
                               out.SetReal(ceilparam::Height, height);
                               out.SetReal(edgeparam::TroughBoardCutLength, 0.2);
                               // For example, with T = 0.0095 and a bValue of 0.05: 2 × 0.0095 +
                               // 0.05 + 0.015 = 0.084.
                               out.SetReal(edgeparam::TroughBoardCutHeight, 2.0 * thickness + record.bValue + 0.015);
                               out.SetReal(edgeparam::TroughBoardSide, double(side));
                               // Receives the first contour's length, read through LengthMode.
                               out.SetReal(ceilparam::FaceArea, ContourAreaOrLength(first, LengthMode));
                           });
}
