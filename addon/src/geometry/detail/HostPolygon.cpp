/*
 * Converts between a FlatContour, which holds four doubles per vertex (x, y, an unused slot and an
 * arc value), and the host's Polygon2DData, whose tables are 1-based with entry 0 left as a
 * placeholder. BuildHostPolygon allocates all tables before filling any of them. ReadHostPolygon
 * reverses the mapping, writing 0 into each vertex's third and fourth slots unless an arc record
 * sets the fourth.
 */
#include "geometry/detail/HostPolygon.hpp"

#include <new>

#include "geometry/detail/HeldTable.hpp"

bool BuildHostPolygon(const FlatContour& contour, Geometry::Polygon2DData& polygon)
{
    Geometry::InitPolygon2DData(&polygon);
    const USize n = FlatVertexCount(contour);

    USize arcCount = 0;
    // The last vertex never begins an arc, so this count and the fill loop below agree. With n of
    // 0 or 1 no arcs are counted.
    for (USize k = 0; k + 1 < n; ++k) {
        if (IsArcValue(contour[4 * k + 3]))
            ++arcCount;
    }

    // The extra entry is the unused index 0, and contour vertex k lands at k + 1. For example, n =
    // 4 gives five entries.
    polygon.vertices = NewTable<Geometry::Point2<double>>(n + 1);
    polygon.contourEnds = NewTable<Int32>(2);
    if (arcCount > 0)
        polygon.arcs = NewTable<Geometry::PolyArcRec>(arcCount + 1);
    // This is checked once after all three allocations, so a single release covers every partial
    // outcome.
    if (polygon.vertices == nullptr || polygon.contourEnds == nullptr || (arcCount > 0 && polygon.arcs == nullptr)) {
        Geometry::FreePolygon2DData(&polygon);
        return false;
    }

    polygon.nVertices = n;
    // Placement new is used because the handle memory is only zero-filled, not constructed.
    new (&(*polygon.vertices)[0]) Geometry::Point2<double>();
    for (USize k = 0; k < n; ++k)
        new (&(*polygon.vertices)[k + 1]) Geometry::Point2<double>(contour[4 * k], contour[4 * k + 1]);

    polygon.nArcs = arcCount;
    USize arc = 1;
    // arc starts at 1 for the 1-based table. Each record joins host vertices k + 1 and k + 2.
    for (USize k = 0; k + 1 < n && arcCount > 0; ++k) {
        if (!IsArcValue(contour[4 * k + 3]))
            continue;
        (*polygon.arcs)[arc++] = Geometry::PolyArcRec{Int32(k + 1), Int32(k + 2), ArcValueToRadians(contour[4 * k + 3])};
    }

    // The single contour covers host vertices 1 to n.
    polygon.nContours = 1;
    (*polygon.contourEnds)[0] = 0;
    (*polygon.contourEnds)[1] = Int32(n);
    return true;
}

FlatContour ReadHostPolygon(const Geometry::Polygon2DData& polygon)
{
    FlatContour contour;
    if (polygon.vertices == nullptr)
        return contour;
    const USize n = polygon.nVertices;
    contour.SetSize(n * 4);
    for (USize k = 0; k < n; ++k) {
        const Geometry::Point2<double>& p = (*polygon.vertices)[k + 1];
        contour[4 * k] = p.x;
        contour[4 * k + 1] = p.y;
        contour[4 * k + 2] = 0.0;
        contour[4 * k + 3] = 0.0;
    }
    for (USize a = 1; a <= polygon.nArcs && polygon.arcs != nullptr; ++a) {
        const Geometry::PolyArcRec& arc = (*polygon.arcs)[a];
        // A begin index outside 1..n is skipped rather than written out of range.
        if (arc.begIndex >= 1 && USize(arc.begIndex) <= n)
            contour[4 * (arc.begIndex - 1) + 3] = RadiansToArcValue(arc.arcAngle);
    }
    return contour;
}
