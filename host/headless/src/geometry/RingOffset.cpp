#include "RingOffset.hpp"

#include <cmath>
#include <optional>

namespace Geometry::Ring {

namespace {

// Edges shorter than this have no direction and are carried along.
constexpr double NoLength = 1e-9;
// A moved edge must keep at least this much of its length.
constexpr double KeptLength = 1e-9;

// One edge of the ring and the curve it moves onto.
struct MovedEdge {
    bool hasLength = false;
    bool arc = false;
    Vec from{}, to{};
    Vec direction{};      // straight edges: unit direction
    Vec normal{};         // straight edges: unit normal to the right
    Circle circle{};      // arcs: the original circle
    double radius = 0.0;  // arcs: the moved radius
    double sweep = 0.0;

    // The moved curve's point next to the given end of the edge.
    Vec MovedEnd(Vec end, double shift) const
    {
        if (!arc)
            return end + shift * normal;
        return circle.centre + (radius / circle.radius) * (end - circle.centre);
    }
};

std::vector<MovedEdge> MoveEdges(const std::vector<Vec>& vertices, const std::vector<double>& sweeps, double shift,
                                 bool& collapsed)
{
    const std::size_t count = vertices.size();
    std::vector<MovedEdge> edges(count);
    for (std::size_t e = 0; e < count; ++e) {
        MovedEdge& edge = edges[e];
        edge.from = vertices[e];
        edge.to = vertices[(e + 1) % count];
        edge.sweep = sweeps[e];
        const double length = Length(edge.to - edge.from);
        edge.hasLength = length > NoLength;
        if (!edge.hasLength)
            continue;
        edge.arc = std::fabs(edge.sweep) > StraightSweep;
        if (edge.arc) {
            // Right of an arc that turns left is away from its centre.
            edge.circle = ArcCircle(edge.from, edge.to, edge.sweep);
            edge.radius = edge.circle.radius + (edge.sweep > 0.0 ? shift : -shift);
            if (!(edge.radius > NoLength))
                collapsed = true;
        } else {
            edge.direction = (1.0 / length) * (edge.to - edge.from);
            edge.normal = Vec{edge.direction.y, -edge.direction.x};
        }
    }
    return edges;
}

Vec Nearest(const Vec* candidates, int count, Vec target)
{
    Vec best = candidates[0];
    for (int i = 1; i < count; ++i) {
        if (Length(candidates[i] - target) < Length(best - target))
            best = candidates[i];
    }
    return best;
}

std::optional<Vec> MeetLines(Vec a, Vec da, Vec b, Vec db)
{
    const double denominator = Cross(da, db);
    if (std::fabs(denominator) < 1e-12) {
        if (Dot(da, db) > 0.0)
            return 0.5 * (a + b);
        return std::nullopt;  // the edge turns straight back: no mitre
    }
    return a + (Cross(b - a, db) / denominator) * da;
}

std::optional<Vec> MeetLineCircle(Vec a, Vec d, Vec centre, double radius, Vec target)
{
    const Vec ac = a - centre;
    const double b = Dot(d, ac);
    double discriminant = b * b - (Dot(ac, ac) - radius * radius);
    if (discriminant < 0.0) {
        if (discriminant < -1e-10 * (1.0 + radius * radius))
            return std::nullopt;
        discriminant = 0.0;
    }
    const double root = std::sqrt(discriminant);
    const Vec candidates[2] = {a + (-b + root) * d, a + (-b - root) * d};
    return Nearest(candidates, 2, target);
}

std::optional<Vec> MeetCircles(Vec c1, double r1, Vec c2, double r2, Vec target)
{
    const Vec between = c2 - c1;
    const double d = Length(between);
    if (d < 1e-12)
        return std::nullopt;
    const Vec u = (1.0 / d) * between;
    const double along = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    double h2 = r1 * r1 - along * along;
    if (h2 < 0.0) {
        if (h2 < -1e-10 * (1.0 + r1 * r1))
            return std::nullopt;
        h2 = 0.0;
    }
    const double h = std::sqrt(h2);
    const Vec base = c1 + along * u;
    const Vec across{-u.y, u.x};
    const Vec candidates[2] = {base + h * across, base - h * across};
    return Nearest(candidates, 2, target);
}

// Where the moved incoming and outgoing edges of a vertex meet.
std::optional<Vec> MitreJoin(const MovedEdge& in, const MovedEdge& out, double shift)
{
    const Vec a = in.MovedEnd(in.to, shift);
    const Vec b = out.MovedEnd(out.from, shift);
    const Vec target = 0.5 * (a + b);
    if (Length(a - b) <= 1e-12 * (1.0 + Length(a)))
        return target;
    if (!in.arc && !out.arc)
        return MeetLines(a, in.direction, b, out.direction);
    if (!in.arc)
        return MeetLineCircle(a, in.direction, out.circle.centre, out.radius, target);
    if (!out.arc)
        return MeetLineCircle(b, out.direction, in.circle.centre, in.radius, target);
    return MeetCircles(in.circle.centre, in.radius, out.circle.centre, out.radius, target);
}

double Wrap(double angle) { return angle - 2.0 * M_PI * std::round(angle / (2.0 * M_PI)); }

// The moved arc's sweep between its moved ends, taken nearest the original.
double MovedSweep(const MovedEdge& edge, Vec from, Vec to)
{
    const Vec a = from - edge.circle.centre;
    const Vec b = to - edge.circle.centre;
    const double raw = std::atan2(Cross(a, b), Dot(a, b));
    return raw + Wrap(edge.sweep - raw);
}

bool KeepsDirection(const MovedEdge& edge, Vec from, Vec to, double& sweep)
{
    if (!edge.arc)
        return Dot(to - from, edge.direction) > KeptLength;
    sweep = MovedSweep(edge, from, to);
    return sweep * edge.sweep > 0.0 && std::fabs(sweep) * edge.radius > KeptLength;
}

}  // namespace

GSErrCode OffsetRing(const ContourRing& ring, double offset, ContourRing& moved)
{
    const std::size_t listed = ring.vertices.size();
    const std::size_t count = ring.repeatsFirst ? listed - 1 : listed;
    const double area = SignedArea(ring);
    if (count < 2 || !(std::fabs(area) > 0.0))
        return ErrParam;
    moved = ring;
    if (offset == 0.0)
        return NoError;

    // Away from the enclosed region is to the right of a counter-clockwise ring.
    const double shift = area > 0.0 ? offset : -offset;
    const std::vector<Vec> vertices(ring.vertices.begin(), ring.vertices.begin() + std::ptrdiff_t(count));
    bool collapsed = false;
    const std::vector<MovedEdge> edges = MoveEdges(vertices, ring.sweeps, shift, collapsed);
    if (collapsed)
        return ErrPolygonCollapsed;

    std::vector<std::size_t> withLength;
    for (std::size_t e = 0; e < count; ++e) {
        if (edges[e].hasLength)
            withLength.push_back(e);
    }
    if (withLength.size() < 2)
        return ErrParam;

    // Each vertex goes to the join of the last edge with a length before it
    // and the first one from it on.
    std::vector<Vec> joined(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t out = i;
        while (!edges[out].hasLength)
            out = (out + 1) % count;
        std::size_t in = (i + count - 1) % count;
        while (!edges[in].hasLength)
            in = (in + count - 1) % count;
        const std::optional<Vec> join = MitreJoin(edges[in], edges[out], shift);
        if (!join)
            return ErrPolygonCollapsed;
        joined[i] = *join;
    }
    for (std::size_t e : withLength) {
        double sweep = 0.0;
        if (!KeepsDirection(edges[e], joined[e], joined[(e + 1) % count], sweep))
            return ErrPolygonCollapsed;
        if (edges[e].arc)
            moved.sweeps[e] = sweep;
    }
    for (std::size_t i = 0; i < count; ++i)
        moved.vertices[i] = joined[i];
    if (ring.repeatsFirst)
        moved.vertices[count] = joined[0];
    return NoError;
}

}  // namespace Geometry::Ring
