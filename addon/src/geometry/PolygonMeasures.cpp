/*
 * Measures point-list polygons with the shoelace sum and an even-odd crossing test, and measures a
 * FlatContour either as an area or as an open length. TwiceSignedArea feeds both PolygonArea and
 * PolygonCentroid. The centroid falls back to the vertex average when the area is negligible for
 * the polygon's extent. Contour area goes through a host Polygon2DData that is built from the
 * contour, measured and then freed. Contour length walks the vertices and reads an arc value for
 * each edge.
 */
#include "geometry/PolygonMeasures.hpp"

#include <algorithm>
#include <cmath>

#include "GeometryPolygon2DData.hpp"
#include "geometry/ChordArcs.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/detail/HostPolygon.hpp"

namespace {

// Sum of x(k) y(k+1) - x(k+1) y(k) over the closed polygon: twice its signed area.
double TwiceSignedArea(const GS::Array<API_Coord>& points)
{
    const USize n = points.GetSize();
    double sum = 0.0;
    for (USize k = 0; k < n; ++k) {
        const API_Coord& a = points[k];
        // The index wraps to close the polygon. A repeated closing point adds a zero term, because
        // a.x*a.y - a.y*a.x is 0.
        const API_Coord& b = points[(k + 1) % n];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum;
}

API_Coord VertexAverage(const GS::Array<API_Coord>& points)
{
    USize n = points.GetSize();
    // For the square (0,0),(2,0),(2,2),(0,2),(0,0) this gives (1,1) rather than (0.8,0.8).
    if (n > 1 && points[0] == points[n - 1])
        --n;  // a repeated closing point counts once
    API_Coord sum{0.0, 0.0};
    for (USize k = 0; k < n; ++k) {
        sum.x += points[k].x;
        sum.y += points[k].y;
    }
    return API_Coord{sum.x / double(n), sum.y / double(n)};
}

// Zero within rounding for a polygon of that extent.
bool IsNegligibleArea(double area, const GS::Array<API_Coord>& points)
{
    double extent = 0.0;
    for (const API_Coord& p : points)
        extent = std::max({extent, std::fabs(p.x - points[0].x), std::fabs(p.y - points[0].y)});
    // The threshold grows with the square of the extent, so for an extent of 1000 any area up to
    // 1e-6 counts as zero.
    return std::fabs(area) <= 1e-12 * extent * extent;
}

double ContourHostArea(const FlatContour& contour)
{
    Geometry::Polygon2DData polygon;
    // A contour the host cannot turn into a polygon measures 0. The polygon is freed only after it
    // has been built.
    if (!BuildHostPolygon(contour, polygon))
        return 0.0;
    const double area = Geometry::GetPolygon2DDataArea(polygon, true);
    Geometry::FreePolygon2DData(&polygon);
    return area;
}

double ContourOpenLength(const FlatContour& contour)
{
    const USize n = FlatVertexCount(contour);
    double length = 0.0;
    for (USize k = 0; k + 1 < n; ++k) {
        const API_Coord from = FlatVertexAt(contour, k);
        const API_Coord to = FlatVertexAt(contour, k + 1);
        // The value at 4*k+3 is read as the arc value of the edge from vertex k to vertex k+1.
        const double arcValue = contour[4 * k + 3];
        if (!IsArcValue(arcValue)) {
            length += DistanceBetweenPoints(from, to);
            continue;
        }
        const double angle = ArcValueToRadians(arcValue);
        API_Coord centre;
        // The arc length is |angle| times the radius, so pi/2 at radius 2 gives pi. An edge whose
        // centre cannot be found adds nothing.
        if (ArcCenterFromChord(from, to, angle, centre))
            length += std::fabs(angle) * DistanceBetweenPoints(centre, to);
    }
    return length;
}

}  // namespace

double PolygonArea(const GS::Array<API_Coord>& points) { return std::fabs(TwiceSignedArea(points) / 2.0); }

API_Coord PolygonCentroid(const GS::Array<API_Coord>& points)
{
    const USize n = points.GetSize();
    if (n == 0)
        return API_Coord{0.0, 0.0};
    double sumX = 0.0;
    double sumY = 0.0;
    for (USize k = 0; k < n; ++k) {
        const API_Coord& a = points[k];
        const API_Coord& b = points[(k + 1) % n];
        // For the unit square (0,0),(1,0),(1,1),(0,1), sumX and sumY are both 3 and the area is 1,
        // giving (0.5, 0.5). Because the area keeps its sign, clockwise order gives the same
        // point.
        const double c = a.x * b.y - b.x * a.y;
        sumX += (a.x + b.x) * c;
        sumY += (a.y + b.y) * c;
    }
    const double area = TwiceSignedArea(points) / 2.0;
    if (IsNegligibleArea(area, points))
        return VertexAverage(points);
    return API_Coord{sumX / (6.0 * area), sumY / (6.0 * area)};
}

bool IsPointInPolygon(const API_Coord& point, const GS::Array<API_Coord>& points, Int32 n)
{
    // Only the first n points are used. A count of zero or less means no edges, so the result is
    // false.
    const Int32 count = std::min(n, Int32(points.GetSize()));
    bool inside = false;
    for (Int32 k = 0; k < count; ++k) {
        const API_Coord& a = points[k];
        const API_Coord& b = points[(k + 1) % count];
        // Horizontal edges are skipped, which also keeps the division below away from zero.
        if (a.y == b.y)
            continue;
        // The half-open y range counts a vertex shared by two edges once.
        if (!(std::min(a.y, b.y) <= point.y && point.y < std::max(a.y, b.y)))
            continue;
        const double x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
        // Each edge crossed strictly to the right of the point flips the state.
        if (x > point.x)
            inside = !inside;
    }
    return inside;
}

double ContourAreaOrLength(FlatContour contour, Int32 mode)
{
    // An empty contour gives 0 in either mode.
    if (FlatVertexCount(contour) == 0)
        return 0.0;
    return mode == 1 ? ContourHostArea(contour) : ContourOpenLength(contour);
}
