// Plan drawers of the parts that the mineral-wool ceiling places: the ceiling
// object as its outline with its panel grid, the exploded panels as their
// cells, keels as lines along their length, hangers as small circles and the
// side keels along their path.
#include "ceiling_mineral/plan/MineralCeilingPlanDrawers.hpp"

#include <algorithm>
#include <cmath>

#include "ceiling_mineral/KMBCeilingFields.hpp"
#include "ceiling_mineral/KMBExplodeLayout.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

// A ring of plan points from x and y lists, the edge from point i bent by
// sweeps[i] (radians, counter-clockwise positive).
PlanPath Ring(const std::vector<double>& xs, const std::vector<double>& ys, std::size_t count,
              const std::vector<double>& sweeps, API_Coord offset = {0, 0})
{
    PlanPath path;
    count = std::min({count, xs.size(), ys.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const API_Coord p{offset.x + xs[i], offset.y + ys[i]};
        if (i > 0 && i - 1 < sweeps.size() && std::fabs(sweeps[i - 1]) > 1e-5) {
            const PlanPath arc = ArcPoints(path.back(), p, sweeps[i - 1]);
            path.insert(path.end(), arc.begin(), arc.end());
        } else {
            path.push_back(p);
        }
    }
    return path;
}

// The sweep of each edge from the arcs' 1-based start positions and angles.
std::vector<double> Sweeps(std::size_t count, const std::vector<double>& starts, const std::vector<double>& angles,
                           std::size_t arcs)
{
    std::vector<double> sweeps(count, 0.0);
    for (std::size_t a = 0; a < std::min({arcs, starts.size(), angles.size()}); ++a) {
        const double at = starts[a];
        if (at >= 1 && at <= double(count)) sweeps[std::size_t(at) - 1] = angles[a];
    }
    return sweeps;
}

std::size_t Count(const PlanObject& object, const char* name, std::size_t most)
{
    return CountValue(object.Param(name).real, most);
}

void DrawCeiling(PlanCanvas& canvas, const PlanObject& object)
{
    const API_Coord pos = object.element.object.pos;
    const std::vector<double> point = object.Param(kmbparam::Point).reals;
    const std::size_t k = Count(object, kmbparam::TotalPoint, point.size() / 2);
    if (k < 2) return;
    std::vector<double> xs, ys;
    for (std::size_t i = 0; i <= k && 2 * i + 1 < point.size(); ++i) {
        xs.push_back(point[2 * i]);
        ys.push_back(point[2 * i + 1]);
    }
    const std::vector<double> sweeps = Sweeps(k, object.Param(kmbparam::ArcP).reals, object.Param(kmbparam::PolyAngle).reals,
                                              Count(object, kmbparam::TotalArcp, 1000));
    canvas.Area({Ring(xs, ys, xs.size(), sweeps, pos)}, "zone");

    // The panel grid over the outline's box, from the grid start.
    const double xGap = object.Param(kmbfield::XGap.name).real, yGap = object.Param(kmbfield::YGap.name).real;
    const double x0 = object.Param(kmbparam::XLgMin).real, y0 = object.Param(kmbparam::YLgMin).real;
    const double xMin = object.Param(kmbparam::DefaultMinX).real, yMin = object.Param(kmbparam::DefaultMinY).real;
    const double xMax = object.Param(kmbparam::XLgMax).real, yMax = object.Param(kmbparam::YLgMax).real;
    // Lines by their index from the grid start, so that a start far off or a
    // gap below the coordinates' precision cannot stall the loop.
    const double columns = std::ceil((xMax - x0) / xGap) - 1.0, rows = std::ceil((yMax - y0) / yGap) - 1.0;
    if (!(xGap > 0.01) || !(yGap > 0.01) || !(columns <= 2000.0) || !(rows <= 2000.0)) return;
    for (double k = 1.0; k <= columns; k += 1.0)
        if (const double x = x0 + k * xGap; x > xMin && x < xMax)
            canvas.Line({pos.x + x, pos.y + yMin}, {pos.x + x, pos.y + yMax}, "dimension");
    for (double k = 1.0; k <= rows; k += 1.0)
        if (const double y = y0 + k * yGap; y > yMin && y < yMax)
            canvas.Line({pos.x + xMin, pos.y + y}, {pos.x + xMax, pos.y + y}, "dimension");
}

void DrawCell(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const std::vector<double> xs = object.Param(KMBExplodeParam::CellX).reals, ys = object.Param(KMBExplodeParam::CellY).reals;
    const std::size_t n = Count(object, KMBExplodeParam::CellCount, xs.size());
    const std::vector<double> sweeps = Sweeps(n, object.Param(KMBExplodeParam::ArcStarts).reals, object.Param(KMBExplodeParam::ArcAngles).reals,
                                              Count(object, KMBExplodeParam::ArcCount, 1000));
    const PlanPath ring = Ring(xs, ys, n, sweeps);
    if (ring.size() >= 3) canvas.Area({ring}, style);
}

// A keel along the object's own y axis between the two parameters' values, or from 0 to the second's.
void DrawKeel(PlanCanvas& canvas, const PlanObject& object, const char* from, const char* to, const std::string& style)
{
    const API_ObjectType& o = object.element.object;
    const double a = from != nullptr ? object.Param(from).real : 0.0;
    canvas.Line(ObjectPoint(o, 0, a), ObjectPoint(o, 0, object.Param(to).real), style);
}

void DrawCarryingAcross(PlanCanvas& canvas, const PlanObject& object)
{
    const API_Coord p = object.element.object.pos;
    canvas.Line(p, {p.x + object.Param(KMBExplodeParam::Length).real, p.y}, "beam");
}

void DrawSideKeel(PlanCanvas& canvas, const PlanObject& object)
{
    std::vector<double> xs = object.Param(KMBExplodeParam::PathX).reals, ys = object.Param(KMBExplodeParam::PathY).reals,
                        angles = object.Param(KMBExplodeParam::PathAngles).reals;
    const std::size_t n = Count(object, KMBExplodeParam::PathCount, xs.size()) + 1;
    if (xs.size() < n + 1 || ys.size() < n + 1) return;
    // Element 0 stays 0; the path is elements 1 .. n.
    xs.erase(xs.begin());
    ys.erase(ys.begin());
    if (!angles.empty()) angles.erase(angles.begin());
    canvas.Path(Ring(xs, ys, n, angles), "wall");
}

}  // namespace

void RegisterMineralCeilingPlanDrawers()
{
    RegisterPartDrawer(KMBCeilingPartName, DrawCeiling);
    RegisterPartDrawer(KMBExplodePart::Panel, [](PlanCanvas& c, const PlanObject& o) { DrawCell(c, o, "zone"); });
    RegisterPartDrawer(KMBExplodePart::Lamp, [](PlanCanvas& c, const PlanObject& o) { DrawCell(c, o, "fill"); });
    RegisterPartDrawer(KMBExplodePart::SupplyOutlet, [](PlanCanvas& c, const PlanObject& o) { DrawCell(c, o, "hole"); });
    RegisterPartDrawer(KMBExplodePart::ReturnOutlet, [](PlanCanvas& c, const PlanObject& o) { DrawCell(c, o, "hole"); });
    const auto keelRun = [](const char* style) -> PartDrawer {
        return [style](PlanCanvas& c, const PlanObject& o) {
            DrawKeel(c, o, KMBExplodeParam::KeelStart, KMBExplodeParam::KeelEnd, style);
        };
    };
    RegisterPartDrawer(KMBExplodePart::MinorKeel, keelRun("dimension"));
    RegisterPartDrawer(KMBExplodePart::MainKeel, keelRun("curtain-wall"));
    RegisterPartDrawer(KMBExplodePart::CarryingKeel,
                       [](PlanCanvas& c, const PlanObject& o) { DrawKeel(c, o, nullptr, KMBExplodeParam::Length, "beam"); });
    RegisterPartDrawer(KMBExplodePart::CarryingKeelAcross, DrawCarryingAcross);
    RegisterPartDrawer(KMBExplodePart::Hanger, [](PlanCanvas& c, const PlanObject& o) { c.Circle(o.element.object.pos, 0.05, "door"); });
    RegisterPartDrawer(KMBExplodePart::DTHanger, [](PlanCanvas& c, const PlanObject& o) { c.Circle(o.element.object.pos, 0.03, "column"); });
    RegisterPartDrawer(KMBExplodePart::OuterSideKeel, DrawSideKeel);
    RegisterPartDrawer(KMBExplodePart::InnerSideKeel, DrawSideKeel);
}

