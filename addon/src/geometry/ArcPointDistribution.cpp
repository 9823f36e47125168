/*
 * Spreads points along an arc given by its chord and signed sweep: one EndGap of arc past the
 * start, then one every Spacing, then one EndGap before the end, each pushed with its facing
 * angle. Arc lengths become angles by dividing by the radius.
 */
#include "geometry/ArcPointDistribution.hpp"

#include <cmath>

#include "geometry/ChordArcs.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"

namespace {

constexpr double EndGap = 0.2;
constexpr double Spacing = 0.8;
// Whole numbers of spacings count as whole whatever the rounding.
constexpr double CountTolerance = 1e-9;

double FacingAngle(const API_Coord& point, const API_Coord& centre, double sweep)
{
    return sweep >= 0.0 ? EdgeAngle2Pi(point, centre) : EdgeAngle2Pi(centre, point);
}

}  // namespace

void DistributePointsOnArc(API_Coord start, API_Coord end, double sweep, GS::Array<API_Coord>& points, GS::Array<double>& angles)
{
    API_Coord centre;
    if (!ArcCenterFromChord(start, end, sweep, centre))
        return;
    const double r = DistanceBetweenPoints(start, centre);
    if (!(r > 0.0) || !std::isfinite(r))
        return;
    const double endAngle = sweep < 0.0 ? -EndGap / r : EndGap / r;
    const double step = sweep < 0.0 ? -Spacing / r : Spacing / r;

    auto append = [&](const API_Coord& p) {
        points.Push(p);
        angles.Push(FacingAngle(p, centre, sweep));
    };
    API_Coord current;
    RotatePointAbout(start, centre, endAngle, current);
    append(current);
    // Keeps the last stepped point one EndGap clear of the final point. With r 1 and sweep pi/2,
    // (1.5708 - 0.6) / 0.8 truncates to 1, giving angles 0.2, 1.0 and 1.3708. Below three end gaps
    // the quotient stays under 0.75, so the loop does not run.
    const long count = long(std::trunc(std::fabs((sweep - 3.0 * endAngle) / step) + CountTolerance));
    for (long i = 0; i < count; ++i) {
        API_Coord next;
        RotatePointAbout(current, centre, step, next);
        current = next;
        append(current);
    }
    API_Coord last;
    RotatePointAbout(end, centre, -endAngle, last);
    append(last);
}
