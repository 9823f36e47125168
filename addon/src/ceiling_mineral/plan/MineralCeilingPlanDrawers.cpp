// Plan drawers of the parts that the mineral-wool ceiling places: the ceiling
// object as its outline with its panel grid, the exploded panels as their
// cells, keels as lines along their length, hangers as small circles and the
// side keels along their path.
#include "ceiling_mineral/plan/MineralCeilingPlanDrawers.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "ceiling_mineral/KMBCeilingFields.hpp"
#include "ceiling_mineral/KMBContourRecords.hpp"
#include "ceiling_mineral/KMBExplodeLayout.hpp"
#include "geometry/ArcRings.hpp"
#include "geometry/RingClipping.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

// A ring of plan points from x and y lists, the edge from point i bent by
// sweeps[i] (radians, counter-clockwise positive).
ArcRing Ring(const std::vector<double>& xs, const std::vector<double>& ys, std::size_t count, const std::vector<double>& sweeps,
             API_Coord offset = {0, 0})
{
    ArcRing ring;
    count = std::min({count, xs.size(), ys.size()});
    for (std::size_t i = 0; i < count; ++i) {
        ring.points.push_back(API_Coord{offset.x + xs[i], offset.y + ys[i]});
        ring.arcs.push_back(i < sweeps.size() && std::fabs(sweeps[i]) > 1e-5 ? sweeps[i] : 0.0);
    }
    return ring;
}

// The sweep of each edge from the arcs' 1-based start positions and angles.
std::vector<double> Sweeps(std::size_t count, const std::vector<double>& starts, const std::vector<double>& angles,
                           std::size_t arcs)
{
    std::vector<double> sweeps(count, 0.0);
    for (std::size_t a = 0; a < std::min({arcs, starts.size(), angles.size()}); ++a) {
        const double at = starts[a];
        if (at >= 1 && at <= double(count))
            sweeps[std::size_t(at) - 1] = angles[a];
    }
    return sweeps;
}

std::size_t Count(const PlanObject& object, const char* name, std::size_t most)
{
    return CountValue(object.Param(name).real, most);
}

void DrawCeiling(PlanCanvas& canvas, const PlanObject& object)
{
    // The outline and its holes as the explode reads them, the holes run
    // against the outline so that they stay open.
    KMBContourParams params;
    params.position = object.element.object.pos;
    params.point = object.Param(kmbparam::Point).reals;
    params.totalPoint = Int32(Count(object, kmbparam::TotalPoint, params.point.size() / 2));
    params.holePoint = object.Param(kmbparam::HolePoint).reals;
    params.holeP = object.Param(kmbparam::HoleP).reals;
    params.pends = Int32(Count(object, kmbparam::Pends, 1000));
    params.polyAngle = object.Param(kmbparam::PolyAngle).reals;
    params.arcP = object.Param(kmbparam::ArcP).reals;
    params.totalArcp = Int32(Count(object, kmbparam::TotalArcp, 1000));
    if (params.totalPoint < 2)
        return;
    const KMBOutline outline = MakeOutline(BuildKMBContourRecords(params));
    std::vector<PlanPath> rings;
    std::vector<PlanArcs> arcs;
    // The grid's lines run across the outline's box and are cut to the true curves.
    std::vector<std::vector<API_Coord>> clip;
    for (std::size_t c = 0; c < outline.contours.size() && c < outline.sweeps.size(); ++c) {
        rings.push_back(outline.contours[c]);
        arcs.push_back(outline.sweeps[c]);
        clip.push_back(ChordedRing(ArcRing{outline.contours[c], outline.sweeps[c]}));
    }
    if (rings.empty() || rings[0].size() < 3)
        return;
    canvas.Area(rings, arcs, "kmb-ceiling");
    const API_Coord pos = object.element.object.pos;
    double low = 1e300, high = -1e300, left = 1e300, right = -1e300;
    for (const API_Coord& p : clip[0]) {
        low = std::min(low, p.y), high = std::max(high, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
    }

    // The panel grid within the outline, from the grid start: a bowed edge
    // ends the lines where it runs.
    const double xGap = object.Param(kmbfield::XGap.name).real, yGap = object.Param(kmbfield::YGap.name).real;
    const double x0 = object.Param(kmbparam::XLgMin).real, y0 = object.Param(kmbparam::YLgMin).real;
    const double xMin = object.Param(kmbparam::DefaultMinX).real, yMin = object.Param(kmbparam::DefaultMinY).real;
    const double xMax = object.Param(kmbparam::XLgMax).real, yMax = object.Param(kmbparam::YLgMax).real;
    // Lines by their index from the grid start, so that a start far off or a
    // gap below the coordinates' precision cannot stall the loop.
    const double columns = std::ceil((xMax - x0) / xGap) - 1.0, rows = std::ceil((yMax - y0) / yGap) - 1.0;
    if (!(xGap > 0.01) || !(yGap > 0.01) || !(columns <= 2000.0) || !(rows <= 2000.0))
        return;
    for (double k = 1.0; k <= columns; k += 1.0)
        if (const double x = x0 + k * xGap; x > xMin && x < xMax)
            for (const SegmentEnds& piece : SegmentInsideRings({pos.x + x, low - 1.0}, {pos.x + x, high + 1.0}, clip))
                canvas.Line(piece.begin, piece.end, "kmb-grid");
    for (double k = 1.0; k <= rows; k += 1.0)
        if (const double y = y0 + k * yGap; y > yMin && y < yMax)
            for (const SegmentEnds& piece : SegmentInsideRings({left - 1.0, pos.y + y}, {right + 1.0, pos.y + y}, clip))
                canvas.Line(piece.begin, piece.end, "kmb-grid");
}

void DrawCell(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const std::vector<double> xs = object.Param(KMBExplodeParam::CellX).reals, ys = object.Param(KMBExplodeParam::CellY).reals;
    const std::size_t n = Count(object, KMBExplodeParam::CellCount, xs.size());
    const std::vector<double> sweeps =
        Sweeps(n, object.Param(KMBExplodeParam::ArcStarts).reals, object.Param(KMBExplodeParam::ArcAngles).reals,
               Count(object, KMBExplodeParam::ArcCount, 1000));
    const ArcRing ring = Ring(xs, ys, n, sweeps);
    if (ring.points.size() >= 2)
        canvas.Area({ring.points}, {ring.arcs}, style);
}

// A keel along the object's own y axis between the two parameters' values, or from 0 to the second's.
void DrawKeel(PlanCanvas& canvas, const PlanObject& object, const char* from, const char* to, const std::string& style)
{
    const API_ObjectType& o = object.element.object;
    const double a = from != nullptr ? object.Param(from).real : 0.0;
    canvas.Line(ObjectPoint(o, 0, a), ObjectPoint(o, 0, object.Param(to).real), style);
}

void DrawCarryingAcross(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const API_Coord p = object.element.object.pos;
    canvas.Line(p, {p.x + object.Param(KMBExplodeParam::Length).real, p.y}, style);
}

void DrawSideKeel(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    std::vector<double> xs = object.Param(KMBExplodeParam::PathX).reals, ys = object.Param(KMBExplodeParam::PathY).reals,
                        angles = object.Param(KMBExplodeParam::PathAngles).reals;
    const std::size_t n = Count(object, KMBExplodeParam::PathCount, xs.size()) + 1;
    if (xs.size() < n + 1 || ys.size() < n + 1)
        return;
    // Element 0 stays 0; the path is elements 1 .. n.
    xs.erase(xs.begin());
    ys.erase(ys.begin());
    if (!angles.empty())
        angles.erase(angles.begin());
    const ArcRing path = Ring(xs, ys, n, angles);
    canvas.Path(path.points, path.arcs, style);
}

}  // namespace

void RegisterMineralCeilingPlanDrawers()
{
    using L = PlanLayer;
    // The ceiling is green-grey apart from the zone it was laid in, its panel
    // grid thin grey; minor keels orange, never in the grid's colour.
    RegisterPlanStyle("kmb-ceiling", Look(L::Ground, "#eef3e6", "#4e6b2e", 1.4, "", 0.7));
    RegisterPlanStyle("kmb-grid", Look(L::Line, "none", "#9aa88a", 0.6));
    RegisterPlanStyle("kmb-panel", Look(L::Area, "#f7f7ef", "#8d9a7c", 0.6, "", 0.8));
    RegisterPlanStyle("kmb-lamp", Look(L::Area, "#fff59d", "#f9a825", 1));
    RegisterPlanStyle("kmb-supply", Look(L::Area, "#b3e5fc", "#0277bd", 1));
    RegisterPlanStyle("kmb-return", Look(L::Area, "#ffccbc", "#d84315", 1));
    RegisterPlanStyle("kmb-keel-side-outer", Look(L::Line, "none", "#00796b", 1.8));
    RegisterPlanStyle("kmb-keel-side-inner", Look(L::Line, "none", "#00796b", 1.4, "4 2"));
    RegisterPlanStyle("kmb-keel-carrying", Look(L::Line, "none", "#5d4037", 1.6, "6 3"));
    RegisterPlanStyle("kmb-keel-main", Look(L::Line, "none", "#1d4e89", 2.2));
    RegisterPlanStyle("kmb-keel-minor", Look(L::Line, "none", "#e67e22", 1));
    RegisterPlanStyle("kmb-hanger", Look(L::Marker, "#ffffff", "#b5651d", 1.5));
    RegisterPlanStyle("kmb-dt-hanger", Look(L::Marker, "#6a1b9a", "none", 0));

    RegisterPartDrawer(
        KMBCeilingPartName,
        InFamily("矿棉板吊顶", "kmb-ceiling", [](PlanCanvas& c, const PlanObject& o, const std::string&) { DrawCeiling(c, o); }));
    const auto cell = [](PlanCanvas& c, const PlanObject& o, const std::string& style) { DrawCell(c, o, style); };
    RegisterPartDrawer(KMBExplodePart::Panel, InFamily("矿棉板面板", "kmb-panel", cell));
    RegisterPartDrawer(KMBExplodePart::Lamp, InFamily("面灯", "kmb-lamp", cell));
    RegisterPartDrawer(KMBExplodePart::SupplyOutlet, InFamily("出风口", "kmb-supply", cell));
    RegisterPartDrawer(KMBExplodePart::ReturnOutlet, InFamily("回风口", "kmb-return", cell));
    const auto keelRun = [](PlanCanvas& c, const PlanObject& o, const std::string& style) {
        DrawKeel(c, o, KMBExplodeParam::KeelStart, KMBExplodeParam::KeelEnd, style);
    };
    RegisterPartDrawer(KMBExplodePart::MinorKeel, InFamily("次龙骨", "kmb-keel-minor", keelRun));
    RegisterPartDrawer(KMBExplodePart::MainKeel, InFamily("主龙骨", "kmb-keel-main", keelRun));
    RegisterPartDrawer(KMBExplodePart::CarryingKeel, InFamily("承载龙骨", "kmb-keel-carrying",
                                                              [](PlanCanvas& c, const PlanObject& o, const std::string& style) {
                                                                  DrawKeel(c, o, nullptr, KMBExplodeParam::Length, style);
                                                              }));
    RegisterPartDrawer(KMBExplodePart::CarryingKeelAcross, InFamily("承载龙骨", "kmb-keel-carrying", DrawCarryingAcross));
    RegisterPartDrawer(KMBExplodePart::Hanger,
                       InFamily("吊件", "kmb-hanger", [](PlanCanvas& c, const PlanObject& o, const std::string& style) {
                           c.Circle(o.element.object.pos, 0.05, style);
                       }));
    RegisterPartDrawer(KMBExplodePart::DTHanger,
                       InFamily("DT-吊件", "kmb-dt-hanger", [](PlanCanvas& c, const PlanObject& o, const std::string& style) {
                           c.Circle(o.element.object.pos, 0.03, style);
                       }));
    RegisterPartDrawer(KMBExplodePart::OuterSideKeel, InFamily("外边龙骨", "kmb-keel-side-outer", DrawSideKeel));
    RegisterPartDrawer(KMBExplodePart::InnerSideKeel, InFamily("内边龙骨", "kmb-keel-side-inner", DrawSideKeel));
}
