#include "geometry/ContourLineIndex.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/ChordArcs.hpp"
#include "geometry/ContourIntersection.hpp"
#include "geometry/EdgeBoxes.hpp"
#include "geometry/PointsAndVectors.hpp"

namespace {

constexpr double StraightSweep = 0.001;  // radians: below it an edge is cut as straight
// A straight edge turned less than this from an axis meets a line along that
// axis at a point computed with much rounding: any such line is cut with it.
constexpr double NearlyAlong = 0.01;

struct ContourFacts {
    API_Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};  // where the line meets it, if anywhere
    bool finite = true;
    bool nearlyAlongX = false, nearlyAlongY = false;
};

double LargestCoordinate(const FlatContourList& contours)
{
    double largest = 0.0;
    for (const FlatContour& contour : contours)
        for (USize k = 0; k < FlatVertexCount(contour); ++k) {
            const API_Coord p = FlatVertexAt(contour, k);
            largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
        }
    return largest;
}

// The box of the edge's points where a line may meet it, as
// IntersectLineWithEdge computes them: a straight edge's own box past the
// meeting window, an arc's whole circle, each grown by the rounding.
API_Box MeetingBox(const API_Coord& start, const API_Coord& end, double sweep, double largest, ContourFacts& facts)
{
    const double rounding = 1e-8 * largest + 1e-9;
    if (std::fabs(sweep) < StraightSweep) {
        const double dx = end.x - start.x, dy = end.y - start.y;
        const double length = std::hypot(dx, dy);
        facts.nearlyAlongX = facts.nearlyAlongX || (dy != 0.0 && std::fabs(dy) < NearlyAlong * length);
        facts.nearlyAlongY = facts.nearlyAlongY || (dx != 0.0 && std::fabs(dx) < NearlyAlong * length);
        return GrownBox(EdgeBox(start, end, 0.0), 1e-4 * length + rounding);
    }
    API_Coord centre;
    if (!ArcCenterFromChord(start, end, sweep, centre))
        return API_Box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    const double r = DistanceBetweenPoints(centre, end);
    if (!std::isfinite(r) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
        facts.finite = false;
    return GrownBox(API_Box{centre.x - r, centre.y - r, centre.x + r, centre.y + r}, 1e-8 * r + rounding);
}

ContourFacts FactsOf(const FlatContour& contour, double largest)
{
    ContourFacts facts;
    const USize n = FlatVertexCount(contour);
    for (USize j = 0; j < n; ++j) {
        const API_Coord start = FlatVertexAt(contour, j);
        const API_Coord end = FlatVertexAt(contour, j + 1 < n ? j + 1 : 0);
        const double arcValue = contour[FlatVertexSize * j + 3];
        if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(arcValue)) {
            facts.finite = false;
            continue;
        }
        facts.box = JoinedBoxes(facts.box, MeetingBox(start, end, ArcValueToRadians(arcValue), largest, facts));
    }
    return facts;
}

}  // namespace

ContourLineIndex::ContourLineIndex(FlatContourList list)
    : contours(std::move(list)), largest(LargestCoordinate(contours)), grid(std::vector<API_Box>{})
{
    // A contour that is not all numbers gets a box that is not either: the
    // grid gives it for every line.
    const API_Box everywhere{-INFINITY, -INFINITY, INFINITY, INFINITY};
    std::vector<API_Box> boxes;
    bool any = false;
    for (USize c = 0; c < contours.GetSize(); ++c) {
        const ContourFacts facts = FactsOf(contours[c], largest);
        if (facts.nearlyAlongX)
            alongX.push_back(c);
        if (facts.nearlyAlongY)
            alongY.push_back(c);
        if (!facts.finite || !IsFiniteBox(facts.box)) {
            boxes.push_back(everywhere);  // an empty contour too: it adds no point
            continue;
        }
        boxes.push_back(facts.box);
        bounds = any ? JoinedBoxes(bounds, facts.box) : facts.box;
        any = true;
    }
    grid = BoxGrid(std::move(boxes));
}

bool ContourLineIndex::Candidates(const API_Coord& lineA, const API_Coord& lineB, std::vector<USize>& found) const
{
    const bool alongXLine = lineA.y == lineB.y && lineA.x != lineB.x;
    const bool alongYLine = lineA.x == lineB.x && lineA.y != lineB.y;
    if (!alongXLine && !alongYLine)
        return false;
    // Far beyond the contours the rounding of a crossing outgrows the boxes' margin.
    const double reach = std::max({std::fabs(lineA.x), std::fabs(lineA.y), std::fabs(lineB.x), std::fabs(lineB.y)});
    if (!std::isfinite(reach) || !std::isfinite(largest) || reach > 4.0 * largest + 1.0)
        return false;
    grid.Candidates(
        alongXLine ? API_Box{bounds.xMin, lineA.y, bounds.xMax, lineA.y} : API_Box{lineA.x, bounds.yMin, lineA.x, bounds.yMax},
        found);
    const std::vector<USize>& always = alongXLine ? alongX : alongY;
    if (!always.empty()) {
        found.insert(found.end(), always.begin(), always.end());
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    return true;
}

int ContourLineIndex::Intersect(const API_Coord& lineA, const API_Coord& lineB, GS::Array<API_Coord>& points) const
{
    std::vector<USize> found;
    if (!Candidates(lineA, lineB, found) || found.size() == contours.GetSize())
        return IntersectLineWithContours(lineA, lineB, contours, points);
    // The other contours add no point, so the points and their order are those of the whole list.
    FlatContourList near;
    for (USize c : found)
        near.Push(contours[c]);
    return IntersectLineWithContours(lineA, lineB, near, points);
}
