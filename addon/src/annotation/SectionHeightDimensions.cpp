// The vertical and wall-face chains of the section and elevation dimensions:
// beside each object and lamp of a new base height or size and each window
// and door, the story level, base or sill and top; the overall height at both
// ends of the building; the height of each wall that differs from its story;
// and along each face-on wall with vertical lines drawn across it, the lines'
// positions with the walls in front of or behind it.
#include <cmath>

#include "annotation/SectionElevationContext.hpp"
#include "geometry/Pi.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ParamValues.hpp"
#include "shell/Reports.hpp"

namespace {

constexpr double Tolerance = 1e-5;
constexpr double DoorChainOffset = 0.3;

// A vertical chain in model coordinates along the view axis, with its reference point.
struct HeightChain {
    GS::Array<API_Coord> points;
    API_Coord ref{};
};

// Turns the chains' first coordinates into view coordinates and makes them.
void MakeHeightChains(SectionElevationContext& c, const GS::Array<HeightChain>& chains)
{
    for (USize i = 0; i < chains.GetSize(); ++i) {
        GS::Array<API_Coord> points = chains[i].points;
        for (USize k = 0; k < points.GetSize(); ++k)
            points[k].x *= c.frame.sign;
        c.Dimension(points, API_Coord{c.frame.sign * chains[i].ref.x, chains[i].ref.y}, true);
    }
}

// The object's or lamp's height, its "zzyzx" (any case) as the element holds
// it; false when its part has no such parameter.
bool ReadElementHeight(const API_Element& element, double& height)
{
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    short index = -1;
    {
        HeldAddPars params;
        if (ACAPI_LibPart_GetParams(element.object.libInd, &a, &b, &count, params.Fill()) == NoError) {
            const Int32 held = ParamListCount(params.Get(), count);
            index = GetParamIndexByName("zzyzx", params.Get(), held);
            if (index < 0)
                index = GetParamIndexByName("ZZYZX", params.Get(), held);
        }
    }
    if (index < 0)
        return false;
    const HeldMemo memo(element.header.guid, APIMemoMask_AddPars);
    const bool read = memo.Error() == NoError && index < ParamListCount(memo->params);
    height = read ? (*memo->params)[index].value.real : 0.0;
    return true;
}

// The largest model coordinate along the view axis of the points; along Y a
// later point within the tolerance below the running largest also takes its place.
double LargestAlong(const SectionViewFrame& frame, const GS::Array<API_Coord>& points)
{
    double x = frame.Along(points[0]);
    for (USize k = 1; k < points.GetSize(); ++k) {
        const double v = frame.Along(points[k]);
        if (v > x || (frame.axisY && v > x - Tolerance))
            x = v;
    }
    return x;
}

// Objects (hanging up from their level) or lamps (hanging down): one chain for
// each of a new level or a new height.
void MakeFurnitureHeights(SectionElevationContext& c, const GS::Array<SectionMember>& members, bool lamps)
{
    GS::Array<double> levels, heights;
    GS::Array<HeightChain> chains;
    for (USize i = 0; i < members.GetSize(); ++i) {
        const API_Element& element = members[i].element;
        double height = 0.0;
        if (!ReadElementHeight(element, height))
            AlertPrintf("%s", "对象高度获取错误!将设为0值");
        const double level = element.object.level;
        bool newLevel = true, newHeight = true;
        for (USize k = 0; k < levels.GetSize(); ++k) {
            newLevel = newLevel && std::fabs(levels[k] - level) > Tolerance;
            newHeight = newHeight && std::fabs(heights[k] - height) > Tolerance;
        }
        levels.Push(level);
        heights.Push(height);
        if (!newLevel && !newHeight)
            continue;
        GS::Array<API_Coord> points;
        API_Coord centre{};
        if (lamps)
            Auto_Marking::GetHotspotsOnBox(element, points, centre);
        else
            Auto_Marking::GetHotspotBoxCorners(element, points, centre);
        if (points.IsEmpty())
            continue;
        const double x = LargestAlong(c.frame, points);
        const double story = c.LevelsOf(element.header.floorInd).level;
        const double base = story + level, top = lamps ? base - height : base + height;
        chains.Push(HeightChain{{API_Coord{x, base}, API_Coord{x, top}, API_Coord{x, story}}, API_Coord{x + c.e1, base}});
    }
    MakeHeightChains(c, chains);
}

// Story level, sill and head beside the jamb of greater h.
void MakeOpeningHeights(SectionElevationContext& c, const GS::Array<SectionMember>& openings, double offset)
{
    GS::Array<HeightChain> chains;
    for (USize i = 0; i < openings.GetSize(); ++i) {
        const API_Element& opening = openings[i].element;
        API_Coord e1{}, e2{};
        if (!Auto_Marking::GetOpeningEnds(opening, e1, e2))
            continue;
        const double x = c.frame.H(e2) > c.frame.H(e1) ? c.frame.Along(e2) : c.frame.Along(e1);
        const double story = c.LevelsOf(opening.header.floorInd).level;
        const double sill = story + opening.window.lower;
        chains.Push(HeightChain{{API_Coord{x, sill}, API_Coord{x, sill + opening.window.openingBase.height}, API_Coord{x, story}},
                                API_Coord{x + offset, 0.0}});
    }
    MakeHeightChains(c, chains);
}

// The heights of the walls at the building's two ends, the right one first.
void MakeOverallHeights(SectionElevationContext& c)
{
    if (!c.range.defined)
        return;
    USize left = 0, right = 0;
    for (USize i = 1; i < c.walls.GetSize(); ++i) {
        const double h = c.frame.H(c.walls[i].element.wall.begC);
        if (h < c.frame.H(c.walls[left].element.wall.begC))
            left = i;
        if (h > c.frame.H(c.walls[right].element.wall.begC))
            right = i;
    }
    const struct {
        USize wall;
        double at, ref;
    } ends[2] = {{right, c.range.hi, c.range.hi + c.e2}, {left, c.range.lo, c.range.lo - c.e2}};
    for (const auto& end : ends) {
        const API_Element& wall = c.walls[end.wall].element;
        const double story = c.LevelsOf(wall.header.floorInd).level;
        c.Dimension(
            GS::Array<API_Coord>{API_Coord{end.at, story}, API_Coord{end.at, story + wall.wall.height + wall.wall.bottomOffset}},
            API_Coord{end.ref, story}, true);
    }
}

// Walls that do not stand from their story's level to the story above.
void MakeWallHeights(SectionElevationContext& c)
{
    GS::Array<HeightChain> chains;
    for (USize i = 0; i < c.walls.GetSize(); ++i) {
        const API_Element& wall = c.walls[i].element;
        const StoryAndAbove story = c.LevelsOf(wall.header.floorInd);
        const double bottom = wall.wall.bottomOffset, height = wall.wall.height;
        if (std::fabs(height - (story.above - story.level)) <= Tolerance && bottom <= Tolerance)
            continue;
        const double m = (c.frame.Along(wall.wall.begC) + c.frame.Along(wall.wall.endC)) / 2.0;
        chains.Push(HeightChain{
            {API_Coord{m, story.level}, API_Coord{m, story.level + bottom}, API_Coord{m, story.level + bottom + height}},
            API_Coord{m + c.e1, story.level}});
    }
    MakeHeightChains(c, chains);
}

bool IsVertical(const API_Coord& from, const API_Coord& to)
{
    const double a = Auto_Marking::GetDirectionAngle(from, to);
    return std::fabs(a - Pi / 2.0) <= Tolerance || std::fabs(a - 3.0 * Pi / 2.0) <= Tolerance;
}

bool Across(double a, double c, double from, double to) { return (a < from && to < c) || (a > from && c < to); }

// Along each face-on wall: the walls in front of or behind it, the vertical
// lines drawn across its span, and the span's ends.
void MakeWallFaceChains(SectionElevationContext& c)
{
    for (USize w = 0; w < c.walls.GetSize(); ++w) {
        const API_WallType& wall = c.walls[w].element.wall;
        if (!c.frame.IsFaceOn(Auto_Marking::GetDirectionAngle(wall.begC, wall.endC)))
            continue;
        const double level = c.LevelsOf(wall.head.floorInd).level;
        const double w0 = std::fmin(c.frame.Along(wall.begC), c.frame.Along(wall.endC));
        const double w1 = std::fmax(c.frame.Along(wall.begC), c.frame.Along(wall.endC));
        GS::Array<API_Coord> chain;
        for (USize m = 0; m < c.walls.GetSize(); ++m) {
            const API_WallType& other = c.walls[m].element.wall;
            const double b = c.frame.Along(other.begC), e = c.frame.Along(other.endC);
            if (m == w || !(w0 < b && b < w1 && w0 < e && e < w1))
                continue;
            const GS::Array<SectionHotspot> hotspots = ViewHotspots(c.frame, other.head.guid);
            // A wall with fewer than three hotspots has no start value.
            if (hotspots.GetSize() < 3)
                continue;
            double p = hotspots[2].h, q = hotspots[2].h;
            for (USize k = 0; k < hotspots.GetSize(); ++k) {
                if (!InChainSet(hotspots[k].neig))
                    continue;
                const double v = hotspots[k].h;
                if (c.range.Inside(p) && v < p)
                    p = v;
                if (c.range.Inside(q) && v > q)
                    q = v;
            }
            const double otherLevel = c.LevelsOf(other.head.floorInd).level;
            chain.Push(API_Coord{p, otherLevel});
            chain.Push(API_Coord{q, otherLevel});
        }
        const GS::Array<SectionHotspot> hotspots = ViewHotspots(c.frame, wall.head.guid);
        double a = 0.0, cEnd = 0.0;
        if (!SpanInsideRange(hotspots, c.range, a, cEnd))
            continue;
        bool lines = false;
        for (USize i = 0; i < c.lines.GetSize(); ++i) {
            const API_LineType& line = c.lines[i].element.line;
            if (IsVertical(line.begC, line.endC) && Across(a, cEnd, line.begC.x, line.endC.x)) {
                chain.Push(line.begC);
                lines = true;
            }
        }
        for (USize i = 0; i < c.polylines.GetSize(); ++i) {
            const GS::Array<API_Coord>& v = c.polylines[i].coords;
            for (USize k = 0; k + 1 < v.GetSize(); ++k) {
                if (IsVertical(v[k], v[k + 1]) && Across(a, cEnd, v[k].x, v[k + 1].x)) {
                    chain.Push(v[k]);
                    lines = true;
                }
            }
        }
        if (!lines)
            continue;
        chain.Push(API_Coord{a, level});
        chain.Push(API_Coord{cEnd, level});
        c.Dimension(chain, API_Coord{0.0, c.base.above + c.e2}, false);
    }
}

}  // namespace

void MakeHeightDimensions(SectionElevationContext& c)
{
    MakeFurnitureHeights(c, c.objects, false);
    MakeFurnitureHeights(c, c.lamps, true);
    MakeOpeningHeights(c, c.windows, c.e1);
    MakeOpeningHeights(c, c.doors, DoorChainOffset);
    MakeOverallHeights(c);
    MakeWallHeights(c);
    MakeWallFaceChains(c);
}
