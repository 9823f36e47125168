// Plan drawers of the gypsum ceiling's parts: boards as their region with its
// holes, keels as lines along their length, clips as dots, hangers and rods
// as small circles, path parts along their "pos"; curved edges as arcs.
#include "ceiling_gypsum/plan/CeilingPlanDrawers.hpp"

#include <cmath>
#include <functional>
#include <vector>
#include <utility>

#include "ceiling_gypsum/CeilingParamNames.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "geometry/ArcRings.hpp"
#include "geometry/FlatContour.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

bool SamePoint(const API_Coord& a, const API_Coord& b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9; }

// A contour of flat values (x, y, 0, arc degrees clockwise positive), from
// vertex `from`, `vertices` of them at most, in the object's own frame: the
// generator places its parts at the plan origin, the editor at the outline's
// corner. A ring leaves out the closing vertex that repeats its first.
ArcRing ContourOfValues(const PlanObject& object, const std::vector<double>& values, std::size_t from, std::size_t vertices,
                        bool ring)
{
    const API_ObjectType& o = object.element.object;
    const double turn = o.reflected ? -1.0 : 1.0;
    ArcRing contour;
    for (std::size_t v = 0; v < vertices && 4 * (from + v) + 3 < values.size(); ++v) {
        const std::size_t at = 4 * (from + v);
        contour.points.push_back(ObjectPoint(o, values[at], values[at + 1]));
        contour.arcs.push_back(IsArcValue(values[at + 3]) ? turn * ArcValueToRadians(values[at + 3]) : 0.0);
    }
    const std::size_t n = contour.points.size();
    if (ring && n > 1 && SamePoint(contour.points[0], contour.points[n - 1])) {
        contour.points.pop_back();
        contour.arcs.pop_back();
    }
    return contour;
}

// The vertex counts of the outlines a count array names: its positive counts
// when they share out the vertices exactly, else one outline of them all.
std::vector<std::size_t> OutlineCounts(const std::vector<double>& counts, std::size_t vertices)
{
    std::vector<std::size_t> shares;
    std::size_t total = 0;
    for (double count : counts) {
        if (!(count >= 1.0) || !(count <= double(vertices)))
            continue;
        shares.push_back(std::size_t(count));
        total += shares.back();
    }
    if (total != vertices)
        shares.assign(1, vertices);
    return shares;
}

// A board as its outlines and holes, each hole run against its outlines so
// that it stays open in the fill.
void DrawBoard(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const std::vector<double> outline = object.Param(boardparam::OutlineVertices).reals;
    std::vector<ArcRing> rings;
    std::size_t from = 0;
    for (std::size_t n : OutlineCounts(object.Param(boardparam::OutlineCounts).reals, outline.size() / 4)) {
        ArcRing ring = ContourOfValues(object, outline, from, n, true);
        from += n;
        if (ring.points.size() >= 2)
            rings.push_back(SignedAreaWithArcs(ring) < 0.0 ? ReversedRing(ring) : std::move(ring));
    }
    if (rings.empty())
        return;
    const std::vector<double> holes = object.Param(boardparam::HoleVertices).reals;
    from = 0;
    // Counts beyond the values there are (or not numbers) are cut to them.
    const double vertices = double(holes.size() / 4);
    for (double count : object.Param(boardparam::HoleCounts).reals) {
        if (!(count > 0.0))
            break;
        const std::size_t n = count < vertices ? std::size_t(count) : holes.size() / 4;
        ArcRing hole = ContourOfValues(object, holes, from, n, true);
        from += n;
        if (hole.points.size() >= 2)
            rings.push_back(SignedAreaWithArcs(hole) > 0.0 ? ReversedRing(hole) : std::move(hole));
    }
    std::vector<PlanPath> points;
    std::vector<PlanArcs> arcs;
    for (ArcRing& ring : rings) {
        points.push_back(std::move(ring.points));
        arcs.push_back(std::move(ring.arcs));
    }
    canvas.Area(std::move(points), std::move(arcs), style);
}

// A part along its "pos": each contour of it (a closed one ends where it
// comes back to its first vertex) a path of its own.
void DrawAlongPath(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const std::vector<double> values = object.Param(pathparam::Points).reals;
    const ArcRing path = ContourOfValues(object, values, 0, values.size() / 4, false);
    const std::size_t n = path.points.size();
    for (std::size_t first = 0; first + 1 < n;) {
        std::size_t end = first + 1;
        while (end < n && !(end - first >= 4 && SamePoint(path.points[end - 1], path.points[first])))
            ++end;
        canvas.Path(PlanPath(path.points.begin() + first, path.points.begin() + end),
                    PlanArcs(path.arcs.begin() + first, path.arcs.begin() + end), style);
        first = end;
    }
}

// A member along the object's own y axis, from its anchor, as long as its "length".
void DrawMember(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const API_ObjectType& o = object.element.object;
    canvas.Line(ObjectPoint(o, 0, 0), ObjectPoint(o, 0, object.Param(ceilparam::Length).real), style);
}

void DrawAtAnchor(PlanCanvas& canvas, const PlanObject& object, double radius, const std::string& style)
{
    canvas.Circle(object.element.object.pos, radius, style);
}

}  // namespace

void RegisterCeilingPlanDrawers()
{
    using L = PlanLayer;
    // Boards are warm and hatched apart from the zone they were made from;
    // minor keels orange, cross keels dashed over the main keels' blue.
    RegisterPlanStyle("ceil-board", Look(L::Area, "#f3ead8", "#9c7a3c", 1.2, "", 0.75));
    RegisterPlanStyle("ceil-drop-board", Look(L::Area, "#e2c08d", "#7b4f1d", 1.2, "", 0.8));
    RegisterPlanStyle("ceil-keel-main", Look(L::Line, "none", "#1d4e89", 2.2));
    RegisterPlanStyle("ceil-keel-minor", Look(L::Line, "none", "#e67e22", 1));
    RegisterPlanStyle("ceil-keel-cross", Look(L::Marker, "none", "#8e24aa", 1.4, "5 2"));
    RegisterPlanStyle("ceil-keel-side", Look(L::Line, "none", "#00796b", 1.8));
    RegisterPlanStyle("ceil-keel-trim", Look(L::Line, "none", "#00796b", 1.4, "6 2"));
    RegisterPlanStyle("ceil-drop-outer", Look(L::Line, "none", "#7b4f1d", 1.6));
    RegisterPlanStyle("ceil-section1", Look(L::Line, "none", "#555555", 1, "3 2"));
    RegisterPlanStyle("ceil-section2", Look(L::Line, "none", "#555555", 1, "8 2 2 2"));
    RegisterPlanStyle("ceil-led", Look(L::Line, "none", "#f1c40f", 2.5, "8 3"));
    RegisterPlanStyle("ceil-trough", Look(L::Line, "none", "#c0392b", 2));
    RegisterPlanStyle("ceil-clip", Look(L::Marker, "#d35400", "none", 0));
    RegisterPlanStyle("ceil-hanger", Look(L::Marker, "#ffffff", "#b5651d", 1.5));
    RegisterPlanStyle("ceil-drop-hanger", Look(L::Marker, "#ffd54f", "#b5651d", 1.5));
    RegisterPlanStyle("ceil-rod", Look(L::Marker, "#263238", "none", 0));

    RegisterPartDrawer(CeilPart::Board, InFamily("石膏板", "ceil-board", DrawBoard));
    RegisterPartDrawer(CeilPart::DropWoodBoard, InFamily("跌级木板", "ceil-drop-board", DrawBoard));
    RegisterPartDrawer(CeilPart::MinorKeel, InFamily("次龙骨", "ceil-keel-minor", DrawMember));
    RegisterPartDrawer(CeilPart::CrossKeel, InFamily("横撑龙骨", "ceil-keel-cross", DrawMember));
    RegisterPartDrawer(CeilPart::MainKeel, InFamily("主龙骨", "ceil-keel-main", DrawMember));
    const auto atAnchor = [](double radius) {
        return [radius](PlanCanvas& c, const PlanObject& o, const std::string& style) { DrawAtAnchor(c, o, radius, style); };
    };
    RegisterPartDrawer(CeilPart::Clip, InFamily("挂件", "ceil-clip", atAnchor(0.025)));
    RegisterPartDrawer(CeilPart::Hanger, InFamily("吊件", "ceil-hanger", atAnchor(0.06)));
    RegisterPartDrawer(CeilPart::DropEdgeHanger, InFamily("跌级吊件", "ceil-drop-hanger", atAnchor(0.06)));
    RegisterPartDrawer(CeilPart::Rod, InFamily("吊杆", "ceil-rod", atAnchor(0.02)));
    RegisterPartDrawer(CeilPart::LedStrip,
                       InFamily("暗藏灯带", "ceil-led", [](PlanCanvas& c, const PlanObject& o, const std::string& style) {
                           // A strip lies along its own x axis, centred on its anchor.
                           const API_ObjectType& strip = o.element.object;
                           const double half = o.Param(ceilparam::Length).real / 2.0;
                           c.Line(ObjectPoint(strip, -half, 0), ObjectPoint(strip, half, 0), style);
                       }));
    RegisterPartDrawer(CeilPart::SideKeel, InFamily("边龙骨", "ceil-keel-side", DrawAlongPath));
    RegisterPartDrawer(CeilPart::TrimKeel, InFamily("收边龙骨", "ceil-keel-trim", DrawAlongPath));
    RegisterPartDrawer(CeilPart::DropEdgeOuterBoard, InFamily("截面外侧木板", "ceil-drop-outer", DrawAlongPath));
    RegisterPartDrawer(CeilPart::Section1, InFamily("截面1", "ceil-section1", DrawAlongPath));
    RegisterPartDrawer(CeilPart::Section2, InFamily("截面2", "ceil-section2", DrawAlongPath));
    RegisterPartDrawer(CeilPart::TroughBoard,
                       InFamily("灯槽木板", "ceil-trough", [](PlanCanvas& c, const PlanObject& o, const std::string& style) {
                           const API_Coord p = o.element.object.pos;
                           const double len = o.Param(edgeparam::TroughBoardLength).real,
                                        angle = o.Param(edgeparam::TroughBoardAngle).real;
                           c.Line(p, API_Coord{p.x + len * std::cos(angle), p.y + len * std::sin(angle)}, style);
                       }));
}
