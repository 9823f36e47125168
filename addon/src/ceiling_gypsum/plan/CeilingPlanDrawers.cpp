// Plan drawers of the gypsum ceiling's parts: boards as their region with its
// holes, keels as lines along their length, clips as dots, hangers and rods
// as small circles, path parts along their "pos".
#include "ceiling_gypsum/plan/CeilingPlanDrawers.hpp"

#include <cmath>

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

PlanPath WholePath(const PartValue& value)
{
    return PathOfValues(value.reals, 0, value.reals.size() / 4);
}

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
    RegisterPartDrawer(CeilPart::Board, [](PlanCanvas& c, const PlanObject& o) { DrawBoard(c, o, "zone"); });
    RegisterPartDrawer(CeilPart::DropWoodBoard, [](PlanCanvas& c, const PlanObject& o) { DrawBoard(c, o, "fill"); });
    RegisterPartDrawer(CeilPart::MinorKeel, [](PlanCanvas& c, const PlanObject& o) { DrawMember(c, o, "dimension"); });
    RegisterPartDrawer(CeilPart::CrossKeel, [](PlanCanvas& c, const PlanObject& o) { DrawMember(c, o, "label"); });
    RegisterPartDrawer(CeilPart::MainKeel, [](PlanCanvas& c, const PlanObject& o) { DrawMember(c, o, "curtain-wall"); });
    RegisterPartDrawer(CeilPart::Clip, [](PlanCanvas& c, const PlanObject& o) { DrawAtAnchor(c, o, 0.0, "marker"); });
    RegisterPartDrawer(CeilPart::Hanger, [](PlanCanvas& c, const PlanObject& o) { DrawAtAnchor(c, o, 0.06, "door"); });
    RegisterPartDrawer(CeilPart::DropEdgeHanger, [](PlanCanvas& c, const PlanObject& o) { DrawAtAnchor(c, o, 0.06, "door"); });
    RegisterPartDrawer(CeilPart::Rod, [](PlanCanvas& c, const PlanObject& o) { DrawAtAnchor(c, o, 0.02, "column"); });
    RegisterPartDrawer(CeilPart::LedStrip, [](PlanCanvas& c, const PlanObject& o) {
        // A strip lies along its own x axis, centred on its anchor.
        const API_ObjectType& strip = o.element.object;
        const double half = o.Param("length").real / 2.0;
        c.Line(ObjectPoint(strip, -half, 0), ObjectPoint(strip, half, 0), "section");
    });
    for (const char* path : {CeilPart::SideKeel, CeilPart::TrimKeel, CeilPart::DropEdgeOuterBoard, CeilPart::Section1, CeilPart::Section2})
        RegisterPartDrawer(path, [](PlanCanvas& c, const PlanObject& o) { c.Path(WholePath(o.Param("pos")), "outline"); });
    RegisterPartDrawer(CeilPart::TroughBoard, [](PlanCanvas& c, const PlanObject& o) {
        const API_Coord p = o.element.object.pos;
        const double len = o.Param("len").real, angle = o.Param("angle").real;
        c.Line(p, API_Coord{p.x + len * std::cos(angle), p.y + len * std::sin(angle)}, "window");
    });
}

