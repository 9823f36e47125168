/*
 * Shifts the panel grid along one axis so that a grid line passes through the clicked point.
 */
#include "ceiling_mineral/KMBLayingStart.hpp"

#include <cmath>

KMBGridStart KMBLayingStart(double click, double anchor, double defaultMin, double pitch)
{
    const double t = click - anchor - defaultMin;
    const double q = t / pitch;
    // An exact multiple counts as exact.
    const double whole = std::trunc(q + (q >= 0.0 ? 1e-9 : -1e-9));
    // For example, t 2.5 and pitch 0.6 give q 4.17, whole 4 and r -0.5, so mMin is 0.5.
    const double r = t - whole * pitch - pitch;
    return KMBGridStart{defaultMin + r, -r};
}
