#include "ceiling_gypsum/DropEdgeSections.hpp"

#include <functional>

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
void WriteSectionPath(const PartParams& out, const std::vector<double>& values, double length, UInt8 direction,
                      const Bone& settings)
{
    out.SetText("sProjectName", settings.areaName);
    out.SetReal("direction", double(direction));
    out.SetReal("nizi", double(settings.faceMaterial));
    out.SetReal("type_pic", SectionTypePicture(settings.troughType));
    out.SetReal("posnum", double(values.size() / FlatVertexSize));
    out.SetPath("pos", values);
    out.SetReal("niziwidth", length);
    out.SetReal("length", length);
}

// One section object along the path: the values both parts share, then its own.
bool PlaceSection(BoardCeilingJob& job, const PartParamLayout& part, const FlatContourList& path, const API_Coord3D& position,
                  UInt8 direction, const Bone& settings, const std::function<void(const PartParams&)>& writeOwn)
{
    if (part.LibPartIndex() < 0 || !part.AnyBound() || path.IsEmpty())
        return false;
    const std::vector<double> values = ConcatenatedValues(path);
    const double length = SectionPathLength(path, values);
    return PlaceCeilObject(job, part.LibPartIndex(), position, 0.0, false, settings.boardLayer,
                           [&](API_AddParType** params, Int32 count) {
                               const PartParams out(params, count, part);
                               WriteSectionPath(out, values, length, direction, settings);
                               writeOwn(out);
                           });
}

}  // namespace

std::vector<double> ConcatenatedValues(const FlatContourList& contours)
{
    std::vector<double> values;
    for (const FlatContour& contour : contours)
        values.insert(values.end(), contour.begin(), contour.end());
    return values;
}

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
    const PartParamLayout part(CeilPart::Section1, {"_b", "board_th", "wooden_th", "posnum", "pos", "type_pic", "direction",
                                                    "sProjectName", "nizi", "niziwidth", "length"});
    return PlaceSection(job, part, path, position, direction, settings, [&](const PartParams& out) {
        out.SetReal("_b", 0.061);
        out.SetReal("board_th", settings.boardThickness / 1000.0);
        out.SetReal("wooden_th", 0.015);
    });
}

bool PlaceDropEdgeSection2(BoardCeilingJob& job, FlatContourList path, API_Coord3D position, double heightAllowance,
                           UInt8 direction, Bone settings)
{
    const PartParamLayout part(CeilPart::Section2, {"_b", "posnum", "pos", "type_pic", "height", "direction", "sProjectName",
                                                    "nizi", "niziwidth", "length"});
    return PlaceSection(job, part, path, position, direction, settings, [&](const PartParams& out) {
        out.SetReal("height", settings.dropHeight / 1000.0 - 0.015 - heightAllowance);
    });
}
