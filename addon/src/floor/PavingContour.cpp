/*
 * Builds and reshapes the ContourList outlines used for paving. ContourListFromPolygon copies the
 * vertices with 1-based indexes, and FillArcData then marks the sub-contour ends and fills each
 * arc's centre, radius and end points. The remaining functions read or transform that filled list:
 * bounds including arc bulges, moving the origin, rotation, area with arc segments,
 * point-in-polygon and hole containment. TranslateContour and RotateContour keep the stored arc
 * data in step with the vertices. OuterContourFromPolygon and the tuple functions give other forms
 * of the first sub-contour.
 */
#include "floor/PavingContour.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/GeometryLibrary.hpp"
#include "geometry/Pi.hpp"

// FillArcData leaves arcAngle at 0 for straight edges, so those entries fail this test.
bool Coord_Index::IsArc() const { return std::fabs(arcAngle) > PavingArcTolerance; }

ContourList ContourListFromPolygon(const SourcePolygon& polygon)
{
    ContourList list;
    list.EnsureCapacity(USize(polygon.coords.size()));
    for (std::size_t k = 0; k < polygon.coords.size(); ++k) {
        Coord_Index entry;
        entry.x = polygon.coords[k].x;
        entry.y = polygon.coords[k].y;
        // The index is 1-based to match API_PolyArc::begIndex, which FillArcData compares against
        // it.
        entry.index = Int32(k + 1);
        list.Push(entry);
    }
    return list;
}

void FillArcData(ContourList& list, Int32 count, const std::vector<API_PolyArc>& arcs)
{
    const Int32 n = std::min<Int32>(count, Int32(list.GetSize()));
    if (n <= 0)
        return;
    // The arc fields of the first n entries are reset first, so nothing stale from an earlier call
    // remains. Entries past count are left untouched.
    for (Int32 i = 0; i < n; ++i) {
        Coord_Index& e = list[USize(i)];
        e.endFlag = 0.0;
        e.centreX = e.centreY = e.arcStartX = e.arcStartY = e.arcEndX = e.arcEndY = 0.0;
        e.arcAngle = 0.0;
        e.radius = 0.0;
    }
    // A sub-contour closes where a vertex repeats its first one. The entry after it becomes the
    // new first and is skipped by ++i, so it is not compared with itself. Example: A B C A D E D
    // flags entries 3 and 6.
    API_Coord first = list[0].Vertex();
    for (Int32 i = 1; i < n; ++i) {
        Coord_Index& e = list[USize(i)];
        if (e.x == first.x && e.y == first.y) {
            e.endFlag = 1.0;
            if (i + 1 < n) {
                first = list[USize(i + 1)].Vertex();
                ++i;  // the next entry opens the next sub-contour
            }
        }
    }
    for (const API_PolyArc& arc : arcs) {
        for (Int32 i = 0; i < n; ++i) {
            Coord_Index& e = list[USize(i)];
            if (e.index != arc.begIndex)
                continue;
            const API_Coord start = e.Vertex();
            // An arc on the last counted entry takes entry 0 as its end point.
            const API_Coord end = list[USize(i + 1 < n ? i + 1 : 0)].Vertex();
            e.arcStartX = start.x;
            e.arcStartY = start.y;
            e.arcEndX = end.x;
            e.arcEndY = end.y;
            e.arcAngle = arc.arcAngle;
            API_Coord centre{0.0, 0.0};
            ArcCenterFromChord(start, end, arc.arcAngle, centre);
            e.centreX = centre.x;
            e.centreY = centre.y;
            e.radius = ArcRadiusFromChord(start, end, arc.arcAngle);
            break;
        }
    }
}

bool IsContourClockwise(const ContourList& list)
{
    const USize n = list.GetSize();
    if (n < 2)
        return false;
    double sum = 0.0;
    // The trapezoid sum is the signed area, positive for a counter-clockwise list. The square
    // (0,0),(1,0),(1,1),(0,1) sums to 1, so it is not clockwise.
    for (USize i = 1; i < n; ++i)
        sum += -(list[i].y + list[i - 1].y) / 2.0 * (list[i].x - list[i - 1].x);
    sum += -(list[0].y + list[n - 1].y) / 2.0 * (list[0].x - list[n - 1].x);
    return sum < 0.0;
}

namespace {

int Quadrant(double angle)
{
    // Angles beyond a turn either way (or not numbers) keep to the ends.
    const double q = std::floor(angle / (Pi / 2.0));
    // Example: 2.0 rad gives floor(2.0 / 1.571) = 1.
    return q >= 3.0 ? 3 : q >= 0.0 ? int(q) : 0;
}

}  // namespace

std::vector<int> ArcAxisCrossings(double from, double to)
{
    // The result lists the axis directions passed going counter-clockwise from `from` to `to`: 0 =
    // +x, 1 = +y, 2 = -x, 3 = -y. For example, going from quadrant 3 to quadrant 1 passes 0 and 1.
    // When both angles share a quadrant and from > to, the sweep goes nearly a full turn and
    // passes all four.
    std::vector<int> passed;
    const int qf = Quadrant(from);
    const int qt = Quadrant(to);
    if (qf != qt) {
        int k = qf;
        do {
            k = (k + 1) % 4;
            passed.push_back(k);
        } while (k != qt);
    } else if (from > to) {
        passed = {0, 1, 2, 3};
    }
    return passed;
}

void ExtendBoundsByArc(const Coord_Index& entry, API_Coord& min, API_Coord& max)
{
    const API_Coord centre{entry.centreX, entry.centreY};
    const double startAngle = AngleOfPoints(centre, API_Coord{entry.arcStartX, entry.arcStartY}, false);
    const double endAngle = AngleOfPoints(centre, API_Coord{entry.arcEndX, entry.arcEndY}, false);
    // A clockwise arc is swept from its end to its start, so the crossing test only ever runs
    // counter-clockwise.
    const bool counterClockwise = entry.arcAngle > 0.0;
    const std::vector<int> passed =
        counterClockwise ? ArcAxisCrossings(startAngle, endAngle) : ArcAxisCrossings(endAngle, startAngle);
    const double r = entry.radius;
    for (int k : passed) {
        switch (k) {
            // Each axis the arc passes pushes that side of the box out to the circle's extreme.
            case 0: max.x = std::max(max.x, centre.x + r); break;
            case 1: max.y = std::max(max.y, centre.y + r); break;
            case 2: min.x = std::min(min.x, centre.x - r); break;
            default: min.y = std::min(min.y, centre.y - r); break;
        }
    }
}

void ContourVertexBounds(const ContourList& list, Int32 count, API_Coord& min, API_Coord& max)
{
    const Int32 n = std::min<Int32>(count, Int32(list.GetSize()));
    if (n <= 0) {
        min = max = API_Coord{0.0, 0.0};
        return;
    }
    // These bounds cover the vertices only; ContourBoundsAndOrigin adds the arc bulges.
    min = max = list[0].Vertex();
    for (Int32 i = 1; i < n; ++i) {
        const Coord_Index& e = list[USize(i)];
        min.x = std::min(min.x, e.x);
        min.y = std::min(min.y, e.y);
        max.x = std::max(max.x, e.x);
        max.y = std::max(max.y, e.y);
    }
}

void TranslateContour(ContourList& list, const API_Coord& offset)
{
    for (Coord_Index& e : list) {
        e.x += offset.x;
        e.y += offset.y;
        // Straight entries keep their zeroed arc fields.
        if (e.IsArc()) {
            e.centreX += offset.x;
            e.centreY += offset.y;
            e.arcStartX += offset.x;
            e.arcStartY += offset.y;
            e.arcEndX += offset.x;
            e.arcEndY += offset.y;
        }
    }
}

void ContourBoundsAndOrigin(ContourList& list, Int32 count, API_Coord& min, API_Coord& max, API_Coord& origin)
{
    const Int32 n = std::min<Int32>(count, Int32(list.GetSize()));
    ContourVertexBounds(list, n, min, max);
    for (Int32 i = 0; i < n; ++i) {
        if (list[USize(i)].IsArc())
            ExtendBoundsByArc(list[USize(i)], min, max);
    }
    // The origin is the leftmost vertex of the first sub-contour, and the first one wins a tie.
    // The whole list, not just n entries, is then moved so the origin lands on (0,0), and the box
    // is shifted the same way.
    origin = n > 0 ? list[0].Vertex() : API_Coord{0.0, 0.0};
    for (Int32 i = 1; i < n && list[USize(i)].endFlag != 1.0; ++i) {
        if (list[USize(i)].x < origin.x)
            origin = list[USize(i)].Vertex();
    }
    TranslateContour(list, API_Coord{-origin.x, -origin.y});
    min.x -= origin.x;
    min.y -= origin.y;
    max.x -= origin.x;
    max.y -= origin.y;
}

namespace {

API_Coord Rotated(const API_Coord& p, double angle, const API_Coord& centre)
{
    const double alpha = AngleOfPoints(centre, p, false);
    const double d = DistanceBetweenPoints(centre, p);
    // The vector from centre to p is rotated by angle, keeping its length and adding to its polar
    // angle.
    return API_Coord{d * std::cos(alpha + angle), d * std::sin(alpha + angle)};
}

}  // namespace

void RotateContour(ContourList& list, double angle, const API_Coord& centre)
{
    const USize n = list.GetSize();
    for (Coord_Index& e : list) {
        const API_Coord p = Rotated(e.Vertex(), angle, centre);
        e.x = p.x;
        e.y = p.y;
        if (e.IsArc()) {
            const API_Coord c = Rotated(API_Coord{e.centreX, e.centreY}, angle, centre);
            e.centreX = c.x;
            e.centreY = c.y;
        }
    }
    // Arc start and end points are re-read only after every vertex has been rotated, because each
    // one needs the next, already rotated vertex (the last wraps to entry 0). The radius does not
    // change.
    for (USize i = 0; i < n; ++i) {
        Coord_Index& e = list[i];
        if (!e.IsArc())
            continue;
        const Coord_Index& next = list[i + 1 < n ? i + 1 : 0];
        e.arcStartX = e.x;
        e.arcStartY = e.y;
        e.arcEndX = next.x;
        e.arcEndY = next.y;
    }
}

double PolylineContourArea(const ContourList& list, Int32 count)
{
    const Int32 n = std::min<Int32>(count, Int32(list.GetSize()));
    if (n < 2)
        return 0.0;
    // The shoelace sum gives the area of the polygon with chords in place of arcs.
    double twice = 0.0;
    for (Int32 i = 0; i < n; ++i) {
        const Coord_Index& a = list[USize(i)];
        const Coord_Index& b = list[USize((i + 1) % n)];
        twice += a.x * b.y - b.x * a.y;
    }
    double area = std::fabs(twice) / 2.0;
    const bool clockwise = IsContourClockwise(list);
    for (Int32 i = 0; i < n; ++i) {
        const Coord_Index& e = list[USize(i)];
        if (!e.IsArc())
            continue;
        const double theta = e.arcAngle;
        const double sector = std::fabs(e.radius * e.radius * theta / 2.0);
        const double triangle =
            TriangleArea(API_Coord{e.centreX, e.centreY}, API_Coord{e.arcStartX, e.arcStartY}, API_Coord{e.arcEndX, e.arcEndY});
        // A sweep over pi makes the segment sector plus triangle. For example, a quarter arc of
        // radius 1 gives 0.785 - 0.5 = 0.285.
        const double segment = std::fabs(theta + PavingArcTolerance) > Pi ? sector + triangle : sector - triangle;
        // An arc turning against the contour's orientation bulges outward and adds its segment;
        // one turning with it cuts in and removes it.
        if ((clockwise && theta >= 0.0) || (!clockwise && theta < 0.0))
            area -= segment;
        else
            area += segment;
    }
    return area;
}

bool PointInContour(const API_Coord& point, const ContourList& list, Int32 n)
{
    n = std::min<Int32>(n, Int32(list.GetSize()));
    bool inside = false;
    for (Int32 i = 0; i < n; ++i) {
        const Coord_Index& vi = list[USize(i)];
        const Coord_Index& vp = list[USize(i == 0 ? n - 1 : i - 1)];
        // The half-open y test counts an edge through a vertex at the point's height only once.
        // Each crossing left of the point flips the result, so an odd count means inside.
        const bool crosses = (vi.y < point.y && vp.y >= point.y) || (vp.y < point.y && vi.y >= point.y);
        if (!crosses)
            continue;
        const double x = vi.x + (point.y - vi.y) / (vp.y - vi.y) * (vp.x - vi.x);
        if (point.x > x)
            inside = !inside;
    }
    return inside;
}

bool IsHoleInside(const ContourList& hole, const ContourList& outer)
{
    ContourList dense;
    const USize m = outer.GetSize();
    for (USize i = 0; i < m; ++i) {
        const Coord_Index& e = outer[i];
        dense.Push(e);
        if (i + 1 >= m || !e.IsArc())
            continue;
        // Each outer arc is replaced by chords: 4 extra points, or 9 for a sweep over pi.
        const int parts = std::fabs(e.arcAngle) > Pi ? 10 : 5;
        const API_Coord centre{e.centreX, e.centreY};
        const double alpha0 = AngleOfPoints(centre, e.Vertex(), false);
        const double r = std::fabs(e.radius);
        for (int k = 1; k < parts; ++k) {
            Coord_Index p;
            const double a = alpha0 + k * e.arcAngle / parts;
            p.x = centre.x + r * std::cos(a);
            p.y = centre.y + r * std::sin(a);
            dense.Push(p);
        }
    }
    if (dense.GetSize() < 4 || hole.IsEmpty())
        return false;
    // The outer list's last point is taken to repeat its first, and the hole's closing duplicate
    // is dropped below. Only the hole's vertices are tested, not its edges.
    const Int32 outerCount = Int32(dense.GetSize()) - 1;  // without the closing vertex
    USize holeCount = hole.GetSize();
    if (holeCount > 1 && hole[0].x == hole[holeCount - 1].x && hole[0].y == hole[holeCount - 1].y)
        --holeCount;
    for (USize i = 0; i < holeCount; ++i) {
        if (!PointInContour(hole[i].Vertex(), dense, outerCount))
            return false;
    }
    return true;
}

FlatContour OuterContourFromPolygon(const SourcePolygon& polygon)
{
    FlatContour contour;
    const Int32 n = Int32(polygon.coords.size());
    // Only the first sub-contour, up to ends[0], is flattened.
    const Int32 end = polygon.ends.empty() ? n : std::min<Int32>(polygon.ends[0], n);
    for (Int32 k = 0; k < end; ++k) {
        contour.Push(polygon.coords[std::size_t(k)].x);
        contour.Push(polygon.coords[std::size_t(k)].y);
        contour.Push(0.0);
        contour.Push(0.0);
    }
    for (const API_PolyArc& arc : polygon.arcs) {
        if (arc.begIndex >= 1 && arc.begIndex <= end)
            contour[USize(FlatVertexSize * (arc.begIndex - 1) + 3)] = RadiansToArcValue(arc.arcAngle);
    }
    MakeContourClockwise(contour);
    return contour;
}

std::vector<OuterTuple> OuterContourTuples(const ContourList& list)
{
    std::vector<OuterTuple> tuples;
    for (const Coord_Index& e : list) {
        // The tuples run up to and including the first entry with an end flag.
        tuples.push_back(OuterTuple{e.x, e.y, e.centreX, e.centreY, e.arcAngle});
        if (e.endFlag == 1.0)
            break;
    }
    return tuples;
}

void OrderOuterTuplesClockwise(bool clockwise, std::vector<OuterTuple>& tuples)
{
    if (clockwise || tuples.empty())
        return;
    // After reversing, the edge from i to i+1 was stored on the vertex now at i+1, so each tuple
    // takes its successor's centre and angle. The last tuple keeps its own.
    std::reverse(tuples.begin(), tuples.end());
    for (std::size_t i = 0; i + 1 < tuples.size(); ++i) {
        tuples[i].centreX = tuples[i + 1].centreX;
        tuples[i].centreY = tuples[i + 1].centreY;
        tuples[i].arcAngle = tuples[i + 1].arcAngle;
    }
}
