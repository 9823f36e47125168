// The section and elevation dimensions: from the elements selected in a
// section, elevation or interior-elevation window, a chain below the story
// (walls, openings, columns and low furniture), the overall width below it, a
// chain above the story (walls, lamps and high furniture), then the height
// chains and the wall-face chains; all on one layer, grouped at the end.
#include <cfloat>
#include <cmath>

#include "annotation/ElevationViewFrame.hpp"
#include "annotation/LayerFilter.hpp"
#include "annotation/PlanDimensionContext.hpp"
#include "annotation/SectionElevationContext.hpp"
#include "geometry/Pi.hpp"
#include "shell/InputServices.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/StaticDimension.hpp"

namespace {

constexpr double Tolerance = 1e-5;

bool Near(double a, double b) { return std::fabs(a - b) <= Tolerance; }

// A direction equal to `angle` or to its opposite; a direction that comes out
// just under 2 pi is a direction of 0.
bool AlongDirection(double direction, double angle)
{
    return Near(direction, angle) || Near(direction, angle + Pi) || Near(direction, angle + 2.0 * Pi);
}

// This scans every wall taken so far, including walls that AddOpenings adds.
bool IsWallGuidTaken(const SectionElevationContext& c, const API_Guid& guid)
{
    for (USize i = 0; i < c.walls.GetSize(); ++i)
        if (c.walls[i].element.header.guid == guid)
            return true;
    return false;
}

// Files the selected elements by type: the model elements the selected section
// elements show, and the lines and polylines drawn in the view.
void CollectElements(SectionElevationContext& c, const GS::Array<API_Neig>& neigs)
{
    const GS::Array<short>& filter = c.settings->ElevLayerArr;
    for (USize i = 0; i < neigs.GetSize(); ++i) {
        const API_ElemTypeID type = ElemTypeFromNeig(neigs[i].neigID);
        API_Guid guid = neigs[i].guid;
        API_Element element;
        if (type == API_CutPlaneID || type == API_SectElemID || type == API_ElevationID) {
            // This first read is of the section element itself. Its parent's guid then replaces
            // the guid, and the parent is read again below as a model element.
            if (!ReadElement(guid, element))
                continue;
            const API_ElemTypeID parentType = element.sectElem.parentType;
            if (parentType != API_ObjectID && parentType != API_WallID && parentType != API_WindowID &&
                parentType != API_DoorID && parentType != API_ColumnID && parentType != API_LampID)
                continue;
            guid = element.sectElem.parentGuid;
        } else if (type != API_LineID && type != API_PolyLineID) {
            continue;
        }
        // An element the host cannot read is left out.
        if (!ReadElement(guid, element) || !PassesLayerFilter(filter, element.header.layer))
            continue;
        SectionMember member;
        member.element = element;
        switch (element.header.typeID) {
            case API_WallID:
                // A wall shown twice (cut and seen beyond) is one wall.
                if (!IsWallGuidTaken(c, element.header.guid))
                    c.walls.Push(member);
                break;
            case API_WindowID: c.windows.Push(member); break;
            case API_DoorID: c.doors.Push(member); break;
            case API_ObjectID: c.objects.Push(member); break;
            case API_ColumnID: c.columns.Push(member); break;
            case API_LampID: c.lamps.Push(member); break;
            case API_LineID: c.lines.Push(member); break;
            case API_PolyLineID:
                // Only polylines read their memo coordinates.
                member.coords = PolylineMemoCoordinates(element.header.guid);
                c.polylines.Push(member);
                break;
            default: break;
        }
    }
}

// The range: the h of the range-set hotspots of the face-on and of the end-on walls.
void FindRange(SectionElevationContext& c)
{
    GS::Array<double> faceOn, endOn;
    for (USize i = 0; i < c.walls.GetSize(); ++i) {
        const API_WallType& wall = c.walls[i].element.wall;
        const double a = Auto_Marking::GetDirectionAngle(wall.begC, wall.endC);
        // Walls that are neither face-on nor end-on add nothing to the range.
        GS::Array<double>* list = c.frame.IsFaceOn(a) ? &faceOn : c.frame.IsEndOn(a) ? &endOn : nullptr;
        if (list == nullptr)
            continue;
        const GS::Array<SectionHotspot> hotspots = ViewHotspots(c.frame, c.walls[i].element.header.guid);
        for (USize k = 0; k < hotspots.GetSize(); ++k)
            if (hotspots[k].neig == 1 || InChainSet(hotspots[k].neig))
                list->Push(hotspots[k].h);
    }
    // With no face-on or end-on wall the range stays undefined, so Inside is false for every value
    // and no wall position reaches a chain.
    c.range = ComputeViewRange(faceOn, endOn);
}

// The walls' outer positions inside the range, below the story. A wall with
// fewer than three hotspots has no start value and adds nothing.
void AddWallsToLowerChain(SectionElevationContext& c)
{
    for (USize i = 0; i < c.walls.GetSize(); ++i) {
        const GS::Array<SectionHotspot> hotspots = ViewHotspots(c.frame, c.walls[i].element.header.guid);
        if (hotspots.GetSize() < 3)
            continue;
        // Both ends start at the third hotspot, whether or not its id is in the chain set, and the
        // chain-set hotspots then widen them.
        double lo = hotspots[2].h, hi = hotspots[2].h;
        for (USize k = 0; k < hotspots.GetSize(); ++k) {
            if (!InChainSet(hotspots[k].neig))
                continue;
            if (hotspots[k].h < lo)
                lo = hotspots[k].h;
            if (hotspots[k].h > hi)
                hi = hotspots[k].h;
        }
        const double level = c.LevelsOf(c.walls[i].element.header.floorInd).level;
        // Each end is pushed only when it lies strictly inside the range, at the wall's own story
        // level.
        if (c.range.Inside(lo))
            c.lowerChain.Push(API_Coord{lo, level});
        if (c.range.Inside(hi))
            c.lowerChain.Push(API_Coord{hi, level});
    }
}

// The jambs of openings in face-on walls at their sills; the walls of the other
// openings join the walls (once each).
void AddOpenings(SectionElevationContext& c, const GS::Array<SectionMember>& openings)
{
    for (USize i = 0; i < openings.GetSize(); ++i) {
        const API_Element& opening = openings[i].element;
        const double level = c.LevelsOf(opening.header.floorInd).level;
        API_Coord e1{}, e2{};
        // An opening whose wall cannot be read is left out.
        if (!Auto_Marking::GetOpeningEnds(opening, e1, e2))
            continue;
        // Face-on openings put both ends at sill height, with or without the range.
        if (c.frame.IsFaceOn(Auto_Marking::GetDirectionAngle(e1, e2))) {
            c.lowerChain.Push(API_Coord{c.frame.H(e1), level + opening.window.lower});
            c.lowerChain.Push(API_Coord{c.frame.H(e2), level + opening.window.lower});
            continue;
        }
        // Other openings add their owner wall. Because the lower chain is already built, these
        // walls reach only the later steps that go over c.walls, such as the upper chain.
        SectionMember wall;
        if (IsWallGuidTaken(c, opening.window.owner) || !ReadElement(opening.window.owner, wall.element) ||
            !PassesLayerFilter(c.settings->ElevLayerArr, wall.element.header.layer))
            continue;
        c.walls.Push(wall);
    }
}

// Objects below the story's mid-height, columns; objects above it, lamps.
void AddFurniture(SectionElevationContext& c)
{
    for (USize i = 0; i < c.objects.GetSize(); ++i) {
        const API_Element& object = c.objects[i].element;
        const StoryAndAbove story = c.LevelsOf(object.header.floorInd);
        GS::Array<API_Coord> corners;
        API_Coord centre{};
        Auto_Marking::GetHotspotBoxCorners(object, corners, centre);
        const double base = story.level + object.object.level;
        // An object whose base lies below the middle between its story and the one above goes to
        // the lower chain. With levels 0 and 3 the middle is 1.5, so a base of 0.9 goes lower and
        // a base of 2.4 goes upper; a base equal to the middle goes upper.
        GS::Array<API_Coord>& chain = (story.level + story.above) / 2.0 > base ? c.lowerChain : c.upperChain;
        for (USize k = 0; k < corners.GetSize(); ++k)
            chain.Push(API_Coord{c.frame.H(corners[k]), base});
    }
    for (USize i = 0; i < c.lamps.GetSize(); ++i) {
        const API_Element& lamp = c.lamps[i].element;
        GS::Array<API_Coord> points;
        API_Coord centre{};
        Auto_Marking::GetHotspotsOnBox(lamp, points, centre);
        const double base = c.LevelsOf(lamp.header.floorInd).level + lamp.lamp.level;
        for (USize k = 0; k < points.GetSize(); ++k)
            c.upperChain.Push(API_Coord{c.frame.H(points[k]), base});
    }
    for (USize i = 0; i < c.columns.GetSize(); ++i) {
        const API_Element& column = c.columns[i].element;
        GS::Array<API_Coord> corners;
        API_Coord centre{};
        Auto_Marking::GetColumnCorners(column, corners, centre);
        const double base = c.LevelsOf(column.header.floorInd).level + column.column.bottomOffset;
        for (USize k = 0; k < corners.GetSize(); ++k)
            c.lowerChain.Push(API_Coord{c.frame.H(corners[k]), base});
    }
}

void MakeLowerDimensions(SectionElevationContext& c)
{
    // This is e1 below the first wall's story. Dimension takes the chain by value, so c.lowerChain
    // keeps its repeated points for the search below.
    c.Dimension(c.lowerChain, API_Coord{0.0, c.base.level - c.e1}, false);
    // An empty lower chain gives no overall width, and hasLeftRight stays false.
    if (c.lowerChain.IsEmpty())
        return;
    c.leftmost = c.rightmost = c.lowerChain[0];
    for (USize i = 1; i < c.lowerChain.GetSize(); ++i) {
        if (c.lowerChain[i].x < c.leftmost.x)
            c.leftmost = c.lowerChain[i];
        if (c.lowerChain[i].x > c.rightmost.x)
            c.rightmost = c.lowerChain[i];
    }
    c.hasLeftRight = true;
    // The overall width runs between the leftmost and rightmost lower-chain points, e2 below the
    // story.
    c.Dimension(GS::Array<API_Coord>{c.leftmost, c.rightmost}, API_Coord{0.0, c.base.level - c.e2}, false);
}

// Each wall's span inside the range above the story; a wall without one
// repeats the last span's ends.
void MakeUpperDimension(SectionElevationContext& c)
{
    // The last span starts at the overall width's ends, so a wall without a span before any
    // spanned wall repeats those ends. With no overall width, such walls add nothing until a span
    // is found.
    bool haveLast = c.hasLeftRight;
    API_Coord lastLo = c.leftmost, lastHi = c.rightmost;
    for (USize i = 0; i < c.walls.GetSize(); ++i) {
        const GS::Array<SectionHotspot> hotspots = ViewHotspots(c.frame, c.walls[i].element.header.guid);
        double lo = 0.0, hi = 0.0;
        if (SpanInsideRange(hotspots, c.range, lo, hi)) {
            const double level = c.LevelsOf(c.walls[i].element.header.floorInd).level;
            lastLo = {lo, level}, lastHi = {hi, level}, haveLast = true;
        }
        if (!haveLast)
            continue;
        c.upperChain.Push(lastLo);
        c.upperChain.Push(lastHi);
    }
    // Repeated ends are merged in Dimension. The chain lies e1 above the level of the story above
    // the first wall's story.
    c.Dimension(c.upperChain, API_Coord{0.0, c.base.above + c.e1}, false);
}

}  // namespace

bool SectionViewFrame::IsFaceOn(double angle) const { return AlongDirection(angle, a0); }

// When h is read from y, a wall along x (angle 0) runs into the view's depth; otherwise a wall
// along y (pi/2) does.
bool SectionViewFrame::IsEndOn(double angle) const { return AlongDirection(angle, axisY ? 0.0 : Pi / 2.0); }

SectionViewRange ComputeViewRange(const GS::Array<double>& faceOn, const GS::Array<double>& endOn)
{
    SectionViewRange range;
    // On an empty list the bounds stay at DBL_MAX and -DBL_MAX, and they are not used in that
    // case.
    auto bounds = [](const GS::Array<double>& values, double& lo, double& hi) {
        lo = DBL_MAX, hi = -DBL_MAX;
        for (USize i = 0; i < values.GetSize(); ++i)
            lo = std::fmin(lo, values[i]), hi = std::fmax(hi, values[i]);
    };
    double minP = 0.0, maxP = 0.0, minQ = 0.0, maxQ = 0.0;
    bounds(faceOn, minP, maxP);
    bounds(endOn, minQ, maxQ);
    if (faceOn.IsEmpty() && endOn.IsEmpty())
        return range;
    range.defined = true;
    if (faceOn.IsEmpty()) {
        // Only end-on walls: the bounds are not widened, so the outermost end-on positions lie
        // outside, because Inside keeps a 1e-5 margin.
        range.lo = minQ, range.hi = maxQ;
    } else if (endOn.IsEmpty()) {
        // Only face-on walls: each side is widened by 3e-5, so the outermost face-on positions
        // fall inside. For positions 0 and 10, Inside(0) holds because -0.00003 + 0.00001 < 0.
        range.lo = minP - 3e-5, range.hi = maxP + 3e-5;
    } else {
        // Each end comes from the face-on walls, widened, only when they reach beyond the end-on
        // walls by more than the tolerance. With maxP 12 and maxQ 10, hi is 12.00003; with both at
        // 10, hi is 10.
        range.hi = maxP > maxQ + Tolerance ? maxP + 3e-5 : maxQ;
        range.lo = minP < minQ - Tolerance ? minP - 3e-5 : minQ;
    }
    return range;
}

void SectionElevationContext::Dimension(GS::Array<API_Coord> chain, const API_Coord& ref, bool vertical)
{
    GS::Array<API_Guid> noGuids;
    // A horizontal chain merges points whose h repeats; a vertical chain merges points whose
    // height repeats.
    Auto_Marking::KeepDistinctCoordinates(vertical, chain, noGuids);
    if (chain.IsEmpty())
        return;
    API_Guid created = APINULLGuid;
    const API_Coord direction = vertical ? API_Coord{0.0, 1.0} : API_Coord{1.0, 0.0};
    // Only dimensions that are created join the group.
    if (CreateStaticDimension(chain, ref, direction, GS::Array<API_Guid>(), settings->m_ElementionDimensionLayer, &created) ==
        NoError)
        group.Push(created);
}

GS::Array<SectionHotspot> ViewHotspots(const SectionViewFrame& frame, const API_Guid& guid)
{
    GS::Array<SectionHotspot> result;
    GS::Array<GS::Pair<API_Neig, API_Coord3D>> hotspots;
    // An element whose hotspots cannot be read has none.
    if (ACAPI_Element_GetHotspots(guid, &hotspots) != NoError)
        return result;
    for (USize i = 0; i < hotspots.GetSize(); ++i)
        result.Push(SectionHotspot{Int32(hotspots[i].first.neigID), frame.H(hotspots[i].second)});
    return result;
}

// Only hotspots with these four neig ids enter the chains and spans.
bool InChainSet(Int32 neig) { return neig == 2 || neig == 3 || neig == 69 || neig == 70; }

bool SpanInsideRange(const GS::Array<SectionHotspot>& hotspots, const SectionViewRange& range, double& lo, double& hi)
{
    bool found = false;
    for (USize k = 0; k < hotspots.GetSize(); ++k) {
        if (!InChainSet(hotspots[k].neig) || !range.Inside(hotspots[k].h))
            continue;
        // The first hotspot that qualifies sets both ends; on false, lo and hi are left unchanged.
        if (!found)
            lo = hi = hotspots[k].h, found = true;
        if (hotspots[k].h < lo)
            lo = hotspots[k].h;
        if (hotspots[k].h > hi)
            hi = hotspots[k].h;
    }
    return found;
}

void Auto_Marking::MarkSectionElevation()
{
    ElevationViewFrame view;
    const ViewFrameStatus status = ReadCurrentViewFrame(view);
    // An unreadable marker gets its own alert; any other status other than Ok means the view is
    // not parallel to x or y.
    if (status == ViewFrameStatus::MarkerUnreadable) {
        AlertPrintf("%s", "剖面信息获取失败!");
        return;
    }
    if (status != ViewFrameStatus::Ok) {
        AlertPrintf("%s", "所在立面不是延X轴或者Y轴的立面/剖面，请选择X轴或Y轴平行立面/剖面!");
        return;
    }
    SectionElevationContext c;
    c.settings = this;
    // A view that looks along x reads h from the model's y.
    c.frame.axisY = view.looksAlongX;
    c.frame.sign = view.sign;
    c.frame.a0 = view.FaceOnAngle();
    GS::Array<API_Neig> neigs;
    GetSelectionNeigs(neigs, true);
    if (neigs.IsEmpty()) {
        AlertPrintf("%s", "请选中需要标注的元素!");
        return;
    }
    CollectElements(c, neigs);
    if (c.walls.IsEmpty()) {
        AlertPrintf("%s", "缺少墙体定位!");
        return;
    }
    // The lengths are divided by 1000 to give metres.
    c.e1 = m_ElelengthOne / 1000.0;
    c.e2 = m_ElelengthTwo / 1000.0;
    // Every chain is placed against the first wall's story, including walls on other stories.
    c.base = c.LevelsOf(c.walls[0].element.header.floorInd);
    // The range comes first, because the chains test against it. Openings come after the walls'
    // lower chain, so the walls they add stay out of it. The lower chain comes before the upper
    // one, which starts from the overall width's ends.
    FindRange(c);
    AddWallsToLowerChain(c);
    AddOpenings(c, c.windows);
    AddOpenings(c, c.doors);
    AddFurniture(c);
    MakeLowerDimensions(c);
    MakeUpperDimension(c);
    MakeHeightDimensions(c);
    // The group is made only when at least one dimension was created.
    if (!c.group.IsEmpty())
        ACAPI_Element_Tool(c.group, APITool_Group, nullptr);
}
