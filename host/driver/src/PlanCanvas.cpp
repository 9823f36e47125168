// The shapes of the plan picture, and the geometry they are drawn from.
#include "PlanPicture.hpp"

#include <algorithm>
#include <cmath>

namespace driver {

void PlanCanvas::Area(std::vector<PlanPath> rings, const std::string& style)
{
    PlanShape shape;
    shape.kind = PlanShape::Kind::Area;
    shape.paths = std::move(rings);
    shape.style = style;
    shapes.push_back(std::move(shape));
}

void PlanCanvas::Area(std::vector<PlanPath> rings, std::vector<PlanArcs> arcs, const std::string& style)
{
    Area(std::move(rings), style);
    // Relies on the Area above having just pushed its shape, so the arcs attach to that shape.
    shapes.back().arcs = std::move(arcs);
}

void PlanCanvas::Path(PlanPath points, const std::string& style)
{
    PlanShape shape;
    shape.kind = PlanShape::Kind::Path;
    shape.paths.push_back(std::move(points));
    shape.style = style;
    shapes.push_back(std::move(shape));
}

void PlanCanvas::Path(PlanPath points, PlanArcs arcs, const std::string& style)
{
    Path(std::move(points), style);
    // The arcs become the single arc list of the path's only ring.
    shapes.back().arcs.push_back(std::move(arcs));
}

void PlanCanvas::Line(const API_Coord& a, const API_Coord& b, const std::string& style) { Path({a, b}, style); }

void PlanCanvas::Circle(const API_Coord& centre, double radius, const std::string& style)
{
    PlanShape shape;
    shape.kind = PlanShape::Kind::Circle;
    shape.at = centre;
    shape.radius = radius;
    shape.style = style;
    shapes.push_back(std::move(shape));
}

void PlanCanvas::Text(const API_Coord& at, const std::string& text, const std::string& style, double angle)
{
    // Empty text adds no shape, which is why the text helpers below check for empty text before
    // touching shapes.back(); otherwise they would alter an earlier shape.
    if (text.empty())
        return;
    PlanShape shape;
    shape.kind = PlanShape::Kind::Text;
    shape.at = at;
    shape.text = text;
    shape.angle = angle;
    shape.style = style;
    shapes.push_back(std::move(shape));
}

void PlanCanvas::FittedText(const API_Coord& at, const std::string& text, const std::string& style, double angle, double room)
{
    Text(at, text, style, angle);
    if (!text.empty())
        shapes.back().room = std::isfinite(room) && room > 0.0 ? room : 1e-9;
}

void PlanCanvas::CentredText(const API_Coord& at, const std::string& text, const std::string& style, double angle)
{
    Text(at, text, style, angle);
    if (!text.empty())
        shapes.back().middle = true;
}

void PlanCanvas::TextLine(const API_Coord& at, const std::string& text, const std::string& style, double angle, int line)
{
    Text(at, text, style, angle);
    if (!text.empty())
        shapes.back().line = line;
}

void PlanCanvas::AnchoredText(const API_Coord& at, const std::string& text, const std::string& style, double angle, double height,
                              int anchor, double width)
{
    Text(at, text, style, angle);
    if (text.empty())
        return;
    // An invalid height or width is stored as 0, and an anchor outside APIAnc_LT..APIAnc_RB is
    // stored as 0.
    shapes.back().height = std::isfinite(height) && height > 0.0 ? height : 0.0;
    shapes.back().anchor = anchor >= APIAnc_LT && anchor <= APIAnc_RB ? anchor : 0;
    shapes.back().width = std::isfinite(width) && width > 0.0 ? width : 0.0;
}

void PlanCanvas::Family(const std::string& name, const std::string& symbol)
{
    // Families are unique by name and the first symbol wins: Family("Wall","wall") followed by
    // Family("Wall","x") keeps "wall".
    for (const PlanFamily& family : families) {
        if (family.name == name)
            return;
    }
    families.push_back(PlanFamily{name, symbol});
}

void PlanCanvas::Append(const PlanCanvas& other)
{
    // The other canvas's shapes follow this canvas's shapes; its families are merged through
    // Family, so this canvas's symbols win on duplicate names.
    shapes.insert(shapes.end(), other.shapes.begin(), other.shapes.end());
    for (const PlanFamily& family : other.families)
        Family(family.name, family.symbol);
}

std::size_t CountValue(double stored, std::size_t most)
{
    const long long count = WholeValue<long long>(stored);
    // Zero or negative counts give 0, and larger ones are capped: 7.0 with most 5 gives 5.
    return count <= 0 ? 0 : std::min(std::size_t(count), most);
}

PlanPath ArcPoints(const API_Coord& from, const API_Coord& to, double arcAngle)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double chord = std::hypot(dx, dy);
    // A chord shorter than 1e-12, a near-zero angle, a full turn or more, or a NaN (which fails
    // both comparisons) gives a straight step to `to`.
    if (!(chord >= 1e-12) || !(std::fabs(arcAngle) >= 1e-9 && std::fabs(arcAngle) < 2.0 * M_PI))
        return {to};
    const double half = chord / 2.0;
    // The centre lies on the perpendicular bisector, half/tan(angle/2) to the left of from→to, so
    // a positive angle sweeps counter-clockwise.
    const double toCentre = half / std::tan(arcAngle / 2.0);
    const API_Coord centre{from.x + dx / 2.0 - dy / chord * toCentre, from.y + dy / 2.0 + dx / chord * toCentre};
    const double radius = std::hypot(from.x - centre.x, from.y - centre.y);
    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    // About one step per 10 degrees, and never fewer than 2: a quarter turn takes 9 steps, giving
    // 8 inner points plus `to`; `from` itself is not included.
    const int steps = std::max(2, int(std::ceil(std::fabs(arcAngle) / (M_PI / 18.0))));
    PlanPath points;
    for (int k = 1; k < steps; ++k) {
        const double a = start + arcAngle * k / steps;
        points.push_back(API_Coord{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    points.push_back(to);
    return points;
}

PlanRings MemoRings(const headless::StoredElement& element)
{
    const std::vector<API_Coord>& c = element.Extras().coords;
    PlanRings rings;
    if (c.size() <= 1)
        return rings;
    // The first pends entry is skipped and each remaining entry ends a ring; coords[0] is never
    // used, since rings start at index 1.
    std::vector<Int32> ends(element.Extras().pends.begin() + (element.Extras().pends.empty() ? 0 : 1),
                            element.Extras().pends.end());
    if (ends.empty())
        ends.push_back(Int32(c.size() - 1));
    Int32 first = 1;
    for (Int32 last : ends) {
        // Ends past the last coordinate are clamped, and a ring ending before it starts is
        // skipped. For example, 9 coords with pends {0,4,8} give rings 1..4 and 5..8, each with 4
        // points and 3 arcs.
        last = std::min(last, Int32(c.size() - 1));
        if (last < first)
            continue;
        PlanPath ring{c[std::size_t(first)]};
        PlanArcs arcs;
        for (Int32 i = first; i < last; ++i) {
            double arc = 0.0;
            for (const API_PolyArc& parc : element.Extras().parcs) {
                // The last matching entry wins; an edge with no match is straight (0).
                if (parc.begIndex == i && parc.endIndex == i + 1)
                    arc = parc.arcAngle;
            }
            ring.push_back(c[std::size_t(i + 1)]);
            arcs.push_back(arc);
        }
        rings.rings.push_back(std::move(ring));
        rings.arcs.push_back(std::move(arcs));
        first = last + 1;
    }
    return rings;
}

API_Coord ObjectPoint(const API_ObjectType& object, double x, double y)
{
    // Mirrors before rotating about pos; with an angle of π/2, the local point (1,0) maps to
    // pos+(0,1).
    if (object.reflected)
        x = -x;
    const double cs = std::cos(object.angle), sn = std::sin(object.angle);
    return API_Coord{object.pos.x + x * cs - y * sn, object.pos.y + x * sn + y * cs};
}

}  // namespace driver
