#include "ceiling_mineral/KMBContour.hpp"
#include "shell/PlacedPart.hpp"

namespace {

std::vector<double> PairsOf(const GS::Array<API_Coord>& points)
{
    std::vector<double> xy;
    xy.reserve(points.GetSize() * 2);
    for (const API_Coord& p : points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    return xy;
}

template <typename T>
std::vector<double> Reals(const std::vector<T>& values)
{
    return std::vector<double>(values.begin(), values.end());
}

}  // namespace

bool WriteKMBContourParams(const KMBContour& contour, const API_Guid& object)
{
    PlacedPart target(object);
    if (!target.IsRead()) return false;
    const PartParams& params = target.Params();

    // The row after the outline stays (0, 0): the first point again, closing it.
    std::vector<double> points = PairsOf(contour.outer);
    points.push_back(0.0);
    points.push_back(0.0);
    params.SetNumbersGrowing("point", points);
    params.SetNumbersGrowing("poly_angle", contour.arcAngles);
    params.SetNumbersGrowing("arc_p", Reals(contour.arcBegins));
    params.SetNumbersGrowing("hole_point", PairsOf(contour.holePoints));
    params.SetNumbersGrowing("hole_p", Reals(contour.holeEnds));

    params.SetReal("total_point", double(contour.outer.GetSize()));
    params.SetReal("total_arcp", double(contour.arcAngles.size()));
    params.SetReal("x_lg_max", contour.xMax);
    params.SetReal("x_lg_min", contour.xMin);
    params.SetReal("y_lg_max", contour.yMax);
    params.SetReal("y_lg_min", contour.yMin);
    params.SetReal("_panel", contour.area);
    params.SetReal("pends", double(contour.subPolygons > 0 ? contour.subPolygons - 1 : 0));
    params.SetReal("default_min_x", contour.xMin);
    params.SetReal("default_min_y", contour.yMin);
    return target.WriteBack() == NoError;
}
