/*
 * Lays out keel lines across a floor outline and counts the keel pieces they cut. PlanLines
 * chooses horizontal, vertical or oblique lines from the angle, the bounding box and the spacing;
 * oblique lines start from the outline extent that GetKeelExtent measures. CountKeelPieces then
 * places each line in turn, intersects it with every segment and arc of the ContourList, sorts the
 * crossings along the line and pairs them. The list must already hold its end flags and arc data.
 * KeelPolygonFrom and KeelDirection prepare the polygon and angle written into a keel object.
 */
#include "floor/KeelLayout.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/GeometryLibrary.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr double Tol = 0.00001;
constexpr double PieceMinLength = 0.01;

bool Near(double a, double b) { return std::fabs(a - b) < Tol; }
bool IsHorizontalAngle(double a) { return Near(a, 0.0) || Near(a, Pi) || Near(a, 2.0 * Pi); }
bool IsVerticalAngle(double a) { return Near(a, Pi / 2.0) || Near(a, 3.0 * Pi / 2.0); }
bool StrictlyBetween(double v, double a, double b) { return v > std::min(a, b) && v < std::max(a, b); }
double Angle(const API_Coord& from, const API_Coord& to) { return AngleOfPoints(from, to, false); }
// The small epsilon lets a quotient such as 4.9999999999, left by rounding, count as 5 lines.
// Zero, negative and NaN quotients give 0.
double TruncCount(double x) { return x > 0.0 ? std::trunc(x + 1e-9) : 0.0; }

}  // namespace

KeelPolygon KeelPolygonFrom(const SourcePolygon& polygon)
{
    KeelPolygon kp;
    const std::size_t n = polygon.coords.size();
    // Every vertex is shifted so that the first one becomes the origin. An empty polygon pushes no
    // coordinates.
    const API_Coord first = n > 0 ? polygon.coords[0] : API_Coord{0.0, 0.0};
    for (const API_Coord& c : polygon.coords)
        kp.coords.Push(API_Coord{c.x - first.x, c.y - first.y});
    for (Int32 end : polygon.ends)
        kp.pends.Push(int(end));
    // There is one entry per vertex, 0 for a straight edge. API_PolyArc::begIndex is 1-based, so
    // an arc at begIndex k goes into entry k-1; arcs with an index out of range are dropped.
    kp.arcs.SetSize(USize(n));
    kp.arcs.Fill(0.0);
    for (const API_PolyArc& arc : polygon.arcs) {
        if (arc.begIndex >= 1 && std::size_t(arc.begIndex) <= n)
            kp.arcs[USize(arc.begIndex - 1)] = arc.arcAngle;
    }
    // The counts are clamped to the largest short value.
    kp.vertexCount = short(std::min<std::size_t>(n, 32767));
    kp.subPolyCount = short(std::min<std::size_t>(polygon.ends.size(), 32767));
    return kp;
}

double KeelDirection(const API_Coord& s, const API_Coord& e)
{
    // The direction is folded onto the half-plane of growing x. For example, 120° becomes 300° and
    // 200° becomes 20°; 90° itself stays 90°.
    double g = VectorAngle2Pi(API_Coord{e.x - s.x, e.y - s.y});
    if (g >= Pi / 2.0 && g < Pi)
        g += Pi;
    if (g >= Pi && g < 3.0 * Pi / 2.0)
        g -= Pi;
    return g;
}

bool IntersectKeelLineWithSegment(KeelLine& line, const API_Coord& p, const API_Coord& q)
{
    // The edge is classified so that edges parallel to the line are skipped and axis-aligned edges
    // avoid a division by zero.
    const double d = Angle(p, q);
    const bool horizontal = IsHorizontalAngle(d);
    const bool vertical = IsVerticalAngle(d);
    API_Coord hit{0.0, 0.0};
    switch (line.mode) {
        case KeelLine::Horizontal:
            // A crossing must lie strictly inside the edge's y range, so a line through an edge
            // end gives no hit here.
            if (horizontal || !StrictlyBetween(line.c, p.y, q.y))
                return false;
            // Example of the interpolation: p=(0,0), q=(4,2), c=1 gives x = 0 - (-1)(-4)/(-2) = 2,
            // so the hit is (2,1).
            hit = vertical ? API_Coord{(p.x + q.x) / 2.0, line.c}
                           : API_Coord{p.x - (p.y - line.c) * (p.x - q.x) / (p.y - q.y), line.c};
            break;
        case KeelLine::Vertical:
            if (vertical || !StrictlyBetween(line.c, p.x, q.x))
                return false;
            hit = horizontal ? API_Coord{line.c, (p.y + q.y) / 2.0}
                             : API_Coord{line.c, p.y - (p.y - q.y) * (p.x - line.c) / (p.x - q.x)};
            break;
        default: {
            const double m = line.m;
            const double c = line.c;
            if (horizontal) {
                const double y = (p.y + q.y) / 2.0;
                const double x = (y - c) / m;
                if (!StrictlyBetween(x, p.x, q.x))
                    return false;
                hit = API_Coord{x, y};
            } else if (vertical) {
                const double x = (p.x + q.x) / 2.0;
                const double y = m * x + c;
                if (!StrictlyBetween(y, p.y, q.y))
                    return false;
                hit = API_Coord{x, y};
            } else {
                // The line's angle is folded into [0, pi). Because the edge angle d lies in [0,
                // 2pi), parallel edges are tested against a, a+pi and a-pi.
                const double a = std::atan(m) < 0.0 ? std::atan(m) + Pi : std::atan(m);
                if (Near(d, a) || Near(d, a + Pi) || Near(d, a - Pi))
                    return false;
                // This is the crossing of y = m x + c with the line through p and q, solved for x.
                // For a non-vertical edge, the x range check alone places the point on the
                // segment.
                const double x = ((p.y - c) * (p.x - q.x) - (p.y - q.y) * p.x) / ((p.x - q.x) * m - (p.y - q.y));
                if (!StrictlyBetween(x, p.x, q.x))
                    return false;
                hit = API_Coord{x, m * x + c};
            }
            break;
        }
    }
    // Only points[0] is written; points[1] keeps whatever it held before.
    line.points[0] = hit;
    return true;
}

bool IntersectKeelLineWithArc(KeelLine& line, const API_Coord& centre, double r)
{
    const double c = line.c;
    switch (line.mode) {
        case KeelLine::Horizontal: {
            if (r < std::fabs(centre.y - c))
                return false;
            // A tangent line gives h = 0 and two equal points; max keeps a tiny negative value
            // left by rounding out of sqrt.
            const double h = std::sqrt(std::max(0.0, r * r - (c - centre.y) * (c - centre.y)));
            line.points[0] = API_Coord{centre.x - h, c};
            line.points[1] = API_Coord{centre.x + h, c};
            return true;
        }
        case KeelLine::Vertical: {
            if (r < std::fabs(centre.x - c))
                return false;
            const double h = std::sqrt(std::max(0.0, r * r - (c - centre.x) * (c - centre.x)));
            line.points[0] = API_Coord{c, centre.y - h};
            line.points[1] = API_Coord{c, centre.y + h};
            return true;
        }
        default: {
            const double m = line.m;
            // Putting y = m x + c into the circle gives A x² + B x + C = 0 with A = m²+1, and f is
            // B. Dividing by -2A yields the roots (-B ± √d)/2A. Both points lie on the whole
            // circle; callers check the arc with IsWithinArcSweep.
            const double f = 2.0 * m * (c - centre.y) - 2.0 * centre.x;
            const double d = f * f - 4.0 * (m * m + 1.0) * ((c - centre.y) * (c - centre.y) - r * r + centre.x * centre.x);
            if (d < 0.0)
                return false;
            const double x1 = (f - std::sqrt(d)) / (-2.0 * (m * m + 1.0));
            const double x2 = (f + std::sqrt(d)) / (-2.0 * (m * m + 1.0));
            line.points[0] = API_Coord{x1, m * x1 + c};
            line.points[1] = API_Coord{x2, m * x2 + c};
            return true;
        }
    }
}

bool IsWithinArcSweep(const API_Coord& a, const API_Coord& b, double t, const API_Coord& point)
{
    API_Coord centre{0.0, 0.0};
    ArcCenterFromChord(a, b, t, centre);
    // For a clockwise arc (negative t) all angles are negated, so one counter-clockwise test
    // covers both cases.
    const double sigma = t < 0.0 ? -1.0 : 1.0;
    const double v = sigma * Angle(centre, a);
    const double w = sigma * Angle(centre, b);
    const double x = sigma * Angle(centre, point);
    // The first case is an unwrapped sweep with x strictly between v and w. The second is a sweep
    // that wraps past angle 0. Points exactly at the arc ends are excluded.
    return (v <= w && v < x && x < w) || (v > w && (x > v || x < w));
}

void SortKeelPoints(std::vector<API_Coord>& points, double direction)
{
    // Vertical lines sort by y and all others by x. A stable sort keeps points with equal keys in
    // the order they were found.
    const bool byY = IsVerticalAngle(direction);
    std::stable_sort(points.begin(), points.end(),
                     [byY](const API_Coord& p, const API_Coord& q) { return byY ? p.y < q.y : p.x < q.x; });
}

double GetKeelExtent(const ContourList& list, double b, API_Coord& start)
{
    // One subtraction is enough for callers passing a + pi/2 with a below 2pi.
    if (b > 2.0 * Pi)
        b -= 2.0 * Pi;
    const double slope = std::tan(b);
    std::vector<API_Coord> vertices;
    const USize n = list.GetSize();
    // The loop walks only the first sub-contour, stopping at the first end flag. For arc edges it
    // adds where the circle meets the line through its centre in direction b, which are the arc's
    // extreme points in that direction when they lie within its sweep.
    for (USize i = 0; i < n && list[i].endFlag != 1.0; ++i) {
        const Coord_Index& e = list[i];
        vertices.push_back(e.Vertex());
        if (!e.IsArc() || i + 1 >= n)
            continue;
        KeelLine across;
        across.mode = KeelLine::Oblique;
        across.m = slope;
        across.c = e.centreY - slope * e.centreX;
        if (!IntersectKeelLineWithArc(across, API_Coord{e.centreX, e.centreY}, e.radius))
            continue;
        for (const API_Coord& p : across.points) {
            if (IsWithinArcSweep(e.Vertex(), list[i + 1].Vertex(), e.arcAngle, p))
                vertices.push_back(p);
        }
    }
    if (vertices.empty()) {
        start = API_Coord{0.0, 0.0};
        return 0.0;
    }
    std::vector<API_Coord> projections;
    for (const API_Coord& v : vertices)
        projections.push_back(ProjectPointOnLine(v, API_Coord{0.0, 0.0}, API_Coord{1.0, slope}));
    std::vector<API_Coord> sorted = projections;
    SortKeelPoints(sorted, b);
    const double extent = DistanceBetweenPoints(sorted.front(), sorted.back());
    // The side the keels start from depends on the quadrant of b. The start is a vertex whose
    // offset from that end point is perpendicular to (1, slope), meaning it projects onto that
    // point. The last match wins, and the first vertex is used when none matches.
    const bool firstStarts = (b > Tol && b < Pi / 2.0 - Tol) || (b > 3.0 * Pi / 2.0 + Tol && b < 2.0 * Pi - Tol);
    const API_Coord p = firstStarts ? sorted.front() : sorted.back();
    start = vertices.front();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const API_Coord& v = vertices[i];
        if (std::fabs((v.y - p.y) * slope + (v.x - p.x)) < Tol)
            start = v;
    }
    return extent;
}

namespace {

// The lines of the layout, and their common setup.
struct KeelLines {
    // Line k of the layout has constant first + k·step: y for horizontal lines, x for vertical
    // ones, or the y intercept for oblique ones.
    KeelLine::Mode mode = KeelLine::Horizontal;
    double count = 0.0;
    double first = 0.0;  // the constant (or intercept) of line 0
    double step = 0.0;   // added per line
    double slope = 0.0;
    double direction = 0.0;  // for sorting
};

KeelLines PlanLines(const ContourList& list, const API_Coord& boxMin, const API_Coord& boxMax, double s, double a)
{
    KeelLines lines;
    if (IsHorizontalAngle(a)) {
        lines.mode = KeelLine::Horizontal;
        // Example: a box 3 high with spacing 1 gives a count of 3 and lines at boxMin.y + 1, + 2
        // and + 3.
        lines.count = TruncCount((boxMax.y - boxMin.y) / s);
        lines.first = boxMin.y;
        lines.step = s;
        lines.direction = 0.0;
    } else if (IsVerticalAngle(a)) {
        lines.mode = KeelLine::Vertical;
        lines.count = TruncCount((boxMax.x - boxMin.x) / s);
        lines.first = boxMin.x;
        lines.step = s;
        lines.direction = Pi / 2.0;
    } else {
        lines.mode = KeelLine::Oblique;
        lines.slope = std::tan(a);
        API_Coord p{0.0, 0.0};
        const double extent = GetKeelExtent(list, a + Pi / 2.0, p);
        lines.count = TruncCount(extent / s);
        lines.first = p.y - lines.slope * p.x;
        // The intercept step is divided by cos(a) so that neighbouring lines lie s apart. For a =
        // pi/4 and s = 1 the step is about 1.414.
        lines.step = s / std::cos(a);
        lines.direction = a;
    }
    return lines;
}

}  // namespace

double KeelLineCount(const ContourList& list, const API_Coord& boxMin, const API_Coord& boxMax, double spacing, double a)
{
    // Written as a negated comparison so that a NaN spacing is rejected as well.
    if (!(spacing > 0.0))
        return 0.0;
    return PlanLines(list, boxMin, boxMax, spacing, a).count;
}

int CountKeelPieces(const ContourList& list, const API_Coord& boxMin, const API_Coord& boxMax, double spacing, double a)
{
    if (!(spacing > 0.0))
        return 0;
    const KeelLines lines = PlanLines(list, boxMin, boxMax, spacing, a);
    const USize n = list.GetSize();
    int pieces = 0;
    std::vector<API_Coord> points;
    for (double k = 1.0; k <= lines.count; k += 1.0) {
        KeelLine line;
        line.mode = lines.mode;
        line.m = lines.slope;
        line.c = lines.first + k * lines.step;
        points.clear();
        // The last entry has no following vertex, and an entry with end flag 1 closes its
        // sub-contour, so neither one starts an edge.
        for (USize i = 0; i + 1 < n; ++i) {
            const Coord_Index& e = list[i];
            if (e.endFlag == 1.0)
                continue;
            const Coord_Index& next = list[i + 1];
            if (!e.IsArc()) {
                if (IntersectKeelLineWithSegment(line, e.Vertex(), next.Vertex()))
                    points.push_back(line.points[0]);
            } else if (IntersectKeelLineWithArc(line, API_Coord{e.centreX, e.centreY}, e.radius)) {
                for (const API_Coord& p : line.points) {
                    if (IsWithinArcSweep(e.Vertex(), next.Vertex(), e.arcAngle, p))
                        points.push_back(p);
                }
            }
        }
        SortKeelPoints(points, lines.direction);
        // After sorting, the crossings pair up as 0–1, 2–3 and so on, and an odd last crossing is
        // ignored. For example, crossings at x = 1, 3, 5 and 8 give two pieces.
        for (std::size_t j = 0; j + 1 < points.size(); j += 2) {
            if (DistanceBetweenPoints(points[j], points[j + 1]) > PieceMinLength)
                ++pieces;
        }
    }
    return pieces;
}
