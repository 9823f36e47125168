/*
 * Stores a computed contour in the object's parameters: the outline points, arc angles and arc
 * starts, the hole points with each hole's end, plus counts, extents, area and the number of extra
 * sub-polygons. The grid start and default minima are reset to the outline's minimum, and
 * everything is written back in a single change.
 */
#include "ceiling_mineral/KMBCeilingFields.hpp"
#include "ceiling_mineral/KMBContour.hpp"
#include "shell/NumberCells.hpp"
#include "shell/PlacedPart.hpp"

namespace {

// Converts integer index lists into the reals that array parameters hold.
template <typename T>
std::vector<double> Reals(const std::vector<T>& values)
{
    return std::vector<double>(values.begin(), values.end());
}

}  // namespace

bool WriteKMBContourParams(const KMBContour& contour, const API_Guid& object)
{
    PlacedPart target(object);
    if (!target.IsRead())
        return false;
    const PartParams& params = target.Params();

    // The row after the outline stays (0, 0): the first point again, closing it.
    std::vector<double> points = CoordCells(contour.outer);
    points.push_back(0.0);
    points.push_back(0.0);
    params.SetNumbers(kmbparam::Point, points);
    params.SetNumbers(kmbparam::PolyAngle, contour.arcAngles);
    params.SetNumbers(kmbparam::ArcP, Reals(contour.arcBegins));
    params.SetNumbers(kmbparam::HolePoint, CoordCells(contour.holePoints));
    params.SetNumbers(kmbparam::HoleP, Reals(contour.holeEnds));

    // The count is the number of points in the outline, not counting the closing row added above.
    params.SetReal(kmbparam::TotalPoint, double(contour.outer.GetSize()));
    params.SetReal(kmbparam::TotalArcp, double(contour.arcAngles.size()));
    params.SetReal(kmbparam::XLgMax, contour.xMax);
    params.SetReal(kmbparam::XLgMin, contour.xMin);
    params.SetReal(kmbparam::YLgMax, contour.yMax);
    params.SetReal(kmbparam::YLgMin, contour.yMin);
    params.SetReal(kmbparam::Area, contour.area);
    // Pends is one less than the sub-polygon count; it is 0 when there are no sub-polygons, not
    // -1.
    params.SetReal(kmbparam::Pends, double(contour.subPolygons > 0 ? contour.subPolygons - 1 : 0));
    // The default minima match the grid minima, so a later laying-start click measures from the
    // new outline.
    params.SetReal(kmbparam::DefaultMinX, contour.xMin);
    params.SetReal(kmbparam::DefaultMinY, contour.yMin);
    return target.WriteBack() == NoError;
}
