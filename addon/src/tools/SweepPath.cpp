/*
 * Turns a sweep's path into the slot arrays and end vectors that the sweep object's parameters
 * take, and builds an opening's outline to sweep along. ComputeSweepValues offsets every point
 * from the object's origin, flattening it for a selection path, and fills slots 1 to n. It then
 * either marks the path closed or adds an extra point and the two end directions. OpeningOutline
 * shifts the wall's reference line half the thickness toward the clicked side and raises a
 * rectangle from the sill to the sill plus the height.
 */
#include "tools/SweepPath.hpp"

#include <algorithm>
#include <cmath>

namespace {

API_Coord3D Minus(const API_Coord3D& a, const API_Coord3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// 0.1 * d / (|d|^2)^2: the direction the sweep's script expects at an end; a
// doubled end point gives no direction.
API_Coord3D EndVector(API_Coord3D d)
{
    // For d = (2, 0, 0), squared is 4 and the divisor 16, giving (0.0125, 0, 0); the result's
    // length is 0.1 over the cube of |d|.
    const double squared = d.x * d.x + d.y * d.y + d.z * d.z;
    if (squared == 0.0)
        return {0.0, 0.0, 0.0};
    const double divisor = squared * squared;
    return {0.1 * d.x / divisor, 0.1 * d.y / divisor, 0.1 * d.z / divisor};
}

}  // namespace

SweepValues ComputeSweepValues(const SweepPath& path, const API_Coord3D& origin, std::size_t slots)
{
    SweepValues values;
    const std::size_t n = path.points.size();
    if (n == 0)
        return values;
    const bool selection = path.kind == SweepPathKind::Selection;
    // Slot 0 and slot n + 1 lie beyond the points; e.g. 3 points with 10 slots keep 10, with 4
    // slots grow to 5.
    const std::size_t size = std::max(slots, n + 2);
    for (std::vector<double>* array : {&values.x, &values.y, &values.z, &values.angle})
        array->assign(size, 0.0);

    auto relative = [&](const API_Coord3D& p) {
        API_Coord3D r = Minus(p, origin);
        // A selection path is laid flat at the origin's height.
        if (selection)
            r.z = 0.0;
        return r;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const API_Coord3D r = relative(path.points[i]);
        values.x[i + 1] = r.x;
        values.y[i + 1] = r.y;
        values.z[i + 1] = r.z;
        // Opening paths take no arc angles; an arcs list shorter than the points leaves the
        // remaining angles 0.
        if (path.kind != SweepPathKind::Opening && i < path.arcs.size())
            values.angle[i + 1] = path.arcs[i];
    }
    // The stored count is one less than the points, e.g. 4 points give 3.
    values.numbersOfPoint = double(n) - 1.0;

    const API_Coord3D& last = path.points[n - 1];
    // Closed means the last point lies exactly on the origin, with height ignored for a selection;
    // a closed path keeps a zero extra slot and zero end vectors.
    values.closed = last.x == origin.x && last.y == origin.y && (selection || last.z == origin.z);
    if (values.closed)
        return values;

    // The extra slot repeats the first point for an opening or a one-point path, otherwise the
    // second point.
    const API_Coord3D extra = relative(path.kind == SweepPathKind::Opening || n < 2 ? path.points[0] : path.points[1]);
    values.x[n + 1] = extra.x;
    values.y[n + 1] = extra.y;
    values.z[n + 1] = extra.z;
    if (n >= 2) {
        // Both end directions point outward: from the second point to the first, and from the
        // next-to-last to the last.
        API_Coord3D start = Minus(path.points[0], path.points[1]);
        API_Coord3D end = Minus(path.points[n - 1], path.points[n - 2]);
        if (selection)
            start.z = end.z = 0.0;
        values.startVect = EndVector(start);
        values.endVect = EndVector(end);
    }
    return values;
}

std::vector<API_Coord3D> OpeningOutline(const API_Coord& wallBegin, const API_Coord& wallEnd, double thickness,
                                        double centreDistance, double sill, double width, double height, bool isDoor,
                                        const API_Coord& clicked)
{
    const double dx = wallEnd.x - wallBegin.x, dy = wallEnd.y - wallBegin.y;
    const double length = std::hypot(dx, dy);
    // A zero-length wall gives a zero direction, so no offset is applied and every corner falls on
    // the begin point in plan.
    const API_Coord u = length > 0.0 ? API_Coord{dx / length, dy / length} : API_Coord{0.0, 0.0};
    // Positive side means the click lies left of the begin-to-end direction, negative right, zero
    // on the line, which then stays unshifted.
    const double side = (wallBegin.y - wallEnd.y) * clicked.x + (wallEnd.x - wallBegin.x) * clicked.y + wallBegin.x * wallEnd.y -
                        wallEnd.x * wallBegin.y;
    API_Coord b = wallBegin;
    if (side < 0.0) {
        b.x += u.y * thickness / 2.0;
        b.y += -u.x * thickness / 2.0;
    } else if (side > 0.0) {
        b.x += -u.y * thickness / 2.0;
        b.y += u.x * thickness / 2.0;
    }
    // centreDistance runs along the wall from its shifted begin point; e.g. centre 3 and width 1
    // put the jambs at 2.5 and 3.5.
    const double near = centreDistance - width / 2.0, far = centreDistance + width / 2.0;
    const API_Coord a{b.x + near * u.x, b.y + near * u.y};
    const API_Coord c{b.x + far * u.x, b.y + far * u.y};
    const double top = sill + height;
    std::vector<API_Coord3D> outline{{a.x, a.y, sill}, {a.x, a.y, top}, {c.x, c.y, top}, {c.x, c.y, sill}};
    // A window repeats its first corner to close the loop.
    if (!isDoor)
        outline.push_back({a.x, a.y, sill});
    return outline;
}
