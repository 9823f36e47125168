/*
 * Moves a paving's grid origin back by whole modules so that a clicked point lies on a grid line
 * of its pattern. ShiftStartPoint measures the click from the absolute origin (position plus
 * origin), takes the module sizes by pattern type, and subtracts h and gy, the distance from the
 * click forward to a module boundary. ClickInObjectFrame brings a plan click into the unrotated
 * frame that ShiftStartPoint takes, and ShiftForAnchor offsets the origin by one joint for the
 * chosen corner.
 */
#include "floor/StartPointRule.hpp"

#include <cmath>
#include <optional>

#include "geometry/GeometryLibrary.hpp"
#include "shell/WholeNumber.hpp"

namespace {

// Absorbs rounding, so a quotient a hair below a whole number, such as 2.9999999999, truncates to
// 3 and not to 2.
constexpr double TruncTolerance = 1e-9;
constexpr double MinDivisor = 1e-9;

// A quotient truncated toward zero; an exact multiple counts as exact.
double Trunc(double x) { return std::trunc(x + (x >= 0.0 ? TruncTolerance : -TruncTolerance)); }

// A truncated quotient of 0 yields 2, not 1, so a click inside the first module moves the origin
// back two modules.
double NextOrSecond(double n) { return n != 0.0 ? n + 1.0 : 2.0; }

}  // namespace

bool PatternReadable(const PavingPattern& p)
{
    return WholeNumberOf<int>(p.type) && WholeNumberOf<int>(p.breakCount) && WholeNumberOf<int>(p.widthCount);
}

bool ShiftStartPoint(const PavingPattern& p, const API_Coord& position, API_Coord& origin, const API_Coord& click)
{
    if (!PatternReadable(p))
        return false;
    const double m = position.x + origin.x;
    const double l = position.y + origin.y;
    const double u = click.x - m;
    const double v = click.y - l;
    const double L = p.length + p.gap;
    const double W = p.width + p.gap;
    const double g = p.gap;
    const double brk = std::trunc(p.breakCount);
    double h = 0.0;
    double gy = 0.0;
    switch (*WholeNumberOf<int>(p.type)) {
        case 1: {
            if (L <= MinDivisor || brk < 1.0 || W <= MinDivisor)
                return false;
            // Example: with L = 0.6 and u = 0.3, Trunc gives 0 and NextOrSecond gives 2, so h =
            // 1.2 - 0.3 = 0.9 and the click ends up two modules from the new origin.
            h = NextOrSecond(Trunc(u / L)) * L - u;
            gy = NextOrSecond(Trunc(v / (brk * W))) * W * brk - v + g;
            break;
        }
        case 2: {
            const double s = std::sqrt(2.0);
            if (W <= MinDivisor || L <= MinDivisor)
                return false;
            h = NextOrSecond(Trunc(u / (W * s))) * W * s - u + g / s;
            gy = NextOrSecond(Trunc(v / (L / s))) * L / s - v - p.width / s;
            break;
        }
        case 3:
        case 4:
        case 5:
        case 6: {
            if (L <= MinDivisor)
                return false;
            // These types have no second-module rule: with u = 1.2 and L = 0.6, Trunc gives 2 and
            // h = 0.6, which leaves the click three modules out.
            h = (Trunc(u / L) + 1.0) * L - u;
            gy = (Trunc(v / L) + 1.0) * L - v;
            break;
        }
        case 7:
        case 8: {
            // The width count is clamped to 0..widths.size(), so the sum never reads past the
            // widths.
            const long w = long(std::trunc(std::min(std::max(p.widthCount, 0.0), double(p.widths.size()))));
            double sum = 0.0;
            for (long i = 0; i < w; ++i)
                sum += p.widths[std::size_t(i)];
            const double cycle = double(w) * g + sum;
            if (L <= MinDivisor || brk < 1.0 || cycle <= MinDivisor)
                return false;
            const double c = Trunc(v / cycle) + 1.0;
            // c counts cycles up to the click: far beyond any whole number
            // (a click at the end of the plane and a hair-thin cycle) the
            // click is out of reach.
            const std::optional<long> turn = WholeNumberOf<long>(double(w) * c + 1.0);
            if (!turn)
                return false;
            const long b = long(brk);
            // d is the click row's place in the stagger cycle: 1 means unshifted and 0 means the
            // last row, shifted b - 1 times. Example: w = 3, c = 1 and b = 2 give turn 4, d = 0
            // and one stagger.
            const long d = *turn % b;
            gy = c * cycle - v;
            if (d == 1) {
                h = (Trunc(u / L) + 1.0) * L - u;
            } else {
                const double shifted = double(d != 0 ? d - 1 : b - 1) * p.stagger + u;
                h = (Trunc(shifted / L) + 1.0) * L - shifted;
            }
            break;
        }
        // Other types leave h and gy at 0, so the origin stays as it was and the result is still
        // true.
        default: break;
    }
    origin.x -= h;
    origin.y -= gy;
    return true;
}

void ShiftForAnchor(Int32 anchor, double jointGap, API_Coord& origin)
{
    switch (anchor) {
        case AnchorTopLeft: origin.y += jointGap; break;
        case AnchorTopRight:
            origin.x += jointGap;
            origin.y += jointGap;
            break;
        case AnchorBottomRight: origin.x += jointGap; break;
        default: break;
    }
}

API_Coord ClickInObjectFrame(const API_Coord& click, const API_Coord& position, double angle)
{
    if (std::fabs(angle) <= 0.00001)
        return click;
    const double alpha = AngleOfPoints(position, click, false) - angle;
    const double d = DistanceBetweenPoints(position, click);
    return API_Coord{position.x + d * std::cos(alpha), position.y + d * std::sin(alpha)};
}
