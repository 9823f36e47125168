// Plan drawers of the gypsum ceiling's parts: boards as their region with its
// holes, keels as lines along their length, clips as dots, hangers and rods
// as small circles, path parts along their "pos".
#include "ceiling_gypsum/plan/CeilingPlanDrawers.hpp"

#include <cmath>
#include <functional>
#include <utility>

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;

// The path of flat contour values (x, y, 0, arc degrees clockwise positive),
// arcs sampled; closed paths repeat their first vertex in the values.
PlanPath PathOfValues(const std::vector<double>& values, std::size_t from, std::size_t vertices)
{
    PlanPath path;
    for (std::size_t v = 0; v < vertices && 4 * (from + v) + 3 < values.size(); ++v) {
        const std::size_t at = 4 * (from + v);
        const API_Coord point{values[at], values[at + 1]};
        if (v > 0) {
            const std::size_t before = at - 4;
            const double arc = values[before + 3];
            if (std::fabs(arc) > 0.001) {
                const PlanPath sampled = ArcPoints(API_Coord{values[before], values[before + 1]}, point, -arc * DegreesToRadians);
                path.insert(path.end(), sampled.begin(), sampled.end());
                continue;
            }
        }
        path.push_back(point);
    }
    return path;
}

PlanPath WholePath(const PartValue& value) { return PathOfValues(value.reals, 0, value.reals.size() / 4); }

// A member along the object's own y axis, from its anchor, as long as its "length".
void DrawMember(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const API_ObjectType& o = object.element.object;
    canvas.Line(ObjectPoint(o, 0, 0), ObjectPoint(o, 0, object.Param("length").real), style);
}

void DrawBoard(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    std::vector<PlanPath> rings{WholePath(object.Param("polypos"))};
    const std::vector<double> holes = object.Param("polycutpos").reals;
    std::size_t from = 0;
    // Counts beyond the values there are (or not numbers) are cut to them.
    const double vertices = double(holes.size() / 4);
    for (double count : object.Param("polycutnum").reals) {
        if (!(count > 0.0))
            break;
        const std::size_t n = count < vertices ? std::size_t(count) : holes.size() / 4;
        rings.push_back(PathOfValues(holes, from, n));
        from += n;
    }
    if (!rings[0].empty())
        canvas.Area(rings, style);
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
                           const double half = o.Param("length").real / 2.0;
                           c.Line(ObjectPoint(strip, -half, 0), ObjectPoint(strip, half, 0), style);
                       }));
    const auto alongPos = [](PlanCanvas& c, const PlanObject& o, const std::string& style) {
        c.Path(WholePath(o.Param("pos")), style);
    };
    RegisterPartDrawer(CeilPart::SideKeel, InFamily("边龙骨", "ceil-keel-side", alongPos));
    RegisterPartDrawer(CeilPart::TrimKeel, InFamily("收边龙骨", "ceil-keel-trim", alongPos));
    RegisterPartDrawer(CeilPart::DropEdgeOuterBoard, InFamily("截面外侧木板", "ceil-drop-outer", alongPos));
    RegisterPartDrawer(CeilPart::Section1, InFamily("截面1", "ceil-section1", alongPos));
    RegisterPartDrawer(CeilPart::Section2, InFamily("截面2", "ceil-section2", alongPos));
    RegisterPartDrawer(CeilPart::TroughBoard,
                       InFamily("灯槽木板", "ceil-trough", [](PlanCanvas& c, const PlanObject& o, const std::string& style) {
                           const API_Coord p = o.element.object.pos;
                           const double len = o.Param("len").real, angle = o.Param("angle").real;
                           c.Line(p, API_Coord{p.x + len * std::cos(angle), p.y + len * std::sin(angle)}, style);
                       }));
}
