// Clipping a polygon with arcs by an axis-aligned rectangle. Every edge is
// cut where the rectangle's sides cross it (arcs into shorter arcs of the
// same circle); the cut edges inside are joined into chains from one point of
// the rectangle's boundary to another, and the chains are closed into rings
// by walking the boundary counter-clockwise, picking up its corners.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ContourRing.hpp"
#include "GeometryPolygon2DDataIntersect.hpp"
#include "../HostInternals.hpp"

namespace Geometry {

namespace {

using Ring::Vec;

// Used by LineCuts to bring an arc's turn into a single full turn.
constexpr double Pi = 3.14159265358979323846;

// One edge of a ring, from a to b. For arcs, MakeEdge sets the circle, and SubEdge pieces keep the
// parent's centre and radius, so At and Tangent of a piece stay on the same circle.
struct Edge {
    Vec a, b;
    double sweep = 0.0;  // radians, counter-clockwise positive; 0 straight
    Vec centre{0.0, 0.0};
    double radius = 0.0;

    bool IsArc() const { return std::fabs(sweep) > Ring::StraightSweep; }
    double StartAngle() const { return std::atan2(a.y - centre.y, a.x - centre.x); }
    // Gives the point at parameter t in [0, 1]: linear along a straight edge, or by angle from a's
    // angle on an arc. On an arc sweeping Pi/2, At(0.5) lies Pi/4 past the start.
    Vec At(double t) const
    {
        if (!IsArc())
            return a + t * (b - a);
        const double angle = StartAngle() + t * sweep;
        return Vec{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    }
    // Direction of travel at t.
    Vec Tangent(double t) const
    {
        if (!IsArc())
            return b - a;
        // The radius is turned a quarter turn (left for counter-clockwise, right for clockwise) so
        // it points along the travel. Its length is the radius, not 1.
        const Vec p = At(t) - centre;
        return sweep > 0.0 ? Vec{-p.y, p.x} : Vec{p.y, -p.x};
    }
};

// Only arcs get a circle; straight edges keep centre and radius at zero.
Edge MakeEdge(Vec a, Vec b, double sweep)
{
    Edge e;
    e.a = a;
    e.b = b;
    e.sweep = sweep;
    if (e.IsArc()) {
        const Ring::Circle circle = Ring::ArcCircle(a, b, sweep);
        e.centre = circle.centre;
        e.radius = circle.radius;
    }
    return e;
}

// Returns the part of e between t0 and t1. The sweep scales with the parameter span: a Pi/2 sweep
// cut at 0.25 and 0.75 gives Pi/4. The ends are passed in so that cut points snapped onto a side
// stay snapped.
Edge SubEdge(const Edge& e, double t0, double t1, Vec from, Vec to)
{
    Edge s = e;
    s.a = from;
    s.b = to;
    s.sweep = e.sweep * (t1 - t0);
    return s;
}

struct Rect {
    double xMin, yMin, xMax, yMax;
    double W() const { return xMax - xMin; }
    double H() const { return yMax - yMin; }
    double Perimeter() const { return 2.0 * (W() + H()); }
};

using EdgeRing = std::vector<Edge>;

// The points of a ring's edges, arcs sampled, for inside tests.
std::vector<Vec> Sampled(const EdgeRing& ring)
{
    std::vector<Vec> points;
    for (const Edge& e : ring) {
        // An arc gives 32 points evenly spaced in parameter; a straight edge gives only its start.
        // Each edge's end is the next edge's start, so the points close up.
        const int steps = e.IsArc() ? 32 : 1;
        for (int i = 0; i < steps; ++i)
            points.push_back(e.At(double(i) / steps));
    }
    return points;
}

bool InsideSampled(const std::vector<Vec>& ring, Vec p)
{
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec a = ring[i], b = ring[j];
        // Counts crossings of the ray from p toward +x. The half-open test on y keeps a vertex
        // exactly at p.y from counting twice, and it also guarantees that b.y differs from a.y in
        // the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Signed area, positive for counter-clockwise rings. It adds the shoelace term of each chord to
// the circular segment between chord and arc given by Ring::ArcSegmentArea.
double RingArea(const EdgeRing& ring)
{
    double area = 0.0;
    for (const Edge& e : ring) {
        area += Ring::Cross(e.a, e.b) / 2.0;
        if (e.IsArc())
            area += Ring::ArcSegmentArea(e.a, e.b, e.sweep);
    }
    return area;
}

// Traces the same outline the other way: edge order reversed, ends swapped, sweep negated. Centre
// and radius stay valid because the circle is unchanged.
EdgeRing Reversed(const EdgeRing& ring)
{
    EdgeRing reversed;
    for (auto it = ring.rbegin(); it != ring.rend(); ++it) {
        Edge e = *it;
        std::swap(e.a, e.b);
        e.sweep = -e.sweep;
        reversed.push_back(e);
    }
    return reversed;
}

// Accepts only a single contour of four straight edges whose corners all sit on their own extreme
// x and y, with positive width and height. A rotated quadrilateral or a rhombus returns false, and
// the caller reports ErrParam.
bool ReadClipRect(const Polygon2DData& clip, Rect& rect)
{
    Ring::ContourRing ring;
    if (clip.nContours != 1 || !Ring::ReadContour(clip, 1, ring))
        return false;
    for (double sweep : ring.sweeps)
        if (std::fabs(sweep) > Ring::StraightSweep)
            return false;
    std::vector<Vec> corners = ring.vertices;
    // A repeated closing vertex would make five corners, so it is dropped before the count.
    if (ring.repeatsFirst)
        corners.pop_back();
    if (corners.size() != 4)
        return false;
    rect = Rect{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec& c : corners) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            return false;
        rect.xMin = std::min(rect.xMin, c.x);
        rect.yMin = std::min(rect.yMin, c.y);
        rect.xMax = std::max(rect.xMax, c.x);
        rect.yMax = std::max(rect.yMax, c.y);
    }
    for (const Vec& c : corners)
        if ((c.x != rect.xMin && c.x != rect.xMax) || (c.y != rect.yMin && c.y != rect.yMax))
            return false;
    return rect.W() > 0.0 && rect.H() > 0.0;
}

// The parameters in (0, 1) at which the edge meets the line x = v (vertical)
// or y = v, more than `tolerance` from its ends.
void LineCuts(const Edge& e, bool vertical, double v, double tolerance, std::vector<double>& cuts)
{
    auto coord = [&](Vec p) { return vertical ? p.x : p.y; };
    // Drops parameters at or past the ends, and points within tolerance of an end, so a vertex
    // lying on a side does not split off a near-zero piece.
    auto keep = [&](double t, Vec p) {
        if (t <= 0.0 || t >= 1.0)
            return;
        if (Ring::Length(p - e.a) <= tolerance || Ring::Length(p - e.b) <= tolerance)
            return;
        cuts.push_back(t);
    };
    if (!e.IsArc()) {
        const double da = coord(e.a) - v, db = coord(e.b) - v;
        // Only strict crossings count. An end exactly on the line gives no cut, because that
        // vertex already lies on it.
        if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0)) {
            // Linear interpolation: da = -1 and db = 3 give t = 0.25.
            const double t = da / (da - db);
            keep(t, e.At(t));
        }
        return;
    }
    // The line meets the full circle half a chord to either side of the centre's projection. A
    // tangent line, or one that misses the circle, gives no cut.
    const double offset = v - (vertical ? e.centre.x : e.centre.y);
    if (std::fabs(offset) >= e.radius)
        return;
    const double half = std::sqrt(e.radius * e.radius - offset * offset);
    const double start = e.StartAngle();
    for (double side : {-1.0, 1.0}) {
        const Vec p = vertical ? Vec{v, e.centre.y + side * half} : Vec{e.centre.x + side * half, v};
        // The angle from the start to the meeting point is measured in the sweep's direction and
        // wrapped into one turn, so dividing by the sweep gives the parameter. A sweep of Pi/2
        // with a turn of Pi/4 gives t = 0.5; a point off the arc gives t > 1, which keep drops.
        double turn = std::atan2(p.y - e.centre.y, p.x - e.centre.x) - start;
        if (e.sweep > 0.0) {
            while (turn < 0.0)
                turn += 2.0 * Pi;
            while (turn >= 2.0 * Pi)
                turn -= 2.0 * Pi;
        } else {
            while (turn > 0.0)
                turn -= 2.0 * Pi;
            while (turn <= -2.0 * Pi)
                turn += 2.0 * Pi;
        }
        keep(turn / e.sweep, p);
    }
}

// The edge cut at the rectangle's sides, the cut points on the sides exactly.
void CutEdge(const Edge& e, const Rect& rect, double tolerance, std::vector<Edge>& pieces)
{
    // Each cut remembers which side it came from so its point can be snapped onto that side.
    struct Cut {
        double t;
        bool vertical;
        double v;
    };
    std::vector<Cut> cuts;
    const std::pair<bool, double> lines[] = {{true, rect.xMin}, {true, rect.xMax}, {false, rect.yMin}, {false, rect.yMax}};
    for (const auto& line : lines) {
        std::vector<double> ts;
        LineCuts(e, line.first, line.second, tolerance, ts);
        for (double t : ts)
            cuts.push_back(Cut{t, line.first, line.second});
    }
    // Sorting by parameter makes the pieces follow the edge in order.
    std::sort(cuts.begin(), cuts.end(), [](const Cut& x, const Cut& y) { return x.t < y.t; });
    double t0 = 0.0;
    Vec from = e.a;
    for (const Cut& cut : cuts) {
        // Cuts at nearly the same parameter, such as where the edge passes through a corner, yield
        // one piece rather than an empty one.
        if (cut.t - t0 <= 1e-12)
            continue;
        // At can land slightly off the side through rounding, most of all on arcs. Setting the cut
        // coordinate exactly lets Keeps and BoundaryPosition treat the point as on the boundary.
        Vec to = e.At(cut.t);
        (cut.vertical ? to.x : to.y) = cut.v;
        pieces.push_back(SubEdge(e, t0, cut.t, from, to));
        t0 = cut.t;
        from = to;
    }
    // The last piece ends exactly at e.b; with no cuts, the piece is e itself.
    pieces.push_back(SubEdge(e, t0, 1.0, from, e.b));
}

bool StrictlyInside(const Rect& rect, Vec p, double tolerance)
{
    return p.x > rect.xMin + tolerance && p.x < rect.xMax - tolerance && p.y > rect.yMin + tolerance &&
           p.y < rect.yMax - tolerance;
}

// Whether a cut edge belongs to the clipped region: its middle inside, or on
// a side with the region (on its left) inside.
bool Keeps(const Edge& e, const Rect& rect, double tolerance)
{
    // A midpoint inside the margin keeps the piece, and one clearly outside drops it. What remains
    // runs along a side. Outlines are counter-clockwise and holes clockwise, so the region lies on
    // the left, and a point a small step to the left decides.
    const Vec m = e.At(0.5);
    if (StrictlyInside(rect, m, tolerance))
        return true;
    if (m.x < rect.xMin - tolerance || m.x > rect.xMax + tolerance || m.y < rect.yMin - tolerance || m.y > rect.yMax + tolerance)
        return false;
    const Vec d = e.Tangent(0.5);
    const double length = Ring::Length(d);
    // Only a zero-length straight piece has no direction; it is dropped.
    if (length == 0.0)
        return false;
    // The step is a thousandth of the shorter side plus tolerance: a 10 by 4 rectangle with
    // tolerance 0 gives 0.004.
    const double step = std::min(rect.W(), rect.H()) * 1e-3 + tolerance;
    const Vec left{-d.y / length, d.x / length};
    return StrictlyInside(rect, m + step * left, 0.0);
}

Vec Clamped(const Rect& rect, Vec p)
{
    return Vec{std::min(std::max(p.x, rect.xMin), rect.xMax), std::min(std::max(p.y, rect.yMin), rect.yMax)};
}

// The position of a boundary point along the rectangle's boundary,
// counter-clockwise from the lower-left corner.
double BoundaryPosition(const Rect& rect, Vec p)
{
    // Positions run from 0 to Perimeter: bottom 0..W, then right, top and left. A point is placed
    // on the side it is nearest to, with ties going bottom, right, top, left. In a 4 by 2
    // rectangle at the origin, (4,1) is at 5 and (0,1) at 4+2+4+1 = 11.
    p = Clamped(rect, p);
    const double toBottom = p.y - rect.yMin, toRight = rect.xMax - p.x, toTop = rect.yMax - p.y, toLeft = p.x - rect.xMin;
    const double nearest = std::min(std::min(toBottom, toRight), std::min(toTop, toLeft));
    if (nearest == toBottom)
        return p.x - rect.xMin;
    if (nearest == toRight)
        return rect.W() + (p.y - rect.yMin);
    if (nearest == toTop)
        return rect.W() + rect.H() + (rect.xMax - p.x);
    return 2.0 * rect.W() + rect.H() + (rect.yMax - p.y);
}

// A run of kept pieces from an entry point to an exit point on the boundary, with their
// BoundaryPosition values.
struct Chain {
    std::vector<Edge> edges;
    double entry = 0.0, exit = 0.0;
};

Edge Straight(Vec a, Vec b) { return MakeEdge(a, b, 0.0); }

// Writes the rings into a freshly initialised Polygon2DData with 1-based tables. Entry 0 of each
// handle is left cleared. Each ring gets its vertices plus a copy of its first, contourEnds[r + 1]
// holds the ring's last index, and each arc record names its two vertices and the sweep.
GSErrCode ToPolygon(const std::vector<EdgeRing>& contours, Polygon2DData& out)
{
    headless::HandedOver handedOver("a polygon's table (Geometry::Polygon2DData)");
    InitPolygon2DData(&out);
    USize vertices = 0, arcs = 0;
    for (const EdgeRing& ring : contours) {
        vertices += USize(ring.size() + 1);
        for (const Edge& e : ring)
            arcs += e.IsArc() ? 1 : 0;
    }
    auto allocate = [](USize entries, GSSize size) { return BMAllocateHandle(GSSize(entries + 1) * size, ALLOCATE_CLEAR); };
    GSHandle v = allocate(vertices, sizeof(Point2<double>));
    GSHandle a = arcs > 0 ? allocate(arcs, sizeof(PolyArcRec)) : nullptr;
    GSHandle c = allocate(USize(contours.size()), sizeof(Int32));
    // On any failed allocation, all three handles go to BMKillHandle and out keeps no tables.
    if (v == nullptr || c == nullptr || (arcs > 0 && a == nullptr)) {
        BMKillHandle(&v);
        BMKillHandle(&a);
        BMKillHandle(&c);
        return ErrMemoryFull;
    }
    out.vertices = reinterpret_cast<Point2<double>**>(v);
    out.arcs = reinterpret_cast<PolyArcRec**>(a);
    out.contourEnds = reinterpret_cast<Int32**>(c);
    out.nVertices = vertices;
    out.nArcs = arcs;
    out.nContours = USize(contours.size());
    Int32 at = 0, arcAt = 0;
    for (std::size_t r = 0; r < contours.size(); ++r) {
        const EdgeRing& ring = contours[r];
        const Int32 first = at + 1;
        for (const Edge& e : ring) {
            ++at;
            (*out.vertices)[at] = Point2<double>(e.a.x, e.a.y);
            if (e.IsArc())
                (*out.arcs)[++arcAt] = PolyArcRec{at, at + 1, e.sweep};
        }
        ++at;
        (*out.vertices)[at] = (*out.vertices)[first];
        (*out.contourEnds)[r + 1] = at;
    }
    GetPolygon2DDataBoundBox(out, &out.boundBox);
    out.status |= Polygon2DDataStatus_BoundBoxValid;
    return NoError;
}

}  // namespace

// Returns ErrParam for a null result, a clip that is not an axis-aligned rectangle, a malformed
// polygon, or a negative or NaN tolerance; the Boundary argument is not read. Pieces are pushed as
// they are built, so after a later allocation error the earlier pieces remain in result.
GSErrCode IntersectPolygon2DData(const Polygon2DData& polygon, const Polygon2DData& clip, GS::VAArray<Polygon2DData>* result,
                                 Boundary, double tolerance)
{
    Rect rect{};
    if (result == nullptr || !ReadClipRect(clip, rect) || !Ring::IsWellFormed(polygon) || !(tolerance >= 0.0))
        return ErrParam;

    // The contours as rings of edges, outlines counter-clockwise and holes clockwise.
    std::vector<EdgeRing> rings;
    for (USize c = 1; c <= polygon.nContours; ++c) {
        Ring::ContourRing contour;
        if (!Ring::ReadContour(polygon, c, contour))
            return ErrParam;
        EdgeRing ring;
        const std::size_t n = contour.vertices.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Vec a = contour.vertices[k], b = contour.vertices[(k + 1) % n];
            if (!std::isfinite(a.x) || !std::isfinite(a.y))
                return ErrParam;
            // Zero-length edges are skipped, and rings left with fewer than two edges are dropped.
            if (a.x == b.x && a.y == b.y)
                continue;
            ring.push_back(MakeEdge(a, b, contour.sweeps[k]));
        }
        if (ring.size() >= 2)
            rings.push_back(ring);
    }
    std::vector<std::vector<Vec>> samples;
    for (const EdgeRing& ring : rings)
        samples.push_back(Sampled(ring));
    for (std::size_t r = 0; r < rings.size(); ++r) {
        int depth = 0;
        // Depth counts how many other rings contain the midpoint of this ring's first edge. Even
        // depth makes the ring a counter-clockwise outline, odd depth a clockwise hole. An island
        // inside a hole inside an outline has depth 2.
        const Vec probe = rings[r][0].At(0.5);
        for (std::size_t o = 0; o < rings.size(); ++o)
            if (o != r && InsideSampled(samples[o], probe))
                ++depth;
        if ((RingArea(rings[r]) > 0.0) != (depth % 2 == 0))
            rings[r] = Reversed(rings[r]);
    }

    // Chains of kept cut edges from boundary to boundary, and whole loops inside.
    std::vector<Chain> chains;
    std::vector<EdgeRing> loops;
    for (const EdgeRing& ring : rings) {
        std::vector<Edge> cut;
        for (const Edge& e : ring)
            CutEdge(e, rect, tolerance, cut);
        std::vector<bool> kept;
        for (const Edge& e : cut)
            kept.push_back(Keeps(e, rect, tolerance));
        const std::size_t n = cut.size();
        std::size_t start = n;
        // The walk starts at a kept piece whose predecessor is dropped, so each run of kept pieces
        // becomes one chain that leaves and re-enters the boundary.
        for (std::size_t i = 0; i < n; ++i)
            if (kept[i] && !kept[(i + n - 1) % n]) {
                start = i;
                break;
            }
        // With no such start, the ring is either kept whole and becomes a loop, or dropped whole.
        if (start == n) {
            if (kept[0])
                loops.push_back(cut);
            continue;
        }
        for (std::size_t step = 0; step < n; ++step) {
            const std::size_t i = (start + step) % n;
            if (!kept[i])
                continue;
            // A new chain begins at the start and after every dropped piece.
            if (step == 0 || !kept[(i + n - 1) % n])
                chains.push_back(Chain{});
            chains.back().edges.push_back(cut[i]);
        }
    }
    for (Chain& chain : chains) {
        // Clamping the ends keeps their boundary positions on the rectangle.
        chain.edges.front().a = Clamped(rect, chain.edges.front().a);
        chain.edges.back().b = Clamped(rect, chain.edges.back().b);
        chain.entry = BoundaryPosition(rect, chain.edges.front().a);
        chain.exit = BoundaryPosition(rect, chain.edges.back().b);
    }
    std::stable_sort(chains.begin(), chains.end(), [](const Chain& x, const Chain& y) { return x.entry < y.entry; });

    // Chains closed into rings along the boundary.
    const double perimeter = rect.Perimeter();
    // Boundary positions of the lower-right, upper-right, upper-left and lower-left corners,
    // matched one to one with corners.
    const double cornerAt[] = {rect.W(), rect.W() + rect.H(), 2.0 * rect.W() + rect.H(), 0.0};
    const Vec corners[] = {{rect.xMax, rect.yMin}, {rect.xMax, rect.yMax}, {rect.xMin, rect.yMax}, {rect.xMin, rect.yMin}};
    // Counter-clockwise distance along the boundary, in [0, perimeter). With a perimeter of 12,
    // going from 11 to 1 gives 2.
    auto ahead = [&](double from, double to) { return std::fmod(to - from + 2.0 * perimeter, perimeter); };
    std::vector<EdgeRing> outers;
    std::vector<bool> used(chains.size(), false);
    for (std::size_t first = 0; first < chains.size(); ++first) {
        if (used[first])
            continue;
        EdgeRing ring;
        std::size_t at = first;
        // The ring follows a chain, then walks ahead from its exit to the nearest entry of an
        // unused chain, or of the first chain, which closes the ring.
        while (!used[at]) {
            used[at] = true;
            ring.insert(ring.end(), chains[at].edges.begin(), chains[at].edges.end());
            std::size_t next = at;
            double best = perimeter * 2.0;
            for (std::size_t j = 0; j < chains.size(); ++j) {
                // The first chain stays a candidate even though it is used, so the walk can return
                // to it.
                if (used[j] && j != first)
                    continue;
                const double d = ahead(chains[at].exit, chains[j].entry);
                if (d < best) {
                    best = d;
                    next = j;
                }
            }
            Vec from = chains[at].edges.back().b;
            std::vector<std::pair<double, Vec>> passed;
            for (int k = 0; k < 4; ++k) {
                const double d = ahead(chains[at].exit, cornerAt[k]);
                // Only corners strictly between the exit and the chosen entry are added, in
                // walking order. A corner at the exit itself has distance 0 and is skipped.
                if (d > 0.0 && d < best)
                    passed.emplace_back(d, corners[k]);
            }
            std::sort(passed.begin(), passed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            for (const auto& corner : passed) {
                ring.push_back(Straight(from, corner.second));
                from = corner.second;
            }
            const Vec to = chains[next].edges.front().a;
            // No joining edge is added when the next chain starts where this one ended.
            if (Ring::Length(to - from) > 0.0)
                ring.push_back(Straight(from, to));
            at = next;
        }
        outers.push_back(ring);
    }
    std::vector<EdgeRing> holes;
    for (const EdgeRing& loop : loops)
        (RingArea(loop) > 0.0 ? outers : holes).push_back(loop);
    if (chains.empty()) {
        // With no chain meeting the boundary, the rectangle is wholly inside the region or wholly
        // outside it. The even-odd count of rings around its lower-left corner decides. If it is
        // inside, the rectangle, counter-clockwise from lower-left, becomes the first outline.
        bool inside = false;
        const Vec corner{rect.xMin, rect.yMin};
        for (const auto& sample : samples)
            if (InsideSampled(sample, corner))
                inside = !inside;
        if (inside) {
            EdgeRing whole;
            Vec from = corners[3];
            for (int k = 0; k < 4; ++k) {
                whole.push_back(Straight(from, corners[k]));
                from = corners[k];
            }
            outers.insert(outers.begin(), whole);
        }
    }

    // Each piece with the holes inside it; slivers left out.
    std::vector<std::vector<EdgeRing>> pieces;
    std::vector<std::vector<Vec>> outerSamples;
    for (const EdgeRing& outer : outers) {
        pieces.push_back({outer});
        outerSamples.push_back(Sampled(outer));
    }
    for (const EdgeRing& hole : holes) {
        // Each hole goes to the smallest outline containing its first point; a hole inside no
        // outline is dropped.
        std::size_t best = pieces.size();
        for (std::size_t p = 0; p < pieces.size(); ++p)
            if (InsideSampled(outerSamples[p], hole[0].a) &&
                (best == pieces.size() || RingArea(outers[p]) < RingArea(outers[best])))
                best = p;
        if (best < pieces.size())
            pieces[best].push_back(hole);
    }
    for (const std::vector<EdgeRing>& piece : pieces) {
        // Outlines with area at most tolerance squared are left out: a tolerance of 0.01 drops
        // areas of 0.0001 or less.
        if (RingArea(piece[0]) <= tolerance * tolerance)
            continue;
        Polygon2DData out;
        const GSErrCode err = ToPolygon(piece, out);
        if (err != NoError)
            return err;
        result->Push(out);
    }
    return NoError;
}

}  // namespace Geometry
