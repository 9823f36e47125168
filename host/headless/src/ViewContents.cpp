// What a view sees: the model elements whose extent reaches into the band
// between the cut line and the depth line, across the cut line's length, on
// every story. Each gets one section element in the view's database that
// carries its type and GUID, lies on its layer, and spans its extent in the
// view's coordinates. Walls, columns, beams, windows, doors, objects, lamps,
// slabs, roofs and curtain walls are seen; an object's or lamp's height is its
// part's "ZZYZX", a window's or door's extent lies in its owner wall.
#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "HostInternals.hpp"

namespace headless {
namespace {

// Tolerance for the tests in Seen, so an extent that only touches the cut line, the depth line or
// the ends of the cut still counts as seen.
constexpr double Touch = 1e-9;

// A model element's extent: its plan outline's corners and its height range.
struct Extent {
    // Plan corners in model coordinates. Seen projects each one, so an empty list is never seen:
    // its tMax stays at minus infinity.
    std::vector<API_Coord> corners;
    double zMin = 0.0, zMax = 0.0;
    API_Coord origin{};  // its reference point in the plan
    double angle = 0.0;  // its direction in the plan
};

// Returns the level of the effective story with that index. An index that matches no story gives
// 0, so the element is placed as if its story were at zero.
double StoryLevel(const Model& model, short story)
{
    for (const Story& s : model.EffectiveStories())
        if (s.index == story)
            return s.level;
    return 0.0;
}

// The corners of a band along a segment, between two offsets to its left.
std::vector<API_Coord> Band(const API_Coord& a, const API_Coord& b, double from, double to)
{
    // Finds the unit left normal of a→b. A zero-length segment gives a zero normal, so all four
    // corners fall on a and b.
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const double nx = length > 0.0 ? -dy / length : 0.0, ny = length > 0.0 ? dx / length : 0.0;
    // Corners run from a to b along the `from` offset, then back along the `to` offset. For a
    // (0,0), b (4,0), from 0 and to 0.3 they are (0,0), (4,0), (4,0.3), (0,0.3).
    return {{a.x + nx * from, a.y + ny * from},
            {b.x + nx * from, b.y + ny * from},
            {b.x + nx * to, b.y + ny * to},
            {a.x + nx * to, a.y + ny * to}};
}

// A wall's body: from its reference line's offset across its thickness, on the side its flip says.
std::vector<API_Coord> WallBody(const API_WallType& wall, const API_Coord& a, const API_Coord& b)
{
    // A flipped wall negates both offsets, which puts its body on the right of the reference line.
    // With offset 0.1 and thickness 0.3 the body spans 0.1 to 0.4, or −0.1 to −0.4 when flipped.
    const double side = wall.flipped ? -1.0 : 1.0;
    return Band(a, b, side * wall.offset, side * (wall.offset + wall.thickness));
}

std::vector<API_Coord> Rotated(const API_Coord& at, double angle, const std::vector<API_Coord>& local)
{
    // Each local point is rotated by `angle` about the local origin, then moved to `at`. A quarter
    // turn maps local (1,0) to at + (0,1).
    const double cs = std::cos(angle), sn = std::sin(angle);
    std::vector<API_Coord> corners;
    for (const API_Coord& p : local)
        corners.push_back({at.x + cs * p.x - sn * p.y, at.y + sn * p.x + cs * p.y});
    return corners;
}

// The part's "ZZYZX" of a placed object, by position, cached per part.
class HeightReader {
public:
    // The reader holds a reference to the host, so it must not outlive it. RefreshView makes one
    // reader per pass and keeps its cache for that pass.
    explicit HeightReader(const Host& host) : host(host) {}

    double Of(const StoredElement& element)
    {
        // An element with no library part gets height 0, so its extent is flat at its level.
        const LibraryPart* part = PartOf(host, element.element);
        if (part == nullptr)
            return 0.0;
        // The first lookup for a part scans its parameters for the first one named "ZZYZX",
        // ignoring case. It caches that position, or −1 when there is none, so later elements of
        // the same part skip the scan.
        auto cached = positions.find(part->index);
        if (cached == positions.end()) {
            Int32 position = -1;
            for (std::size_t i = 0; i < part->params.size() && position < 0; ++i)
                if (CHCompareASCII(part->params[i].name.c_str(), "ZZYZX", CS_CaseInsensitive) == 0)
                    position = Int32(i);
            cached = positions.emplace(part->index, position).first;
        }
        const Int32 position = cached->second;
        if (position < 0)
            return 0.0;
        // The element's own override wins over the part's default value. The binary search relies
        // on the overrides being sorted by position in ascending order.
        const auto& overrides = element.Extras().paramOverrides;
        auto it = std::lower_bound(overrides.begin(), overrides.end(), position,
                                   [](const std::pair<Int32, ParamValue>& entry, Int32 p) { return entry.first < p; });
        return it != overrides.end() && it->first == position ? it->second.real : part->params[std::size_t(position)].value.real;
    }

private:
    const Host& host;
    std::unordered_map<Int32, Int32> positions;
};

// Coordinates start at index 1, so entry 0 is skipped. The first corner becomes the origin and the
// direction stays 0. An element with no corners has no extent and is left out of the view.
bool PolygonExtent(const StoredElement& element, Extent& extent)
{
    for (std::size_t i = 1; i < element.Extras().coords.size(); ++i)
        extent.corners.push_back(element.Extras().coords[i]);
    if (!extent.corners.empty())
        extent.origin = extent.corners.front();
    return !extent.corners.empty();
}

bool ExtentOf(const Model& model, HeightReader& heights, const StoredElement& element, Extent& extent)
{
    const StoredRecord& e = element.element;
    // Heights are absolute: the level of the element's own story is added to its offsets. Windows
    // and doors use their owner wall's story instead.
    const double base = StoryLevel(model, e.header.floorInd);
    switch (e.header.typeID) {
        case API_WallID:
            extent.corners = WallBody(e.wall, e.wall.begC, e.wall.endC);
            // A wall rises from its bottom offset by its height, and its direction is that of its
            // reference line.
            extent.zMin = base + e.wall.bottomOffset;
            extent.zMax = extent.zMin + e.wall.height;
            extent.origin = e.wall.begC;
            extent.angle = std::atan2(e.wall.endC.y - e.wall.begC.y, e.wall.endC.x - e.wall.begC.x);
            return true;
        case API_ColumnID: {
            // The column's core rectangle is centred on its origin and turned by its axis
            // rotation.
            const double w = e.column.coreWidth / 2.0, d = e.column.coreDepth / 2.0;
            extent.corners = Rotated(e.column.origoPos, e.column.axisRotationAngle, {{-w, -d}, {w, -d}, {w, d}, {-w, d}});
            extent.zMin = base + e.column.bottomOffset;
            extent.zMax = extent.zMin + e.column.height;
            extent.origin = e.column.origoPos;
            extent.angle = e.column.axisRotationAngle;
            return true;
        }
        case API_BeamID:
            extent.corners = Band(e.beam.begC, e.beam.endC, -e.beam.width / 2.0, e.beam.width / 2.0);
            // A beam's level is its top, so it hangs down by its height. Its body is centred on
            // its reference line.
            extent.zMax = base + e.beam.level;
            extent.zMin = extent.zMax - e.beam.height;
            extent.origin = e.beam.begC;
            extent.angle = std::atan2(e.beam.endC.y - e.beam.begC.y, e.beam.endC.x - e.beam.begC.x);
            return true;
        case API_WindowID:
        case API_DoorID: {
            // A window or door whose owner is missing, is not a wall, or is a zero-length wall has
            // no extent and is not seen.
            const StoredElement* owner = model.Find(e.window.owner);
            if (owner == nullptr || owner->element.header.typeID != API_WallID)
                return false;
            const API_WallType& wall = owner->element.wall;
            const double dx = wall.endC.x - wall.begC.x, dy = wall.endC.y - wall.begC.y, length = std::hypot(dx, dy);
            if (length <= 0.0)
                return false;
            const API_Coord u{dx / length, dy / length};
            const double half = e.window.openingBase.width / 2.0;
            // The centre lies objLoc along the wall from its start, and the opening spans half its
            // width to each side, within the wall's body. For a wall from (0,0) to (10,0) with
            // objLoc 4 and width 1, the band runs from x 3.5 to 4.5.
            const API_Coord centre{wall.begC.x + u.x * e.window.objLoc, wall.begC.y + u.y * e.window.objLoc};
            extent.corners =
                WallBody(wall, {centre.x - u.x * half, centre.y - u.y * half}, {centre.x + u.x * half, centre.y + u.y * half});
            // The sill sits `lower` above the owner wall's bottom, measured from the owner's story
            // level. The opening rises by its height from there.
            extent.zMin = StoryLevel(model, owner->element.header.floorInd) + wall.bottomOffset + e.window.lower;
            extent.zMax = extent.zMin + e.window.openingBase.height;
            extent.origin = centre;
            extent.angle = std::atan2(u.y, u.x);
            return true;
        }
        case API_ObjectID:
        case API_LampID: {
            // A reflected object extends to the negative side of its local x. Its footprint is
            // xRatio by yRatio from its position, taken before rotation.
            const double a = e.object.reflected ? -e.object.xRatio : e.object.xRatio;
            extent.corners = Rotated(e.object.pos, e.object.angle, {{0, 0}, {a, 0}, {a, e.object.yRatio}, {0, e.object.yRatio}});
            extent.zMin = base + e.object.level;
            extent.zMax = extent.zMin + heights.Of(element);
            extent.origin = e.object.pos;
            extent.angle = e.object.angle;
            return true;
        }
        case API_SlabID:
            // For slabs and roofs the level is the top, and the thickness hangs below it. Curtain
            // walls rise from the story level instead.
            extent.zMax = base + e.slab.level;
            extent.zMin = extent.zMax - e.slab.thickness;
            return PolygonExtent(element, extent);
        case API_RoofID:
            extent.zMax = base + e.roof.level;
            extent.zMin = extent.zMax - e.roof.thickness;
            return PolygonExtent(element, extent);
        case API_CurtainWallID:
            extent.zMin = base;
            extent.zMax = base + e.curtainWall.height;
            return PolygonExtent(element, extent);
        default: return false;
    }
}

// Whether the view sees the extent, and its span along the view's x.
bool Seen(const ViewFrame& frame, const Extent& extent, double& xMin, double& xMax)
{
    // For each corner, t is its distance along the look direction from the start of the cut, and x
    // is its position across the view as ToView gives it.
    double tMin = HUGE_VAL, tMax = -HUGE_VAL;
    xMin = HUGE_VAL, xMax = -HUGE_VAL;
    for (const API_Coord& p : extent.corners) {
        const double x = frame.ToView(p, 0.0).x;
        const double t = (p.x - frame.cutBegin.x) * frame.direction.x + (p.y - frame.cutBegin.y) * frame.direction.y;
        xMin = std::min(xMin, x), xMax = std::max(xMax, x);
        tMin = std::min(tMin, t), tMax = std::max(tMax, t);
    }
    // An extent wholly behind the cut line is unseen, and so is one wholly beyond the depth line
    // when the depth is positive. A depth of 0 leaves the far side open. With direction (0,1) from
    // (0,0) and depth 5, corners at y 6 and 7 give tMin 6, so the extent is not seen.
    if (tMax < -Touch || (frame.depth > 0.0 && tMin > frame.depth + Touch))
        return false;
    // The extent's x span must overlap the cut line's span. Heights are not tested here.
    return xMax >= frame.xMin - Touch && xMin <= frame.xMax + Touch;
}

}  // namespace

void RefreshView(Host& host, const StoredElement& marker)
{
    Model& model = host.GetModel();
    // The view's database id is derived from the marker's GUID, so it need not be stored anywhere.
    const API_Guid database = ViewDatabaseOf(marker.element.header.guid);
    ViewFrame frame;
    // If the marker has no frame, every element is skipped below, so the last loop erases all of
    // the view's section elements.
    const bool framed = ViewFrameOf(marker, frame);

    // The section elements the view has, by parent.
    std::unordered_map<API_Guid, API_Guid> byParent;
    // Maps each parent to the section element found for it. When several share a parent, emplace
    // keeps only the first.
    for (const auto& entry : model.elements) {
        const StoredElement& element = entry.second;
        if (element.Extras().database == database && element.element.header.typeID == API_SectElemID)
            byParent.emplace(element.element.sectElem.parentGuid, entry.first);
    }

    HeightReader heights(host);
    std::unordered_set<API_Guid> kept;
    for (const API_Guid& guid : model.ElementsInOrder()) {
        const StoredElement& parent = *model.Find(guid);
        Extent extent;
        double xMin = 0.0, xMax = 0.0;
        // Only elements with a null database, the floor plan's, are shown. This also leaves out
        // the section and drawing elements of every view.
        if (!framed || !IsNullGuid(parent.Extras().database) || !ExtentOf(model, heights, parent, extent) ||
            !Seen(frame, extent, xMin, xMax))
            continue;
        // Adding an element may move the others: take what is needed first.
        const API_Elem_Head parentHead = parent.element.header;
        auto known = byParent.find(guid);
        // An existing section element keeps its GUID. A new one gets a GUID derived from the
        // database and the parent, so repeated refreshes give the same id.
        const API_Guid section = known != byParent.end() ? known->second : SectionElementGuid(database, guid);
        StoredElement* stored = model.Find(section);
        // A section element is created only when its parent has none in this view yet.
        if (stored == nullptr) {
            StoredElement added;
            added.element.header.typeID = API_SectElemID;
            added.element.header.guid = section;
            added.MutableExtras().database = database;
            stored = &model.Add(std::move(added));
        }
        API_Elem_Head& head = stored->element.header;
        // Layer, story and parent data are written on every pass, so a refresh carries the
        // parent's changes into an existing section element.
        head.layer = parentHead.layer;
        head.floorInd = parentHead.floorInd;
        API_SectElemType& s = stored->element.sectElem;
        s.parentType = parentHead.typeID;
        s.parentGuid = guid;
        // begC and endC are the lower-left and upper-right corners in the view: the x span comes
        // from Seen and the heights from the extent.
        s.begC = API_Coord{xMin, extent.zMin};
        s.endC = API_Coord{xMax, extent.zMax};
        s.origin = API_Coord3D{extent.origin.x, extent.origin.y, extent.zMin};
        s.angle = extent.angle;
        kept.insert(section);
    }
    // Removes section elements whose parent is no longer seen or is gone from the model.
    for (const auto& entry : byParent)
        if (kept.count(entry.second) == 0)
            model.elements.erase(entry.second);
}

}  // namespace headless
