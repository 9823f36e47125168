// Section, elevation and interior-elevation views. A marker (a model
// element) opens a view with a database of its own, whose id follows from the
// marker's GUID. The view's database holds one section element for each
// model element it sees (ViewContents.cpp) and the drawing elements made in
// it, in the view's coordinates. One database is current at a time, with its
// window; each keeps its own selection.
#include <cmath>
#include <cstring>

#include "HostInternals.hpp"

namespace headless {
namespace {

// A GUID made from a seed GUID and a salt: 128 bits of two FNV-1a hashes.
API_Guid DerivedGuid(const API_Guid& seed, const API_Guid& other, UInt64 salt)
{
    // Both GUIDs are hashed as their 32 raw bytes into two 64-bit values, which become the two
    // halves of the result. The same seed, other GUID and salt always give the same result, so
    // derived ids can be recomputed instead of stored.
    unsigned char bytes[32];
    std::memcpy(bytes, &seed, 16);
    std::memcpy(bytes + 16, &other, 16);
    UInt64 h1 = 14695981039346656037ull ^ salt, h2 = 1099511628211ull * (salt + 0x9E3779B97F4A7C15ull);
    for (unsigned char b : bytes) {
        h1 = (h1 ^ b) * 1099511628211ull;
        h2 = (h2 ^ b) * 0x100000001B3ull + 0x9E37u;
    }
    API_Guid guid;
    std::memcpy(&guid, &h1, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&guid) + 8, &h2, 8);
    // The version and variant fields are then forced to the random-UUID layout (version 4, RFC
    // 4122 variant), whatever the hash produced.
    guid.time_hi_and_version = UInt16((guid.time_hi_and_version & 0x0FFF) | 0x4000);
    guid.clock_seq_hi_and_reserved = UInt8((guid.clock_seq_hi_and_reserved & 0x3F) | 0x80);
    return guid;
}

API_Coord Unit(const API_Coord& v)
{
    const double length = std::hypot(v.x, v.y);
    // A vector shorter than 1e-12 counts as having no direction and yields the zero vector, which
    // callers test for.
    return length > 1e-12 ? API_Coord{v.x / length, v.y / length} : API_Coord{0.0, 0.0};
}

}  // namespace

bool IsViewMarkerType(Int32 type) { return type == API_CutPlaneID || type == API_ElevationID || type == API_InteriorElevationID; }

// Cut planes, and any type not listed, open in the section window.
API_WindowTypeID ViewWindowOf(Int32 markerType)
{
    switch (markerType) {
        case API_ElevationID: return APIWind_ElevationID;
        case API_InteriorElevationID: return APIWind_InteriorElevationID;
        default: return APIWind_SectionID;
    }
}

// Uses a null second GUID and its own salt. SectionElementGuid uses another salt, so a view's
// database id differs from the ids of its section elements.
API_Guid ViewDatabaseOf(const API_Guid& marker) { return DerivedGuid(marker, API_Guid{}, 0x76696577ull); }

bool ViewFrameOf(const StoredElement& marker, ViewFrame& frame)
{
    // Coordinates start at index 1, so three entries are the fewest that hold the two points of
    // the cut line.
    if (!IsViewMarkerType(marker.element.header.typeID) || marker.Extras().coords.size() < 3)
        return false;
    // Without contour ends, the whole coordinate list is treated as one contour ending at its last
    // index.
    const std::vector<Int32> ends = marker.Extras().pends.size() >= 2
                                        ? marker.Extras().pends
                                        : std::vector<Int32>{0, Int32(marker.Extras().coords.size() - 1)};
    // The first contour must end at index 2 or later, so that coords[1] and coords[2] both belong
    // to it.
    if (ends[1] < 2)
        return false;
    frame = ViewFrame{};
    frame.cutBegin = marker.Extras().coords[1];
    frame.cutEnd = marker.Extras().coords[2];
    const API_Coord along{frame.cutEnd.x - frame.cutBegin.x, frame.cutEnd.y - frame.cutBegin.y};
    // By default the view looks to the left of the cut line with no depth limit. A cut from (0,0)
    // to (10,0) looks along (0,1), and its right is (1,0).
    API_Coord look{-along.y, along.x};
    // When a third contour end exists and a point follows the first contour, that point sets the
    // look direction. Its distance from the start of the cut becomes the depth.
    if (ends.size() >= 3 && std::size_t(ends[1] + 1) < marker.Extras().coords.size()) {
        const API_Coord& depthBegin = marker.Extras().coords[std::size_t(ends[1] + 1)];
        look = API_Coord{depthBegin.x - frame.cutBegin.x, depthBegin.y - frame.cutBegin.y};
        frame.depth = std::hypot(look.x, look.y);
    }
    frame.direction = Unit(look);
    if (frame.direction.x == 0.0 && frame.direction.y == 0.0)
        return false;
    // right is the look direction turned a quarter turn clockwise; it is the view's x axis.
    frame.right = API_Coord{frame.direction.y, -frame.direction.x};
    // The view's x span is the cut line's span, whichever end lies further along right.
    const double a = frame.ToView(frame.cutBegin, 0.0).x, b = frame.ToView(frame.cutEnd, 0.0).x;
    frame.xMin = std::min(a, b);
    frame.xMax = std::max(a, b);
    return true;
}

API_Guid SectionElementGuid(const API_Guid& database, const API_Guid& parent)
{
    return DerivedGuid(database, parent, 0x73656374ull);
}

bool InCurrentDatabase(const Model& model, const StoredElement& element)
{
    return element.Extras().database == model.currentDatabase;
}

// The floor plan accepts any type. A view's database accepts only the drafting types listed below.
bool CreatableInCurrentDatabase(const Model& model, Int32 type)
{
    if (IsNullGuid(model.currentDatabase))
        return true;
    switch (type) {
        case API_DimensionID:
        case API_RadialDimensionID:
        case API_LevelDimensionID:
        case API_AngleDimensionID:
        case API_TextID:
        case API_LabelID:
        case API_HatchID:
        case API_LineID:
        case API_PolyLineID:
        case API_ArcID:
        case API_CircleID:
        case API_SplineID:
        case API_HotspotID:
        case API_DrawingID:
        case API_PictureID: return true;
        default: return false;
    }
}

// Scans every element linearly and recomputes each marker's database id to compare. The floor
// plan's null id has no marker.
const StoredElement* MarkerOfDatabase(const Model& model, const API_Guid& database)
{
    if (IsNullGuid(database))
        return nullptr;
    for (const auto& entry : model.elements) {
        const StoredElement& element = entry.second;
        if (IsViewMarkerType(element.element.header.typeID) && ViewDatabaseOf(entry.first) == database)
            return &element;
    }
    return nullptr;
}

GSErrCode SwitchDatabase(Host& host, const API_Guid& database, API_WindowTypeID window)
{
    Model& model = host.GetModel();
    const StoredElement* marker = MarkerOfDatabase(model, database);
    // The null id stands for the floor plan and needs no marker.
    if (!IsNullGuid(database) && marker == nullptr)
        return APIERR_BADDATABASE;
    if (database != model.currentDatabase) {
        const bool hadSelection = !model.selection.empty();
        // The current selection is stored under the current database's id; the floor plan uses the
        // null id. If the target database has a stored selection, it is restored and removed from
        // the store.
        model.otherSelections[model.currentDatabase] = std::move(model.selection);
        model.selection.clear();
        auto kept = model.otherSelections.find(database);
        if (kept != model.otherSelections.end()) {
            model.selection = std::move(kept->second);
            model.otherSelections.erase(kept);
        }
        model.currentDatabase = database;
        // Reports a change only when the old or the new selection has elements in it.
        if (hadSelection || !model.selection.empty())
            MarkSelectionChanged(host, nullptr);
    }
    // The window is set and the view refreshed even when the database does not change, so
    // reopening a view brings its contents up to date.
    model.currentWindow = window;
    if (marker != nullptr)
        RefreshView(host, *marker);
    // Runs after the refresh, because the refresh can erase section elements that were in the
    // selection.
    DropMissingFromSelection(host);
    return NoError;
}

// ------------------------------------------------------------ the host ----

GSErrCode Host::OpenView(const API_Guid& marker)
{
    UserAction action(*this);
    const StoredElement* element = model.Find(marker);
    if (element == nullptr || !IsViewMarkerType(element->element.header.typeID))
        return APIERR_BADID;
    ViewFrame frame;
    // A marker without a usable cut line or direction fails here, before any switch, so the
    // current database and selection stay as they are.
    if (!ViewFrameOf(*element, frame))
        return APIERR_BADDATABASE;
    return SwitchDatabase(*this, ViewDatabaseOf(marker), ViewWindowOf(element->element.header.typeID));
}

void Host::OpenFloorPlan()
{
    UserAction action(*this);
    // Switching to the null database always returns NoError, so the result is not checked.
    SwitchDatabase(*this, API_Guid{}, APIWind_FloorPlanID);
}

API_Guid Host::CurrentViewMarker() const
{
    const StoredElement* marker = MarkerOfDatabase(model, model.currentDatabase);
    // Returns the null GUID on the floor plan, or when no marker stands behind the current
    // database.
    return marker != nullptr ? marker->element.header.guid : API_Guid{};
}

API_Guid Host::SectionElementOf(const API_Guid& marker, const API_Guid& parent) const
{
    const API_Guid database = ViewDatabaseOf(marker);
    auto shows = [&](const StoredElement* element) {
        return element != nullptr && element->Extras().database == database && element->element.header.typeID == API_SectElemID &&
               element->element.sectElem.parentGuid == parent;
    };
    // Tries the derived id first, then scans all elements for a section element whose GUID differs
    // from it. The null GUID means the view does not show the parent.
    if (const StoredElement* element = model.Find(SectionElementGuid(database, parent)); shows(element))
        return element->element.header.guid;
    for (const auto& entry : model.elements)
        if (shows(&entry.second))
            return entry.first;
    return API_Guid{};
}

void Host::RefreshCurrentView()
{
    // Does nothing on the floor plan.
    if (const StoredElement* marker = MarkerOfDatabase(model, model.currentDatabase)) {
        RefreshView(*this, *marker);
        DropMissingFromSelection(*this);
    }
}

}  // namespace headless
