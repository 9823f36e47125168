// ACAPI_Element_GetHotspots: an element's hotspots, from the model file's list
// or from its geometry, in the order the README gives.
#include <cmath>

#include "HostInternals.hpp"
#include "WallOutlines.hpp"

namespace headless {
namespace {

using Hotspots = GS::Array<GS::Pair<API_Neig, API_Coord3D>>;

// Appends a hotspot; its in-index counts the element's hotspots of that neig id, from 1.
void Add(Hotspots& list, const StoredElement& element, API_NeigID neigId, const API_Coord& p, double z)
{
    API_Neig neig{};
    neig.neigID = neigId;
    neig.guid = element.element.header.guid;
    // The list is cleared by ACAPI_Element_GetHotspots before filling, so the count covers only
    // this element's earlier hotspots. For a wall, begC and endC both use APINeig_Wall and get 1
    // and 2, while the outline corners are numbered separately from 1 under APINeig_WallCorner and
    // again under APINeig_WallCornerTop.
    UInt32 count = 1;
    for (USize i = 0; i < list.GetSize(); ++i)
        if (list[i].first.neigID == neigId)
            ++count;
    neig.inIndex = count;
    list.Push(GS::Pair<API_Neig, API_Coord3D>{neig, API_Coord3D{p.x, p.y, z}});
}

// The neig id depends only on the element's type. NeigIdOfType gets a null second argument, so
// every hotspot an element adds through this shares one id.
API_NeigID OwnNeig(const StoredElement& element) { return NeigIdOfType(element.element.header.typeID, nullptr); }

// Rotates the local offset (x, y) counter-clockwise by angle radians and adds the origin. For
// example, angle π/2 and offset (1, 0) give origin + (0, 1).
API_Coord Turned(const API_Coord& origin, double angle, double x, double y)
{
    const double cs = std::cos(angle), sn = std::sin(angle);
    return {origin.x + x * cs - y * sn, origin.y + x * sn + y * cs};
}

// The order is the reference line's two ends at the bottom, then the outline corners at the
// bottom, then the same corners at the top. The two arc middles come last and only when
// WallFaceArcMiddles reports them.
void WallHotspots(const Model& model, const StoredElement& element, Hotspots& list)
{
    const API_WallType& w = element.element.wall;
    // Both heights are relative to the wall's own bottom offset. For example, bottomOffset 0.5 and
    // height 3 give bottom 0.5 and top 3.5.
    const double bottom = w.bottomOffset, top = w.bottomOffset + w.height;
    Add(list, element, APINeig_Wall, w.begC, bottom);
    Add(list, element, APINeig_Wall, w.endC, bottom);
    // The outline is computed once and walked twice, so the k-th bottom corner and the k-th top
    // corner share the same plan point.
    const std::vector<API_Coord> outline = WallOutline(model, element);
    for (const API_Coord& c : outline)
        Add(list, element, APINeig_WallCorner, c, bottom);
    for (const API_Coord& c : outline)
        Add(list, element, APINeig_WallCornerTop, c, top);
    API_Coord first{}, second{};
    if (WallFaceArcMiddles(w, first, second)) {
        Add(list, element, APINeig_WallArcFirst, first, bottom);
        Add(list, element, APINeig_WallArcSecond, second, bottom);
    }
}

// The origin, then the section's four corners (a round column: its rim at 0,
// 90, 180 and 270 degrees of its rotation), at the bottom and then at the top.
void ColumnHotspots(const StoredElement& element, Hotspots& list)
{
    const API_ColumnType& c = element.element.column;
    // These are half sizes measured from the origin. For example, coreWidth 0.4 gives w = 0.2.
    const double w = c.coreWidth / 2.0, d = c.coreDepth / 2.0;
    // The sx/sy signs walk the rectangle (-,-), (+,-), (+,+), (-,+). The rx/ry signs give the rim
    // points at 0, 90, 180 and 270 degrees.
    static const double sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
    static const double rx[4] = {1, 0, -1, 0}, ry[4] = {0, 1, 0, -1};
    for (double z : {c.bottomOffset, c.bottomOffset + c.height}) {
        // The origin is repeated at each level, so a column gives ten hotspots with inIndex 1 to
        // 10.
        Add(list, element, OwnNeig(element), c.origoPos, z);
        for (int k = 0; k < 4; ++k) {
            // A round column uses w on both axes, so its radius is half of coreWidth and coreDepth
            // plays no part.
            const API_Coord p = c.circular ? Turned(c.origoPos, c.axisRotationAngle, w * rx[k], w * ry[k])
                                           : Turned(c.origoPos, c.axisRotationAngle, w * sx[k], d * sy[k]);
            Add(list, element, OwnNeig(element), p, z);
        }
    }
}

// The corners of the opening's plan rectangle through its wall (the begin
// side's first-face corner, the end side's, then the second face's from the
// end side), at the sill and then at the head.
void OpeningHotspots(const Model& model, const StoredElement& element, Hotspots& list)
{
    const API_WindowType& o = element.element.window;
    const StoredElement* owner = model.Find(o.owner);
    // An opening whose owner is missing or is not a wall gets no hotspots.
    if (owner == nullptr || owner->element.header.typeID != API_WallID)
        return;
    const API_WallType& w = owner->element.wall;
    const double length = std::hypot(w.endC.x - w.begC.x, w.endC.y - w.begC.y);
    // A wall of zero length has no direction, so the code returns here before dividing by the
    // length.
    if (length < 1e-9)
        return;
    const API_Coord u{(w.endC.x - w.begC.x) / length, (w.endC.y - w.begC.y) / length};
    // n is u turned 90 degrees counter-clockwise, which is the left-hand normal of the reference
    // line.
    const API_Coord n{-u.y, u.x};
    const double sign = w.flipped ? -1.0 : 1.0;
    // Face positions are offsets along n, negated for a flipped wall. For example, offset -0.1 and
    // thickness 0.3 put the faces at -0.1 and 0.2.
    const double face[2] = {sign * w.offset, sign * (w.offset + w.thickness)};
    // objLoc is the opening's centre, measured along the wall from begC. For example, objLoc 2 and
    // width 0.9 span 1.55 to 2.45.
    const double along[2] = {o.objLoc - o.openingBase.width / 2.0, o.objLoc + o.openingBase.width / 2.0};
    auto at = [&](double t, double f) { return API_Coord{w.begC.x + u.x * t + n.x * f, w.begC.y + u.y * t + n.y * f}; };
    // The first level is the sill at lower, and the second is the head at lower plus the opening
    // height.
    for (double z : {o.lower, o.lower + o.openingBase.height}) {
        Add(list, element, OwnNeig(element), at(along[0], face[0]), z);
        Add(list, element, OwnNeig(element), at(along[1], face[0]), z);
        Add(list, element, OwnNeig(element), at(along[1], face[1]), z);
        Add(list, element, OwnNeig(element), at(along[0], face[1]), z);
    }
}

// The four corners of the A x B footprint in the object's frame: (0, 0),
// (A, 0), (A, B), (0, B), mirrored across its y axis when it is reflected.
void ObjectHotspots(const StoredElement& element, Hotspots& list)
{
    const API_ObjectType& o = element.element.object;
    // Negating A mirrors the footprint to negative local x before the rotation is applied.
    const double a = o.reflected ? -o.xRatio : o.xRatio, b = o.yRatio;
    const double xs[4] = {0, a, a, 0}, ys[4] = {0, 0, b, b};
    for (int k = 0; k < 4; ++k)
        Add(list, element, OwnNeig(element), Turned(o.pos, o.angle, xs[k], ys[k]), o.level);
}

// The polygon's vertices, every contour in turn without its closing repeat.
std::vector<API_Coord> PolygonVertices(const StoredElement& element)
{
    std::vector<API_Coord> vertices;
    Int32 from = 1;
    // Coordinates start at index 1, and each pends entry after the leading 0 ends a contour.
    // Without two pends entries, the whole coords list is one contour ending at its last index.
    const std::vector<Int32> ends = element.Extras().pends.size() > 1
                                        ? std::vector<Int32>(element.Extras().pends.begin() + 1, element.Extras().pends.end())
                                        : std::vector<Int32>{Int32(element.Extras().coords.size()) - 1};
    for (Int32 end : ends) {
        // The bound on coords guards against pends that point past the stored points.
        for (Int32 i = from; i <= end && std::size_t(i) < element.Extras().coords.size(); ++i) {
            // A contour's last point is skipped when it equals the contour's first point. For
            // example, pends {0, 5} with coords[5] equal to coords[1] gives vertices 1 to 4.
            const bool closing =
                i == end && i > from && element.Extras().coords[std::size_t(i)] == element.Extras().coords[std::size_t(from)];
            if (!closing)
                vertices.push_back(element.Extras().coords[std::size_t(i)]);
        }
        // The next contour starts just after the end of this one.
        from = end + 1;
    }
    return vertices;
}

void ElementHotspots(const Model& model, const StoredElement& element, Hotspots& list)
{
    const StoredRecord& e = element.element;
    switch (e.header.typeID) {
        case API_WallID: WallHotspots(model, element, list); break;
        case API_ColumnID: ColumnHotspots(element, list); break;
        case API_WindowID:
        case API_DoorID: OpeningHotspots(model, element, list); break;
        case API_ObjectID:
        case API_LampID: ObjectHotspots(element, list); break;
        case API_SlabID: {
            // The vertices are listed first at the slab's level and then again at level minus
            // thickness.
            const std::vector<API_Coord> vertices = PolygonVertices(element);
            for (const API_Coord& v : vertices)
                Add(list, element, OwnNeig(element), v, e.slab.level);
            for (const API_Coord& v : vertices)
                Add(list, element, OwnNeig(element), v, e.slab.level - e.slab.thickness);
            break;
        }
        case API_ZoneID:
            for (const API_Coord& v : PolygonVertices(element))
                Add(list, element, OwnNeig(element), v, e.zone.roomBaseLev);
            // The zone's own position is added after its vertices, at the same room base level.
            Add(list, element, OwnNeig(element), e.zone.pos, e.zone.roomBaseLev);
            break;
        case API_LineID:
            // Lines and 2D polygons get their hotspots at z = 0.
            Add(list, element, OwnNeig(element), e.line.begC, 0.0);
            Add(list, element, OwnNeig(element), e.line.endC, 0.0);
            break;
        case API_PolyLineID:
        case API_HatchID:
            for (const API_Coord& v : PolygonVertices(element))
                Add(list, element, OwnNeig(element), v, 0.0);
            break;
        case API_HotspotID: Add(list, element, OwnNeig(element), e.hotspot.pos, e.hotspot.height); break;
        default: break;
    }
}

}  // namespace
}  // namespace headless

using namespace headless;

GSErrCode ACAPI_Element_GetHotspots(const API_Guid& guid, GS::Array<GS::Pair<API_Neig, API_Coord3D>>* hotspotArray)
{
    Host* host = CurrentHost();
    // The function returns early with whatever EntryError reports for the host and the output
    // pointer.
    if (GSErrCode err = EntryError(host, hotspotArray))
        return err;
    const StoredElement* element = host->GetModel().Find(guid);
    if (element == nullptr)
        return APIERR_BADID;
    // The list is cleared so that the inIndex counting in Add sees only this element's hotspots.
    hotspotArray->Clear();
    // A hotspot list stored from the model file takes precedence over geometry, and such an
    // element's hotspots are never computed.
    if (!element->Extras().hotspots.empty()) {
        for (const auto& h : element->Extras().hotspots) {
            API_Neig neig = h.first;
            // The stored neig is kept, but its guid is set to the queried element's guid.
            neig.guid = guid;
            hotspotArray->Push(GS::Pair<API_Neig, API_Coord3D>{neig, h.second});
        }
        return NoError;
    }
    ElementHotspots(host->GetModel(), *element, *hotspotArray);
    return NoError;
}
