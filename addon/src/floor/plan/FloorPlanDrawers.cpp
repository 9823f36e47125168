// Plan drawers of the parts that floor paving places: a paving as its outline
// with its holes, its laying grid and its start point; a keel object as its
// polygon with its keel lines; a wave line along its path.
#include "floor/plan/FloorPlanDrawers.hpp"

#include <algorithm>
#include <cmath>

#include "floor/ContourParams.hpp"
#include "floor/FloorElements.hpp"
#include "floor/FloorPartParams.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

constexpr std::size_t MaxGridLines = 400;

double At(const std::vector<double>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0; }

// The rings of a paving's stored contour, in plan coordinates, arcs sampled.
std::vector<PlanPath> PavingRings(const PlanObject& object)
{
    const API_ObjectType& o = object.element.object;
    const std::vector<double> coords = object.Param(ContourParam::PolyCoords).reals;
    const std::vector<double> angles = object.Param(ContourParam::Angle).reals;
    const std::vector<double> ends = object.Param(ContourParam::Hole).reals;
    const double total = object.Param(ContourParam::TotalPoint).real;
    const std::size_t n = CountValue(total, coords.size() / 4);
    std::vector<PlanPath> rings(1);
    for (std::size_t i = 0; i < n; ++i) {
        const API_Coord local{coords[4 * i], coords[4 * i + 1]};
        PlanPath& ring = rings.back();
        if (i > 0 && std::fabs(At(angles, i - 1)) > 1e-5 && !ring.empty()) {
            const API_Coord before{coords[4 * (i - 1)], coords[4 * (i - 1) + 1]};
            for (const API_Coord& p : ArcPoints(before, local, At(angles, i - 1)))
                ring.push_back(ObjectPoint(o, p.x, p.y));
        } else {
            ring.push_back(ObjectPoint(o, local.x, local.y));
        }
        if (At(ends, i) == 1.0 && i + 1 < n)
            rings.emplace_back();
    }
    if (rings.back().empty())
        rings.pop_back();
    return rings;
}

// Grid lines across the box from the grid origin, one module apart.
void DrawGrid(PlanCanvas& canvas, const PlanObject& object)
{
    const API_ObjectType& o = object.element.object;
    const std::vector<double> edge = object.Param(ContourParam::Edge).reals;
    if (edge.size() < 4)
        return;
    const double gap = object.Param(PavingParam::JointGap).real;
    const double along = object.Param(PavingParam::Length).real + gap;
    double width = object.Param(PavingParam::Width).real;
    const std::vector<double> widths = object.Param(PavingParam::Widths).reals;
    if (!widths.empty() && widths[0] > 0.0)
        width = widths[0];
    const double across = width + gap;
    const double minX = std::min(edge[0], edge[2]), maxX = edge[2];
    const double minY = std::min(edge[1], edge[3]), maxY = edge[3];
    // Lines by their index, so that a step below the coordinates' precision
    // cannot stall the loop.
    const double columns = along > 1e-6 ? std::floor((maxX + 1e-9 - edge[0]) / along) : -1.0;
    if (columns < double(MaxGridLines)) {
        for (double k = 0.0; k <= columns; k += 1.0)
            canvas.Line(ObjectPoint(o, edge[0] + k * along, minY), ObjectPoint(o, edge[0] + k * along, maxY), "dimension");
    }
    const double rows = across > 1e-6 ? std::floor((maxY + 1e-9 - edge[1]) / across) : -1.0;
    if (rows < double(MaxGridLines)) {
        for (double k = 0.0; k <= rows; k += 1.0)
            canvas.Line(ObjectPoint(o, minX, edge[1] + k * across), ObjectPoint(o, maxX, edge[1] + k * across), "dimension");
    }
    canvas.Circle(ObjectPoint(o, edge[0], edge[1]), 0.0, "marker");
}

void DrawPaving(PlanCanvas& canvas, const PlanObject& object)
{
    const std::vector<PlanPath> rings = PavingRings(object);
    if (rings.empty() || rings[0].size() < 2) {
        canvas.Circle(object.element.object.pos, 0.0, "marker");
        return;
    }
    canvas.Area(rings, "fill");
    DrawGrid(canvas, object);
}

// Lines at the spacing along the direction, cut to the ring (even-odd).
void DrawKeelLines(PlanCanvas& canvas, const PlanPath& ring, double direction, double spacing)
{
    if (ring.size() < 3 || !(spacing > 1e-3))
        return;
    const double c = std::cos(direction), s = std::sin(direction);
    auto toLocal = [&](const API_Coord& p) { return API_Coord{p.x * c + p.y * s, -p.x * s + p.y * c}; };
    auto toPlan = [&](const API_Coord& p) { return API_Coord{p.x * c - p.y * s, p.x * s + p.y * c}; };
    PlanPath local;
    double minY = 1e300, maxY = -1e300;
    for (const API_Coord& p : ring) {
        local.push_back(toLocal(p));
        minY = std::min(minY, local.back().y);
        maxY = std::max(maxY, local.back().y);
    }
    const double lines = std::ceil((maxY - minY) / spacing) - 1.0;
    if (!(lines <= double(MaxGridLines)))
        return;
    for (double k = 1.0; k <= lines; k += 1.0) {
        const double y = minY + k * spacing;
        std::vector<double> xs;
        for (std::size_t i = 0; i < local.size(); ++i) {
            const API_Coord& a = local[i];
            const API_Coord& b = local[(i + 1) % local.size()];
            if ((a.y <= y) != (b.y <= y))
                xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
            canvas.Line(toPlan(API_Coord{xs[k], y}), toPlan(API_Coord{xs[k + 1], y}), "beam");
    }
}

void DrawKeels(PlanCanvas& canvas, const PlanObject& object)
{
    const API_ObjectType& o = object.element.object;
    const std::vector<double> coords = object.Param(KeelParam::Coords).reals;
    const std::vector<double> arcs = object.Param(KeelParam::ArcAngles).reals;
    const double count = object.Param(KeelParam::VertexCount).real;
    const std::size_t n = CountValue(count, coords.size() / 2);
    PlanPath ring;
    for (std::size_t i = 0; i < n; ++i) {
        const API_Coord p{o.pos.x + coords[2 * i], o.pos.y + coords[2 * i + 1]};
        if (i > 0 && std::fabs(At(arcs, i - 1)) > 1e-5 && !ring.empty()) {
            const PlanPath sampled = ArcPoints(ring.back(), p, At(arcs, i - 1));
            ring.insert(ring.end(), sampled.begin(), sampled.end());
        } else {
            ring.push_back(p);
        }
    }
    if (ring.size() > 1)
        canvas.Path(ring, "beam");
    DrawKeelLines(canvas, ring, object.Param(KeelParam::Direction).real, object.Param(KeelParam::Spacing).real);
    canvas.Text(o.pos, "地龙骨 " + std::to_string(WholeValue<long>(object.Param(KeelParam::Pieces).real)), "label-text");
}

void DrawWaveLine(PlanCanvas& canvas, const PlanObject& object)
{
    const API_ObjectType& o = object.element.object;
    const std::vector<double> xs = object.Param(WaveLineParam::PathX).reals;
    const std::vector<double> ys = object.Param(WaveLineParam::PathY).reals;
    const std::size_t n = CountValue(object.Param(WaveLineParam::PointCount).real + 1.0, std::min(xs.size(), ys.size()));
    PlanPath path;
    for (std::size_t i = 1; i <= n && i < xs.size() && i < ys.size(); ++i)
        path.push_back(API_Coord{o.pos.x + xs[i], o.pos.y + ys[i]});
    if (path.size() > 1)
        canvas.Path(path, "curtain-wall");
}

}  // namespace

void RegisterFloorPlanDrawers()
{
    RegisterPartDrawer(FloorPart::Stone, DrawPaving);
    RegisterPartDrawer(FloorPart::Tile, DrawPaving);
    RegisterPartDrawer(FloorPart::Wood, DrawPaving);
    RegisterPartDrawer(FloorPart::Keel, DrawKeels);
    RegisterPartDrawer(FloorPart::WaveLine, DrawWaveLine);
}

