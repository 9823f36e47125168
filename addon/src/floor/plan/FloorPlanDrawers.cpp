// Plan drawers of the parts that floor paving places: a paving as its outline
// with its holes, its laying grid and its start point; a keel object as its
// polygon with its keel lines; a wave line along its path. Curved edges are
// drawn as arcs, and what lies within them is cut to the true curve.
#include "floor/plan/FloorPlanDrawers.hpp"

#include <algorithm>
#include <cmath>

#include "floor/ContourParams.hpp"
#include "floor/FloorElements.hpp"
#include "floor/FloorPartParams.hpp"
#include "floor/PavingPatternReader.hpp"
#include "geometry/ArcRings.hpp"
#include "geometry/RingClipping.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

constexpr std::size_t MaxGridLines = 400;
constexpr std::size_t MaxJointPieces = 40000;
constexpr const char* PavingJointStyle = "floor-joint";

double At(const std::vector<double>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0; }

// An arc angle as stored (radians, counter-clockwise positive), 0 for a straight edge.
double ArcAt(const std::vector<double>& angles, std::size_t i)
{
    const double angle = At(angles, i);
    return std::isfinite(angle) && std::fabs(angle) > 1e-5 ? angle : 0.0;
}

// The rings of a paving's stored contour, in the object's local frame, each
// vertex with the arc of its edge to the next; a ring's last vertex (which
// repeats its first) starts no arc.
std::vector<ArcRing> PavingRings(const PlanObject& object)
{
    const std::vector<double> coords = object.Param(ContourParam::PolyCoords).reals;
    const std::vector<double> angles = object.Param(ContourParam::Angle).reals;
    const std::vector<double> ends = object.Param(ContourParam::Hole).reals;
    const double total = object.Param(ContourParam::TotalPoint).real;
    const std::size_t n = CountValue(total, coords.size() / 4);
    std::vector<ArcRing> rings(1);
    for (std::size_t i = 0; i < n; ++i) {
        const bool last = (At(ends, i) == 1.0 && i + 1 < n) || i + 1 == n;
        rings.back().points.push_back(API_Coord{coords[4 * i], coords[4 * i + 1]});
        rings.back().arcs.push_back(last ? 0.0 : ArcAt(angles, i));
        if (last && i + 1 < n)
            rings.emplace_back();
    }
    if (rings.back().points.empty())
        rings.pop_back();
    return rings;
}

// The rings with their arcs cut into chords, to clip against.
std::vector<std::vector<API_Coord>> Chorded(const std::vector<ArcRing>& rings)
{
    std::vector<std::vector<API_Coord>> chorded;
    for (const ArcRing& ring : rings)
        chorded.push_back(ChordedRing(ring));
    return chorded;
}

// The grid lines at `step` from `origin` across [low, high], `first` .. `last`
// as whole steps, or none when there would be too many.
bool GridSteps(double origin, double step, double low, double high, double& first, double& last)
{
    if (!(step > 1e-6))
        return false;
    first = std::ceil((low - origin) / step - 1e-9);
    last = std::floor((high - origin) / step + 1e-9);
    return last - first < double(MaxGridLines);
}

// How a paving lays its units, in its own frame: joints across the rows one
// unit (and a joint) apart; rows in a cycle of widths (a stone or tile
// paving's width combination, else one width); in a staggered pattern each
// row's joints shifted back by the stagger distance times the row's place in
// a cycle of "break" rows, as the start-point command expects them.
struct LayingPattern {
    double gap = 0.0;          // the joint
    double along = 0.0;        // unit length and joint
    std::vector<double> rows;  // each row's width and joint, one cycle
    double cycle = 0.0;        // their sum
    double stagger = 0.0;      // the shift from row to row
    long staggerRows = 1;      // rows in a stagger cycle; 1: none

    bool Staggered() const { return staggerRows > 1 && stagger != 0.0; }
    // Where row r (0 the row above the origin) starts above the origin.
    double RowStart(long r) const
    {
        const long n = long(rows.size());
        const long q = r >= 0 ? r / n : -((-r + n - 1) / n);
        double y = double(q) * cycle;
        for (long i = 0; i < r - q * n; ++i)
            y += rows[std::size_t(i)];
        return y;
    }
    // How far row r's joints lie from the origin's column.
    double RowShift(long r) const
    {
        return Staggered() ? -double(((r % staggerRows) + staggerRows) % staggerRows) * stagger : 0.0;
    }
};

// The object's pattern, read as the start-point command reads it, laid out.
LayingPattern PatternOf(const PlanObject& object)
{
    const PavingPattern read = ReadPavingPattern([&object](const char* name) { return object.Param(name).real; },
                                                 [&object](const char* name) { return object.Param(name).reals; });
    LayingPattern pattern;
    const double gap = read.gap;
    pattern.gap = gap;
    pattern.along = read.length + gap;
    const double type = read.type;
    const std::vector<double>& widths = read.widths;
    // Stone and tile (7, 8): rows in the width combination's order.
    if (type == 7.0 || type == 8.0) {
        const std::size_t count = CountValue(read.widthCount, std::min<std::size_t>(widths.size(), 100));
        for (std::size_t i = 0; i < count; ++i)
            pattern.rows.push_back(widths[i] + gap);
    }
    pattern.cycle = 0.0;
    for (double row : pattern.rows)
        pattern.cycle += row;
    if (!(pattern.cycle > 1e-6) ||
        std::any_of(pattern.rows.begin(), pattern.rows.end(), [](double row) { return !(row > 0.0); })) {
        double width = read.width;
        if (!widths.empty() && widths[0] > 0.0)
            width = widths[0];
        pattern.rows.assign(1, width + gap);
        pattern.cycle = width + gap;
    }
    // Wood laid staggered (1), stone and tile: their rows staggered.
    if (type == 1.0 || type == 7.0 || type == 8.0) {
        const double rows = read.breakCount;
        const double stagger = read.stagger;
        if (rows >= 2.0 && rows <= 1000.0 && std::isfinite(stagger)) {
            pattern.staggerRows = long(rows);
            pattern.stagger = stagger;
        }
    }
    return pattern;
}

// A point of the plan in the object's own frame (ObjectPoint's inverse).
API_Coord LocalPoint(const API_ObjectType& o, const API_Coord& p)
{
    const double cs = std::cos(o.angle), sn = std::sin(o.angle);
    const double dx = p.x - o.pos.x, dy = p.y - o.pos.y;
    const double x = dx * cs + dy * sn, y = -dx * sn + dy * cs;
    return API_Coord{o.reflected ? -x : x, y};
}

// Whether a point of the object's frame is a corner of a unit the pattern
// lays from the origin: a unit starts on a joint's line and ends a joint's
// width before the next, along its row and across it.
bool OnUnitCorner(const LayingPattern& pattern, const API_Coord& origin, const API_Coord& at)
{
    const double gap = pattern.gap;
    constexpr double Tolerance = 1e-6;
    auto onEdge = [&](double offset, double module) {
        if (!(module > Tolerance))
            return false;
        const double rest = offset - std::floor(offset / module) * module;
        return std::fabs(rest) <= Tolerance || std::fabs(rest - module) <= Tolerance ||
               std::fabs(rest - (module - gap)) <= Tolerance;
    };
    const double cycles = std::floor((at.y - origin.y) / pattern.cycle);
    if (!std::isfinite(cycles) || std::fabs(cycles) > 1e9)
        return false;
    // The rows of the point's cycle, and the next cycle's first.
    const long rows = long(pattern.rows.size());
    for (long r = long(cycles) * rows; r <= (long(cycles) + 1) * rows; ++r) {
        const double across = at.y - origin.y - pattern.RowStart(r);
        const double width = pattern.rows[std::size_t(((r % rows) + rows) % rows)];
        if ((std::fabs(across) <= Tolerance || std::fabs(across - (width - gap)) <= Tolerance) &&
            onEdge(at.x - origin.x - pattern.RowShift(r), pattern.along))
            return true;
    }
    return false;
}

// The laying grid: joints from the grid's origin as the pattern lays them,
// in the paving's own frame and so turned with it, cut to its outline and
// holes; where the laying starts marked.
void DrawGrid(PlanCanvas& canvas, const PlanObject& object, const std::vector<std::vector<API_Coord>>& rings)
{
    const API_ObjectType& o = object.element.object;
    const std::vector<double> edge = object.Param(ContourParam::Edge).reals;
    if (edge.size() < 2)
        return;
    const API_Coord origin{edge[0], edge[1]};
    const LayingPattern pattern = PatternOf(object);
    const double along = pattern.along;
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const std::vector<API_Coord>& ring : rings) {
        for (const API_Coord& p : ring) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    }
    auto joint = [&](const API_Coord& a, const API_Coord& b) {
        const std::vector<SegmentEnds> pieces = SegmentInsideRings(a, b, rings);
        for (const SegmentEnds& piece : pieces)
            canvas.Line(ObjectPoint(o, piece.begin.x, piece.begin.y), ObjectPoint(o, piece.end.x, piece.end.y), PavingJointStyle);
        return pieces;
    };
    // The start mark: the grid's origin when it lies in the paving, else the
    // unit corner in the paving nearest to it (the start-point command moves
    // the origin back by whole units, often past the outline).
    API_Coord start = origin;
    double nearest = 1e300;
    auto corner = [&](const API_Coord& at) {
        const double distance = std::hypot(at.x - origin.x, at.y - origin.y);
        if (distance < nearest)
            nearest = distance, start = at;
    };
    // The rows the paving spans, by their index from the origin's row, so
    // that a width below the coordinates' precision cannot stall the loop.
    double firstCycle = 0.0, lastCycle = -1.0;
    const bool rowsDrawn = GridSteps(origin.y, pattern.cycle, minY, maxY, firstCycle, lastCycle) &&
                           (lastCycle - firstCycle + 2.0) * double(pattern.rows.size()) < double(MaxGridLines) &&
                           std::fabs(firstCycle) < 1e9 && std::fabs(lastCycle) < 1e9;
    const long rowCount = long(pattern.rows.size());
    const long firstRow = rowsDrawn ? (long(firstCycle) - 1) * rowCount : 0,
               lastRow = rowsDrawn ? (long(lastCycle) + 1) * rowCount : -1;
    double first = 0.0, last = -1.0;
    if (!pattern.Staggered() && GridSteps(origin.x, along, minX, maxX, first, last)) {
        // Joints in line from row to row: one across the whole paving.
        for (std::size_t i = 0; double(i) <= last - first; ++i) {
            const double k = first + double(i);
            const double x = origin.x + k * along;
            for (const SegmentEnds& piece : joint(API_Coord{x, minY - 1.0}, API_Coord{x, maxY + 1.0})) {
                for (long r = firstRow; r <= lastRow; ++r) {
                    const double y = origin.y + pattern.RowStart(r);
                    if (y >= piece.begin.y - 1e-9 && y <= piece.end.y + 1e-9)
                        corner(API_Coord{x, y});
                }
            }
        }
    } else if (pattern.Staggered() &&
               (lastRow - firstRow + 1) * long(std::ceil((maxX - minX) / along + 2.0)) <= long(MaxJointPieces)) {
        // Each row's joints across it alone, shifted by its place in the stagger.
        for (long r = firstRow; r <= lastRow; ++r) {
            const double bottom = origin.y + pattern.RowStart(r), top = origin.y + pattern.RowStart(r + 1);
            if (top < minY || bottom > maxY || !GridSteps(origin.x + pattern.RowShift(r), along, minX, maxX, first, last))
                continue;
            for (std::size_t i = 0; double(i) <= last - first; ++i) {
                const double x = origin.x + pattern.RowShift(r) + (first + double(i)) * along;
                for (const SegmentEnds& piece : joint(API_Coord{x, bottom}, API_Coord{x, top})) {
                    if (piece.begin.y <= bottom + 1e-9)
                        corner(API_Coord{x, bottom});
                }
            }
        }
    }
    for (long r = firstRow; r <= lastRow; ++r) {
        const double y = origin.y + pattern.RowStart(r);
        if (y >= minY - 1e-9 && y <= maxY + 1e-9)
            joint(API_Coord{minX - 1.0, y}, API_Coord{maxX + 1.0, y});
    }
    // The start point the user picked, where the session shows one: the
    // last pick that lies on a unit's corner of this grid, in the paving's box.
    const std::vector<API_Coord> picks = object.PickedPoints();
    for (auto pick = picks.rbegin(); pick != picks.rend(); ++pick) {
        const API_Coord local = LocalPoint(o, *pick);
        if (local.x < minX - 1e-6 || local.x > maxX + 1e-6 || local.y < minY - 1e-6 || local.y > maxY + 1e-6)
            continue;
        if (OnUnitCorner(pattern, origin, local)) {
            start = local;
            break;
        }
    }
    canvas.Family("起铺点", "marker");
    canvas.Circle(ObjectPoint(o, start.x, start.y), 0.0, "marker");
}

void DrawPaving(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const API_ObjectType& o = object.element.object;
    const std::vector<ArcRing> rings = PavingRings(object);
    if (rings.empty() || rings[0].points.size() < 2) {
        canvas.Circle(o.pos, 0.0, "marker");
        return;
    }
    std::vector<PlanPath> plan;
    std::vector<PlanArcs> arcs;
    for (const ArcRing& ring : rings) {
        plan.emplace_back();
        for (const API_Coord& p : ring.points)
            plan.back().push_back(ObjectPoint(o, p.x, p.y));
        arcs.push_back(ring.arcs);
        // A mirrored object turns its arcs the other way.
        if (o.reflected)
            for (double& arc : arcs.back())
                arc = -arc;
    }
    canvas.Area(plan, arcs, style);
    DrawGrid(canvas, object, Chorded(rings));
}

// Lines at the spacing along the direction, cut to the ring (even-odd).
void DrawKeelLines(PlanCanvas& canvas, const std::vector<API_Coord>& ring, double direction, double spacing,
                   const std::string& style)
{
    if (ring.size() < 3 || !(spacing > 1e-3))
        return;
    const double c = std::cos(direction), s = std::sin(direction);
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const API_Coord& p : ring) {
        const API_Coord local{p.x * c + p.y * s, -p.x * s + p.y * c};
        minX = std::min(minX, local.x), maxX = std::max(maxX, local.x);
        minY = std::min(minY, local.y), maxY = std::max(maxY, local.y);
    }
    const double lines = std::ceil((maxY - minY) / spacing) - 1.0;
    if (!(lines <= double(MaxGridLines)))
        return;
    auto toPlan = [&](double x, double y) { return API_Coord{x * c - y * s, x * s + y * c}; };
    for (double k = 1.0; k <= lines; k += 1.0) {
        const double y = minY + k * spacing;
        for (const SegmentEnds& piece : SegmentInsideRings(toPlan(minX - 1.0, y), toPlan(maxX + 1.0, y), {ring}))
            canvas.Line(piece.begin, piece.end, style);
    }
}

void DrawKeels(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const API_ObjectType& o = object.element.object;
    const std::vector<double> coords = object.Param(KeelParam::Coords).reals;
    const std::vector<double> arcs = object.Param(KeelParam::ArcAngles).reals;
    const double count = object.Param(KeelParam::VertexCount).real;
    const std::size_t n = CountValue(count, coords.size() / 2);
    ArcRing ring;
    for (std::size_t i = 0; i < n; ++i) {
        ring.points.push_back(API_Coord{o.pos.x + coords[2 * i], o.pos.y + coords[2 * i + 1]});
        ring.arcs.push_back(i + 1 < n ? ArcAt(arcs, i) : 0.0);
    }
    if (ring.points.size() > 1)
        canvas.Path(ring.points, ring.arcs, style);
    DrawKeelLines(canvas, ChordedRing(ring), object.Param(KeelParam::Direction).real, object.Param(KeelParam::Spacing).real,
                  style);
    canvas.Text(o.pos, "地龙骨 " + std::to_string(WholeValue<long>(object.Param(KeelParam::Pieces).real)), "label-text");
}

void DrawWaveLine(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const API_ObjectType& o = object.element.object;
    const std::vector<double> xs = object.Param(WaveLineParam::PathX).reals;
    const std::vector<double> ys = object.Param(WaveLineParam::PathY).reals;
    const std::size_t n = CountValue(object.Param(WaveLineParam::PointCount).real + 1.0, std::min(xs.size(), ys.size()));
    // Entry k is point k of the path, and the arc that starts there.
    const std::vector<double> angles = object.Param(WaveLineParam::PathAngle).reals;
    PlanPath path;
    PlanArcs arcs;
    for (std::size_t i = 1; i <= n && i < xs.size() && i < ys.size(); ++i) {
        path.push_back(API_Coord{o.pos.x + xs[i], o.pos.y + ys[i]});
        arcs.push_back(ArcAt(angles, i));
    }
    if (path.size() > 1)
        canvas.Path(path, arcs, style);
}

}  // namespace

void RegisterFloorPlanDrawers()
{
    using L = PlanLayer;
    // Each paving its own ground colour under its thin joints; keels and the
    // wave line as lines over them.
    RegisterPlanStyle("floor-stone", Look(L::Area, "#e9e4da", "#7d7468", 1.2, "", 0.8));
    RegisterPlanStyle("floor-tile", Look(L::Area, "#dfeaf0", "#5d7a89", 1.2, "", 0.8));
    RegisterPlanStyle("floor-wood", Look(L::Area, "#f1dcc0", "#8a5a2b", 1.2, "", 0.8));
    RegisterPlanStyle(PavingJointStyle, Look(L::Line, "none", "#9e9e9e", 0.6));
    RegisterPlanStyle("floor-keel", Look(L::Line, "none", "#6d4c41", 1, "6 3"));
    RegisterPlanStyle("floor-waveline", Look(L::Line, "none", "#c2185b", 2.2));
    RegisterPartDrawer(FloorPart::Stone, InFamily("地面石材", "floor-stone", DrawPaving));
    RegisterPartDrawer(FloorPart::Tile, InFamily("地砖", "floor-tile", DrawPaving));
    RegisterPartDrawer(FloorPart::Wood, InFamily("木地板", "floor-wood", DrawPaving));
    RegisterPartDrawer(FloorPart::Keel, InFamily("地龙骨", "floor-keel", DrawKeels));
    RegisterPartDrawer(FloorPart::WaveLine, InFamily("波打线", "floor-waveline", DrawWaveLine));
}
