/*
 * Moves chosen vertices of flat contours, where vertex v keeps its x and y at slots 4v and 4v + 1.
 * Each move goes a distance along a direction taken from two vertices with EdgeAngle2Pi. Each
 * routine takes the direction before moving anything, so the move cannot change it. The routines
 * that take the list by value work on copies and hand their results back through ends or edges.
 */
#include "geometry/ContourExtension.hpp"

#include <cmath>
#include <initializer_list>

#include "APIdefs_Base.h"
#include "geometry/DirectionAngles.hpp"
#include "geometry/Pi.hpp"

namespace {

bool HasVertices(const FlatContour& contour, USize count) { return FlatVertexCount(contour) >= count; }

double EdgeDirection(const FlatContour& contour, USize from, USize to)
{
    return EdgeAngle2Pi(FlatVertexAt(contour, from), FlatVertexAt(contour, to));
}

// Adding pi turns the direction around; the wrap leaves cos and sin unchanged.
double ReverseDirection(double angle) { return std::fmod(angle + Pi, 2.0 * Pi); }

void MoveVertices(FlatContour& contour, std::initializer_list<USize> vertices, double d, double angle)
{
    for (USize v : vertices) {
        contour[4 * v] += d * std::cos(angle);
        contour[4 * v + 1] += d * std::sin(angle);
    }
}

// The two vertices, all eight values, as a contour of their own.
FlatContour EdgeOf(const FlatContour& contour, USize v)
{
    FlatContour edge;
    // Reads vertices v and v + 1, so callers check that v + 1 is a vertex.
    for (USize i = 4 * v; i < 4 * v + 8; ++i)
        edge.Push(contour[i]);
    return edge;
}

void PushSingle(GS::Array<FlatContourList>& lists, const FlatContour& contour)
{
    FlatContourList single;
    single.Push(contour);
    lists.Push(single);
}

// Lengthens a rectangle at both ends along the direction from vertex 1 to 2.
void ExtendRectangle(FlatContour& contour, double d, std::initializer_list<USize> backVertices)
{
    const double a = EdgeDirection(contour, 1, 2);
    MoveVertices(contour, {2, 3}, d, a);
    MoveVertices(contour, backVertices, d, ReverseDirection(a));
}

}  // namespace

void ExtendContoursAtEnd(FlatContourList& list, double d)
{
    for (FlatContour& contour : list) {
        if (!HasVertices(contour, 3))
            continue;
        MoveVertices(contour, {1, 2}, d, EdgeDirection(contour, 0, 1));
    }
}

void ExtendContoursCollectEnds(FlatContourList list, double d, FlatContourList& ends)
{
    for (FlatContour& contour : list) {
        if (!HasVertices(contour, 3))
            continue;
        MoveVertices(contour, {1, 2}, d, EdgeDirection(contour, 0, 1));
        // Copied after the move, so ends holds the moved positions.
        ends.Push(EdgeOf(contour, 1));
    }
}

void OffsetRectangleEndEdges(FlatContourList list, double d, GS::Array<FlatContourList>& edges)
{
    for (const FlatContour& contour : list) {
        if (!HasVertices(contour, 4))
            continue;
        const double a = EdgeDirection(contour, 1, 2);
        // Both edges come from the unmoved rectangle: vertices 0 and 1 pushed back, vertices 2 and
        // 3 pushed forward, each in its own one-contour list.
        FlatContour back = EdgeOf(contour, 0);
        MoveVertices(back, {0, 1}, d, ReverseDirection(a));
        FlatContour front = EdgeOf(contour, 2);
        MoveVertices(front, {0, 1}, d, a);
        PushSingle(edges, back);
        PushSingle(edges, front);
    }
}

void ExtendRectanglesBothEnds(FlatContourList& list, double d)
{
    for (FlatContour& contour : list) {
        if (HasVertices(contour, 4))
            ExtendRectangle(contour, d, {0, 1});
    }
}

void ExtendClosedRectanglesBothEnds(FlatContourList& list, double d)
{
    for (FlatContour& contour : list) {
        // Needs five vertices; vertex 4 moves with vertex 0, so a repeated closing vertex stays on
        // it.
        if (HasVertices(contour, 5))
            ExtendRectangle(contour, d, {0, 1, 4});
    }
}
