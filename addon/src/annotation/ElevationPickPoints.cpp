/*
 * Turns hotspots and path vertices read in a section or elevation view into what its pick
 * dimensions need. WallExtentAcross maps a wall's hotspots through an ElevationViewFrame to their
 * least and greatest h. PickPathPoints keeps the path vertices that start segments running across
 * a chain. OverallPickDimensionLine places one overall line over such points from a click. Angles
 * are compared with a 1e-5 tolerance, modulo a full turn.
 */
#include "annotation/ElevationPickPoints.hpp"

#include <cmath>

#include "annotation/Auto_Marking.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double Tolerance = 1e-5;

bool IsChainHotspot(API_NeigID id) { return id == 2 || id == 3 || id == 69 || id == 70; }

bool NearAngle(double angle, double wanted)
{
    // std::remainder folds the difference into [-pi, pi], so 2 pi - 1e-6 against 0 gives -1e-6 and
    // counts as near.
    const double d = std::fabs(std::remainder(angle - wanted, 2.0 * Pi));
    return d <= Tolerance;
}

}  // namespace

bool IsAngleAlong(double angle, double a) { return NearAngle(angle, a) || NearAngle(angle, a + Pi); }

bool WallExtentAcross(const GS::Array<PickHotspot>& hotspots, const ElevationViewFrame& frame, double& minH, double& maxH)
{
    const PickHotspot* start = nullptr;
    if (hotspots.GetSize() >= 3) {
        // With three or more hotspots, the third one seeds low and high even when its neig id is
        // none of the four, so its h is part of the result.
        start = &hotspots[2];
    } else {
        for (USize i = 0; i < hotspots.GetSize() && start == nullptr; ++i)
            if (IsChainHotspot(hotspots[i].neigID))
                start = &hotspots[i];
    }
    if (start == nullptr)
        return false;
    double low = frame.H(start->at), high = low;
    for (const PickHotspot& hotspot : hotspots) {
        if (!IsChainHotspot(hotspot.neigID))
            continue;
        const double h = frame.H(hotspot.at);
        if (h < low)
            low = h;
        if (h > high)
            high = h;
    }
    minH = low;
    maxH = high;
    return true;
}

GS::Array<API_Coord> PickPathPoints(const GS::Array<API_Coord>& vertices, bool horizontalChain)
{
    GS::Array<API_Coord> points;
    for (USize i = 0; i + 1 < vertices.GetSize(); ++i) {
        const double angle = Auto_Marking::GetDirectionAngle(vertices[i], vertices[i + 1]);
        // A horizontal chain keeps the vertices that start segments at pi/2 or 3 pi/2; the final
        // vertex starts no segment and is never pushed.
        if (IsAngleAlong(angle, horizontalChain ? Pi / 2.0 : 0.0))
            points.Push(vertices[i]);
    }
    return points;
}

bool OverallPickDimensionLine(const GS::Array<API_Coord>& points, const API_Coord& click, bool horizontalChain, double gap,
                              OverallPickLine& line)
{
    if (points.GetSize() < 2)
        return false;
    // Along the chain: h for a horizontal one, v for a vertical one; across it the other.
    auto along = [horizontalChain](const API_Coord& p) { return horizontalChain ? p.x : p.y; };
    auto across = [horizontalChain](const API_Coord& p) { return horizontalChain ? p.y : p.x; };
    USize least = 0, greatest = 0;
    double mean = 0.0;
    for (USize i = 0; i < points.GetSize(); ++i) {
        // Strict comparisons keep the first of equal extremes.
        if (along(points[i]) < along(points[least]))
            least = i;
        if (along(points[i]) > along(points[greatest]))
            greatest = i;
        mean += across(points[i]);
    }
    mean /= double(points.GetSize());
    // The reference goes gap beyond the click, on the side of the mean that the click lies on. For
    // a horizontal chain with mean y 2 and gap 0.5, a click at y 5 gives 5.5 and a click at y 1
    // gives 0.5. A click exactly on the mean goes to the lower side.
    const double offset = across(click) > mean ? across(click) + gap : across(click) - gap;
    line.first = points[least];
    line.last = points[greatest];
    line.reference = horizontalChain ? API_Coord{click.x, offset} : API_Coord{offset, click.y};
    return true;
}
