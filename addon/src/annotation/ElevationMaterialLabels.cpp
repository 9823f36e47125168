// Material labels in a section, elevation or interior elevation: one label
// for each selected section element of a wall, window, door, object or
// column, attached to the section element, in one row a story higher.
#include <cmath>

#include "annotation/Auto_Marking.hpp"
#include "annotation/ElevationPickPoints.hpp"
#include "annotation/ElevationViewFrame.hpp"
#include "annotation/LabelRows.hpp"
#include "annotation/MaterialLabels.hpp"
#include "annotation/StoryLevels.hpp"
#include "geometry/Pi.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/ReadElement.hpp"

namespace {

constexpr double Tolerance = 1e-5;
constexpr double BelowTop = 0.1;  // walls, openings and columns are labelled 0.1 under their top or base

bool Near(double a, double b) { return std::fabs(a - b) <= Tolerance; }

// A direction angle along the viewing direction: an element seen end-on.
bool SeenEndOn(const ElevationViewFrame& frame, double angle)
{
    // An element is end-on when its direction is parallel to the viewing direction. For a view
    // looking along X those are the angles 0, pi and 2 pi, and otherwise pi/2 and 3 pi/2.
    return frame.looksAlongX ? Near(angle, 0.0) || Near(angle, Pi) || Near(angle, 2.0 * Pi)
                             : Near(angle, Pi / 2.0) || Near(angle, 3.0 * Pi / 2.0);
}

// One accepted element with the section element it was selected by.
struct Seen {
    API_Element element;
    // Always API_SectElemID here, so each label is attached to the section element rather than to
    // the model element.
    API_ElemTypeID sectionType;
    API_Guid section;
};

enum Kind { Walls, Windows, Doors, Objects, Columns, KindCount };

Kind KindOf(API_ElemTypeID type)
{
    switch (type) {
        case API_WallID: return Walls;
        case API_WindowID: return Windows;
        case API_DoorID: return Doors;
        case API_ObjectID: return Objects;
        case API_ColumnID: return Columns;
        default: return KindCount;
    }
}

// Only section elements carry a parent; markers and every other type are passed over.
void ReadSelectedParents(const GS::Array<API_Neig>& neigs, const GS::Array<short>& filter, GS::Array<Seen> (&kinds)[KindCount])
{
    for (const API_Neig& neig : neigs) {
        if (ElemTypeFromNeig(neig.neigID) != API_SectElemID)
            continue;
        API_Element section;
        if (!ReadElement(neig.guid, section) || section.header.typeID != API_SectElemID)
            continue;
        // Parents other than the five kinds map to KindCount and are dropped.
        const Kind kind = KindOf(section.sectElem.parentType);
        if (kind == KindCount)
            continue;
        API_Element parent;
        // The layer filter is tested on the parent's layer, not the section element's.
        if (!ReadElement(section.sectElem.parentGuid, parent) || !PassesLayerFilter(filter, parent.header.layer))
            continue;
        // Within each kind the elements keep selection order, and a parent reached through two
        // section elements is stored twice.
        kinds[kind].Push(Seen{parent, API_SectElemID, section.header.guid});
    }
}

// The middle of a wall's extent across the view (WallExtentAcross); false
// when the wall has no hotspot to start from.
bool WallExtentMiddle(const API_Element& wall, const ElevationViewFrame& frame, double& middle)
{
    GS::Array<GS::Pair<API_Neig, API_Coord3D>> hotspots;
    if (ACAPI_Element_GetHotspots(wall.header.guid, &hotspots) != NoError)
        return false;
    GS::Array<PickHotspot> points;
    for (const auto& hotspot : hotspots)
        points.Push(PickHotspot{hotspot.first.neigID, {hotspot.second.x, hotspot.second.y}});
    double least = 0.0, greatest = 0.0;
    if (!WallExtentAcross(points, frame, least, greatest))
        return false;
    // The label's horizontal position is the midpoint of the wall's least and greatest positions
    // across the view.
    middle = (least + greatest) / 2.0;
    return true;
}

// The object's "zzyzx" ("ZZYZX" tried second) from its own parameters;
// false when its part has no such parameter.
bool ObjectHeight(const API_Element& object, double& height)
{
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    HeldAddPars partParams;
    if (ACAPI_LibPart_GetParams(object.object.libInd, &a, &b, &count, partParams.Fill()) != NoError)
        return false;
    short index = GetParamIndexByName("zzyzx", partParams.Get(), count);
    if (index < 0)
        index = GetParamIndexByName("ZZYZX", partParams.Get(), count);
    // The part's parameter list is released before the element's own memo is read; only the index
    // found in it is used afterwards.
    partParams.Reset();
    if (index < 0)
        return false;
    const HeldMemo memo(object.header.guid, APIMemoMask_AddPars);
    // The index comes from the library part's defaults. It is bounds-checked against the element's
    // own parameter list before the value is read.
    if (memo.Error() != NoError || memo->params == nullptr || GSSize(index) >= BMTypedCount(memo->params))
        return false;
    height = (*memo->params)[index].value.real;
    return true;
}

struct ElevationTool {
    const GS::Array<short>& filter;
    short layer;
    const char* nothingAccepted;
};

void PlaceViewLabels(const ElevationTool& tool, const LabelSettings& settings)
{
    const Int32 part = FindMaterialLabelPart();
    // Without the label part nothing is placed and no alert is shown.
    if (part < 0)
        return;
    ElevationViewFrame frame;
    switch (ReadCurrentViewFrame(frame)) {
        case ViewFrameStatus::MarkerUnreadable: AlertPrintf("%s", "剖面信息获取失败!"); return;
        case ViewFrameStatus::NotAxisParallel:
            AlertPrintf("%s", "所在立面不是延X轴或者Y轴的立面/剖面，请选择X轴或Y轴平行立面/剖面!");
            return;
        case ViewFrameStatus::Ok: break;
    }
    GS::Array<API_Neig> neigs;
    GetSelectionNeigs(neigs, true);
    if (neigs.IsEmpty()) {
        AlertPrintf("%s", "请选择需要放置标签的元素!");
        return;
    }
    GS::Array<Seen> kinds[KindCount];
    ReadSelectedParents(neigs, tool.filter, kinds);
    bool any = false;
    // Only an empty result across all five kinds is refused; elements later skipped as end-on
    // still count as accepted here.
    for (const auto& kind : kinds)
        any = any || !kind.IsEmpty();
    if (!any) {
        AlertPrintf("%s", tool.nothingAccepted);
        return;
    }

    const StoryLevels stories;
    // Both lengths are divided by 1000 before use, e.g. a setting of 500 gives 0.5.
    const double leader = settings.m_LengthofLabelFirst / 1000.0, base = settings.m_LengthofLabel / 1000.0;
    GS::Array<LabelTag> tags;
    auto plan = [&](const Seen& seen, double h, double v) {
        // Every label's row is the level of the story above the element's own, raised by the
        // leader length. The tag runs from the anchor straight up to that row, then base further
        // along it.
        const double row = stories.Level(seen.element.header.floorInd + 1) + leader;
        LabelTag tag;
        tag.anchor = {h, v};
        tag.corner = {h, row};
        tag.end = {h + base, row};
        tag.parentType = seen.sectionType;
        tag.parent = seen.section;
        tags.Push(tag);
    };
    for (const Seen& seen : kinds[Walls]) {
        const API_WallType& w = seen.element.wall;
        double h = 0.0;
        // An end-on wall, or one without usable hotspots, gets no label and raises no alert.
        if (SeenEndOn(frame, Auto_Marking::GetDirectionAngle(w.begC, w.endC)) || !WallExtentMiddle(seen.element, frame, h))
            continue;
        plan(seen, h, stories.Level(w.head.floorInd) + w.bottomOffset + w.height - BelowTop);
    }
    for (Kind kind : {Windows, Doors}) {
        for (const Seen& seen : kinds[kind]) {
            API_Coord end1{}, end2{};
            if (!Auto_Marking::GetOpeningEnds(seen.element, end1, end2))
                continue;
            if (SeenEndOn(frame, Auto_Marking::GetDirectionAngle(end1, end2)))
                continue;
            const API_WindowType& o = seen.element.window;
            // Windows are labelled at mid-height and doors near their head. A door with sill 0 and
            // height 2.1 on a story at 0 gets v = 2.1 - 0.1 = 2.0.
            const double up = kind == Windows ? o.openingBase.height / 2.0 : o.openingBase.height;
            plan(seen, frame.H(API_Coord{(end1.x + end2.x) / 2.0, (end1.y + end2.y) / 2.0}),
                 stories.Level(o.head.floorInd) + o.lower + up - BelowTop);
        }
    }
    for (const Seen& seen : kinds[Objects]) {
        double height = 0.0;
        if (!ObjectHeight(seen.element, height)) {
            AlertPrintf("%s", "object高度获取错误!");
            // The first object whose height cannot be read ends the whole tool, so no labels at
            // all are created, not even those already planned.
            return;
        }
        GS::Array<API_Coord> corners;
        // centre starts at the object's position and is kept when the object has no hotspots,
        // since GetHotspotBoxCorners sets it only on success.
        API_Coord centre = seen.element.object.pos;
        Auto_Marking::GetHotspotBoxCorners(seen.element, corners, centre);
        plan(seen, frame.H(centre), stories.Level(seen.element.header.floorInd) + seen.element.object.level + height / 2.0);
    }
    for (const Seen& seen : kinds[Columns]) {
        GS::Array<API_Coord> corners;
        API_Coord origin{};
        Auto_Marking::GetColumnCorners(seen.element, corners, origin);
        // Columns are labelled 0.1 under their base offset from the story level.
        plan(seen, frame.H(origin), stories.Level(seen.element.header.floorInd) + seen.element.column.bottomOffset - BelowTop);
    }
    // The row is arranged only after every kind is planned, so the tags of all kinds share one
    // row.
    ArrangeViewRow(tags);
    CreateMaterialLabels(part, tags, tool.layer);
}

}  // namespace

void PlaceInteriorElevationLabels(const LabelSettings& settings)
{
    // The interior tool filters by the interior elevation layer list and places its labels on the
    // interior elevation layer.
    PlaceViewLabels({settings.InsideElev, settings.m_InsideElementionLayer, "没有可放置标签的元素，请检查选择集和图层过滤设置!!"},
                    settings);
}

void PlaceExteriorElevationLabels(const LabelSettings& settings)
{
    // The exterior tool differs only in its layer list, target layer and refusal message.
    PlaceViewLabels({settings.OutSideElve, settings.m_OutsideElementionLayer, "没有可标注的元素，请检查选择集和图层过滤设置!!"},
                    settings);
}
