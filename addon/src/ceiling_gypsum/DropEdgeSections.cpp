/*
 * Places the two drop-edge section parts. Both go through PlaceSection: it finds the part,
 * flattens the path with ConcatenatedValues, measures the path, writes the values both parts
 * share, and then calls the part's own writer. ConcatenatedValues and SectionTypePicture are also
 * used outside this file.
 */
#include "ceiling_gypsum/DropEdgeSections.hpp"

#include <functional>

#include "ceiling_gypsum/CeilingParamNames.hpp"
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
    // PlaceSection has already rejected an empty path, so path[0] exists. When there are two
    // vertices in all, the length is the straight distance between the first contour's vertices at
    // offsets 0 and 4. Otherwise it is the first contour's own length.
    if (values.size() / FlatVertexSize == 2 && FlatVertexCount(path[0]) >= 2)
        return PointToPointDistance(API_Coord{path[0][0], path[0][1]}, API_Coord{path[0][4], path[0][5]});
    return ContourAreaOrLength(path[0], LengthMode);
}

// The values both sections share.
void WriteSectionPath(const PartParams& out, const std::vector<double>& values, double length, UInt8 direction,
                      const Bone& settings)
{
    out.SetText(ceilparam::AreaName, settings.areaName);
    out.SetReal(pathparam::Direction, double(direction));
    out.SetReal(ceilparam::FaceMaterial, double(settings.faceMaterial));
    out.SetReal(ceilparam::ModelPicture, SectionTypePicture(settings.troughType));
    out.SetReal(pathparam::Count, double(values.size() / FlatVertexSize));
    out.SetPath(pathparam::Points, values);
    // The face width and the length both receive the same path length.
    out.SetReal(sectionparam::FaceWidth, length);
    out.SetReal(ceilparam::Length, length);
}

// One section object along the path: the values both parts share, then its own.
bool PlaceSection(BoardCeilingJob& job, const PartParamLayout& part, const FlatContourList& path, const API_Coord3D& position,
                  UInt8 direction, const Bone& settings, const std::function<void(const PartParams&)>& writeOwn)
{
    // Fails before any placement when the part is missing, none of its parameters is bound, or the
    // path is empty.
    if (part.LibPartIndex() < 0 || !part.AnyBound() || path.IsEmpty())
        return false;
    const std::vector<double> values = ConcatenatedValues(path);
    const double length = SectionPathLength(path, values);
    return PlaceCeilObject(job, part.LibPartIndex(), position, 0.0, false, settings.boardLayer,
                           [&](API_AddParType** params, Int32 count) {
                               const PartParams out(params, count, part);
                               WriteSectionPath(out, values, length, direction, settings);
                               // Runs after the shared values, so a part's own writer can override
                               // any of them.
                               writeOwn(out);
                           });
}

}  // namespace

// Every value of every vertex is appended with no separator between contours. Callers get the
// vertex count back as size / FlatVertexSize.
std::vector<double> ConcatenatedValues(const FlatContourList& contours)
{
    std::vector<double> values;
    for (const FlatContour& contour : contours)
        values.insert(values.end(), contour.begin(), contour.end());
    return values;
}

double SectionTypePicture(const GS::UniString& troughType)
{
    // Exact text comparisons; any other text, including an empty one, gives 0.
    if (troughType == GS::UniString("类型1"))
        return 2.0;
    if (troughType == GS::UniString("类型2"))
        return 3.0;
    return 0.0;
}

bool PlaceDropEdgeSection1(BoardCeilingJob& job, FlatContourList path, API_Coord3D position, UInt8 direction, Bone settings)
{
    const PartParamLayout part(CeilPart::Section1,
                               {sectionparam::Width, sectionparam::BoardThickness, sectionparam::WoodThickness, pathparam::Count,
                                pathparam::Points, ceilparam::ModelPicture, pathparam::Direction, ceilparam::AreaName,
                                ceilparam::FaceMaterial, sectionparam::FaceWidth, ceilparam::Length});
    return PlaceSection(job, part, path, position, direction, settings, [&](const PartParams& out) {
        // Fixed sizes in metres; only the board thickness comes from the settings, converted from
        // millimetres.
        out.SetReal(sectionparam::Width, 0.061);
        out.SetReal(sectionparam::BoardThickness, settings.boardThickness / 1000.0);
        out.SetReal(sectionparam::WoodThickness, 0.015);
    });
}

bool PlaceDropEdgeSection2(BoardCeilingJob& job, FlatContourList path, API_Coord3D position, double heightAllowance,
                           UInt8 direction, Bone settings)
{
    const PartParamLayout part(
        CeilPart::Section2,
        {sectionparam::Width, pathparam::Count, pathparam::Points, ceilparam::ModelPicture, ceilparam::Height,
         pathparam::Direction, ceilparam::AreaName, ceilparam::FaceMaterial, sectionparam::FaceWidth, ceilparam::Length});
    return PlaceSection(job, part, path, position, direction, settings, [&](const PartParams& out) {
        // For example, with a drop height of 200 mm and an allowance of 0.02, the height is 0.2 -
        // 0.015 - 0.02 = 0.165.
        out.SetReal(ceilparam::Height, settings.dropHeight / 1000.0 - 0.015 - heightAllowance);
    });
}
