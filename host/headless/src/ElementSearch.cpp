// Finding elements in the plan: the box of an element and the element at a
// clicked point. A point hits a line, wall, beam, arc or polyline within a
// small tolerance, an object or lamp inside its A x B box or at its
// position, a slab, roof, zone, fill or curtain wall inside its polygon (holes
// excluded). Edges and objects win over the areas they lie on; among equals
// the topmost (the last created) wins. Only the current database is searched:
// in a view a section element covers its extent and is found for its
// parent's type too.
#include <algorithm>
#include <cmath>

#include "HostInternals.hpp"

namespace headless {
namespace {

// The reach of point and line hits, in the same units as the plan coordinates.
constexpr double HitTolerance = 0.01;
constexpr double Pi = 3.14159265358979323846;

// Projects p onto the line through a and b and clamps the parameter to [0, 1], so the nearest
// point stays on the segment. For example, with a (0,0), b (2,0) and p (3,1), t = 1.5 is clamped
// to 1, giving a distance of √2. A zero-length segment measures the distance to a.
double SegmentDistance(const API_Coord& p, const API_Coord& a, const API_Coord& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even-odd over every contour, so that holes are outside.
bool InsidePolygon(const StoredElement& element, const API_Coord& p)
{
    const auto& c = element.Extras().coords;
    // Coordinates start at index 1, so fewer than four entries cannot hold a closed triangle.
    if (c.size() < 4)
        return false;
    // Without a usable end table, coordinates 1 to the last one are read as a single contour.
    std::vector<Int32> ends =
        element.Extras().pends.size() >= 2 ? element.Extras().pends : std::vector<Int32>{0, Int32(c.size() - 1)};
    bool inside = false;
    for (std::size_t k = 1; k < ends.size(); ++k) {
        // Clamping last to the final coordinate keeps a bad end value from reading past the list.
        const Int32 first = ends[k - 1] + 1, last = std::min<Int32>(ends[k], Int32(c.size() - 1));
        for (Int32 i = first; i < last; ++i) {
            const API_Coord& a = c[std::size_t(i)];
            const API_Coord& b = c[std::size_t(i + 1)];
            // This is a ray cast to the right of p: each edge that straddles p.y toggles inside.
            // Horizontal edges fail the straddle test, so the division never sees b.y == a.y.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
        }
    }
    return inside;
}

double PolylineDistance(const StoredElement& element, const API_Coord& p)
{
    double best = HUGE_VAL;
    // Starts at coordinate 1, which skips the unused slot 0. With fewer than three coordinates,
    // best stays HUGE_VAL and can never be a hit.
    for (std::size_t i = 1; i + 1 < element.Extras().coords.size(); ++i)
        best = std::min(best, SegmentDistance(p, element.Extras().coords[i], element.Extras().coords[i + 1]));
    return best;
}

// Both the span and the angle's offset from begin are brought into [0, 2π), measured
// counterclockwise. For example, begin 350° and end 10° give a span of 20°, so an angle of 5°
// (offset 15°) is inside. When begin equals end, only the begin angle itself matches.
bool AngleWithin(double angle, double begin, double end)
{
    auto normal = [](double a) {
        a = std::fmod(a, 2.0 * Pi);
        return a < 0.0 ? a + 2.0 * Pi : a;
    };
    const double span = normal(end - begin);
    return normal(angle - begin) <= span + 1e-9;
}

// The corners of an object's A x B box, from its position along its axes.
std::vector<API_Coord> ObjectCorners(const API_ObjectType& object)
{
    const double cs = std::cos(object.angle), sn = std::sin(object.angle);
    // A reflected object keeps its box on the other side of its position, because the x extent is
    // negated before rotating about pos.
    const double a = object.reflected ? -object.xRatio : object.xRatio;
    const double b = object.yRatio;
    std::vector<API_Coord> corners;
    for (const API_Coord local : {API_Coord{0, 0}, API_Coord{a, 0}, API_Coord{a, b}, API_Coord{0, b}})
        corners.push_back({object.pos.x + cs * local.x - sn * local.y, object.pos.y + sn * local.x + cs * local.y});
    return corners;
}

bool InsideCorners(const std::vector<API_Coord>& corners, const API_Coord& p)
{
    bool inside = false;
    // j trails i, so the first pass pairs the first corner with the last and closes the box.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const API_Coord& a = corners[i];
        const API_Coord& b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Edge hits are ranked by distance. Area hits always carry distance 0 and are never ranked.
enum class HitKind { None, Edge, Area };

struct Hit {
    HitKind kind = HitKind::None;
    double distance = 0.0;
};

Hit HitOf(const StoredElement& element, const API_Coord& p)
{
    const StoredRecord& e = element.element;
    // A hit counts only within reach. Walls and beams widen the reach by half their thickness or
    // width, so a click anywhere on the body counts.
    auto edge = [](double distance, double reach) { return distance <= reach ? Hit{HitKind::Edge, distance} : Hit{}; };
    switch (e.header.typeID) {
        case API_SlabID:
        case API_RoofID:
        case API_ZoneID:
        case API_HatchID:
        case API_CurtainWallID: return InsidePolygon(element, p) ? Hit{HitKind::Area, 0.0} : Hit{};
        case API_PolyLineID: return edge(PolylineDistance(element, p), HitTolerance);
        case API_LineID: return edge(SegmentDistance(p, e.line.begC, e.line.endC), HitTolerance);
        case API_WallID: return edge(SegmentDistance(p, e.wall.begC, e.wall.endC), e.wall.thickness / 2.0 + HitTolerance);
        case API_BeamID: return edge(SegmentDistance(p, e.beam.begC, e.beam.endC), e.beam.width / 2.0 + HitTolerance);
        case API_SectElemID:
            // In a view a section element covers its extent; in the plan it is a line.
            if (!IsNullGuid(element.Extras().database)) {
                // The extent test expects begC to hold the smaller x and y and endC the larger.
                const bool inside = p.x >= e.sectElem.begC.x - HitTolerance && p.x <= e.sectElem.endC.x + HitTolerance &&
                                    p.y >= e.sectElem.begC.y - HitTolerance && p.y <= e.sectElem.endC.y + HitTolerance;
                return inside ? Hit{HitKind::Area, 0.0} : Hit{};
            }
            return edge(SegmentDistance(p, e.sectElem.begC, e.sectElem.endC), HitTolerance);
        case API_ArcID:
        case API_CircleID: {
            const double radial = std::fabs(std::hypot(p.x - e.arc.origC.x, p.y - e.arc.origC.y) - e.arc.r);
            const double angle = std::atan2(p.y - e.arc.origC.y, p.x - e.arc.origC.x);
            // A circle or a whole arc matches at any angle. Otherwise the angle must lie
            // counterclockwise from begAng to endAng.
            const bool onArc = e.arc.whole || e.header.typeID == API_CircleID || AngleWithin(angle, e.arc.begAng, e.arc.endAng);
            return onArc ? edge(radial, HitTolerance) : Hit{};
        }
        case API_ObjectID:
        case API_LampID: {
            const double atPosition = std::hypot(p.x - e.object.pos.x, p.y - e.object.pos.y);
            // A hit inside the box is still an Edge hit, ranked by distance to the position. So an
            // object beats any area it sits on, and among overlapping objects the one whose
            // position is nearer wins.
            if (atPosition <= HitTolerance || InsideCorners(ObjectCorners(e.object), p))
                return Hit{HitKind::Edge, atPosition};
            return Hit{};
        }
        case API_ColumnID: {
            // The column is hit-tested as a disk whose radius is half of the larger core side.
            const double half = std::max(e.column.coreWidth, e.column.coreDepth) / 2.0;
            return edge(std::hypot(p.x - e.column.origoPos.x, p.y - e.column.origoPos.y), half + HitTolerance);
        }
        case API_TextID: return edge(std::hypot(p.x - e.text.loc.x, p.y - e.text.loc.y), HitTolerance);
        case API_HotspotID: return edge(std::hypot(p.x - e.hotspot.pos.x, p.y - e.hotspot.pos.y), HitTolerance);
        case API_LabelID:
            return edge(std::min(SegmentDistance(p, e.label.begC, e.label.midC), SegmentDistance(p, e.label.midC, e.label.endC)),
                        HitTolerance);
        default: return Hit{};
    }
}

// any records whether box holds a point yet. The first point sets a zero-size box at that point.
void Extend(API_Box& box, bool& any, const API_Coord& p)
{
    if (!any) {
        box = API_Box{p.x, p.y, p.x, p.y};
        any = true;
        return;
    }
    box.xMin = std::min(box.xMin, p.x);
    box.yMin = std::min(box.yMin, p.y);
    box.xMax = std::max(box.xMax, p.x);
    box.yMax = std::max(box.yMax, p.y);
}

}  // namespace

bool ElementBox(const StoredElement& element, API_Box& box)
{
    const StoredRecord& e = element.element;
    bool any = false;
    // Polygon elements grow the box from every coordinate from index 1 on, hole points included.
    if (PolygonOf(e) != nullptr) {
        for (std::size_t i = 1; i < element.Extras().coords.size(); ++i)
            Extend(box, any, element.Extras().coords[i]);
        return any;
    }
    switch (e.header.typeID) {
        case API_WallID: Extend(box, any, e.wall.begC), Extend(box, any, e.wall.endC); break;
        case API_BeamID: Extend(box, any, e.beam.begC), Extend(box, any, e.beam.endC); break;
        case API_LineID: Extend(box, any, e.line.begC), Extend(box, any, e.line.endC); break;
        case API_SectElemID: Extend(box, any, e.sectElem.begC), Extend(box, any, e.sectElem.endC); break;
        case API_ObjectID:
        case API_LampID:
            for (const API_Coord& corner : ObjectCorners(e.object))
                Extend(box, any, corner);
            break;
        case API_ColumnID: {
            const double hw = e.column.coreWidth / 2.0, hd = e.column.coreDepth / 2.0;
            Extend(box, any, {e.column.origoPos.x - hw, e.column.origoPos.y - hd});
            Extend(box, any, {e.column.origoPos.x + hw, e.column.origoPos.y + hd});
            break;
        }
        case API_ArcID:
        case API_CircleID:
            // Arcs use the full circle's square even when only part of the circle is drawn.
            Extend(box, any, {e.arc.origC.x - e.arc.r, e.arc.origC.y - e.arc.r});
            Extend(box, any, {e.arc.origC.x + e.arc.r, e.arc.origC.y + e.arc.r});
            break;
        case API_TextID: Extend(box, any, e.text.loc); break;
        case API_HotspotID: Extend(box, any, e.hotspot.pos); break;
        case API_LabelID: Extend(box, any, e.label.begC), Extend(box, any, e.label.midC), Extend(box, any, e.label.endC); break;
        case API_DimensionID:
            Extend(box, any, e.dimension.refC);
            for (const API_DimElem& point : element.Extras().dimElems)
                Extend(box, any, point.loc);
            break;
        default: break;
    }
    // Returns false only when nothing extended the box, as for types not handled above.
    return any;
}

const StoredElement* ElementAt(const Host& host, const API_Coord& point, API_ElemTypeID wantedType, UInt32 filterBits)
{
    const Model& model = host.GetModel();
    const std::vector<API_Guid> elements = model.ElementsInOrder();
    const StoredElement* bestEdge = nullptr;
    double bestDistance = HUGE_VAL;
    const StoredElement* topArea = nullptr;
    // Walks from the last created element to the first, so the first area hit met is the topmost.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const StoredElement& element = *model.Find(*it);
        if (!InCurrentDatabase(model, element))
            continue;
        // A section element stands for its parent when the parent's type is wanted.
        const API_ElemTypeID type = element.element.header.typeID;
        // API_ZombieElemID as the wanted type accepts every type.
        if (wantedType != API_ZombieElemID && type != wantedType &&
            !(type == API_SectElemID && element.element.sectElem.parentType == wantedType))
            continue;
        if (!PassesFilter(host, element, filterBits))
            continue;
        const Hit hit = HitOf(element, point);
        // The strict comparison keeps the earlier-met, newer element when two edge distances tie.
        if (hit.kind == HitKind::Edge && hit.distance < bestDistance) {
            bestEdge = &element;
            bestDistance = hit.distance;
        } else if (hit.kind == HitKind::Area && topArea == nullptr) {
            topArea = &element;
        }
    }
    // Any edge hit beats every area hit, whatever its distance.
    return bestEdge != nullptr ? bestEdge : topArea;
}

}  // namespace headless
