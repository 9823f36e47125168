#include "ceiling_gypsum/DropEdgeSections.hpp"

#include <functional>

#include "ceiling_gypsum/CeilParamWriting.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum/PlaceCeilObject.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/PolygonMeasures.hpp"

namespace {

constexpr Int32 LengthMode = 0;

// The path length: a single two-vertex piece by its two points, otherwise
// the first contour's own length.
double SectionPathLength(const FlatContourList& path, const std::vector<double>& values)
{
    if (values.size() / FlatVertexSize == 2 && FlatVertexCount(path[0]) >= 2)
        return PointToPointDistance(API_Coord{path[0][0], path[0][1]}, API_Coord{path[0][4], path[0][5]});
    return ContourAreaOrLength(path[0], LengthMode);
}

// The values both sections share.
void WriteSectionPath(const CeilParams& out, const BoundPart& part, const std::vector<double>& values, double length,
                      UInt8 direction, const Bone& settings)
{
    out.Text(part("sProjectName"), settings.areaName);
    out.Real(part("direction"), double(direction));
    out.Real(part("nizi"), double(settings.faceMaterial));
    out.Real(part("type_pic"), SectionTypePicture(settings.troughType));
    out.Real(part("posnum"), double(values.size() / FlatVertexSize));
    out.Path(part("pos"), values);
    out.Real(part("niziwidth"), length);
    out.Real(part("length"), length);
}

// One section object along the path: the values both parts share, then its own.
bool PlaceSection(BoardCeilingJob& job, const BoundPart& part, const FlatContourList& path, const API_Coord3D& position,
                  UInt8 direction, const Bone& settings, const std::function<void(const CeilParams&)>& writeOwn)
{
    if (part.libPartIndex < 0 || !part.anyBound || path.IsEmpty())
        return false;
    const std::vector<double> values = ConcatenatedValues(path);
    const double length = SectionPathLength(path, values);
    return PlaceCeilObject(job, part.libPartIndex, position, 0.0, false, settings.boardLayer,
                           [&](API_AddParType** params, Int32 count) {
                               const CeilParams out{params, count};
                               WriteSectionPath(out, part, values, length, direction, settings);
                               writeOwn(out);
                           });
}

}  // namespace

double SectionTypePicture(const GS::UniString& troughType)
{
    if (troughType == GS::UniString("类型1"))
        return 2.0;
    if (troughType == GS::UniString("类型2"))
        return 3.0;
    return 0.0;
}

bool PlaceDropEdgeSection1(BoardCeilingJob& job, FlatContourList path, API_Coord3D position, UInt8 direction, Bone settings)
{
    const BoundPart part = BindPart(CeilPart::Section1, {"_b", "board_th", "wooden_th", "posnum", "pos", "type_pic", "direction",
                                                         "sProjectName", "nizi", "niziwidth", "length"});
    return PlaceSection(job, part, path, position, direction, settings, [&](const CeilParams& out) {
        out.Real(part("_b"), 0.061);
        out.Real(part("board_th"), settings.boardThickness / 1000.0);
        out.Real(part("wooden_th"), 0.015);
    });
}

bool PlaceDropEdgeSection2(BoardCeilingJob& job, FlatContourList path, API_Coord3D position, double heightAllowance,
                           UInt8 direction, Bone settings)
{
    const BoundPart part = BindPart(CeilPart::Section2, {"_b", "posnum", "pos", "type_pic", "height", "direction", "sProjectName",
                                                         "nizi", "niziwidth", "length"});
    return PlaceSection(job, part, path, position, direction, settings, [&](const CeilParams& out) {
        out.Real(part("height"), settings.dropHeight / 1000.0 - 0.015 - heightAllowance);
    });
}
