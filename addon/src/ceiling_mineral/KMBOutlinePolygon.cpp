/*
 * Converts an outline's contours and their per-vertex sweeps into the host's 1-based polygon
 * tables, for the whole outline or for chosen contours. Vertices are copied contour by contour, an
 * arc record is added wherever a sweep exceeds 1e-5 in size, and each contour's last vertex index
 * ends that contour.
 */
#include "ceiling_mineral/KMBOutlinePolygon.hpp"

#include <cmath>

#include "shell/Reports.hpp"

bool MakeKMBOutlinePolygon(const KMBOutline& outline, Geometry::Polygon2DData& polygon)
{
    Geometry::InitPolygon2DData(&polygon);
    // The first pass only counts, so that each table can be allocated once; it must use the same
    // 1e-5 threshold as the copy loop.
    USize vertices = 0, arcs = 0;
    for (std::size_t c = 0; c < outline.contours.size(); ++c) {
        vertices += USize(outline.contours[c].size());
        for (double sweep : outline.sweeps[c])
            arcs += std::fabs(sweep) > 1e-5 ? 1 : 0;
    }
    polygon.vertices = KMBPolygonTable<Geometry::Point2<double>>(vertices);
    polygon.contourEnds = KMBPolygonTable<Int32>(USize(outline.contours.size()));
    // The arc table stays null when the outline has no arcs.
    polygon.arcs = arcs > 0 ? KMBPolygonTable<Geometry::PolyArcRec>(arcs) : nullptr;
    if (polygon.vertices == nullptr || polygon.contourEnds == nullptr || (arcs > 0 && polygon.arcs == nullptr)) {
        Geometry::FreePolygon2DData(&polygon);
        BeepApiError("Not enough memory to create polygon data", APIERR_MEMFULL);
        return false;
    }
    polygon.nVertices = vertices;
    polygon.nContours = USize(outline.contours.size());
    polygon.nArcs = arcs;
    Int32 at = 0, arc = 0;
    for (std::size_t c = 0; c < outline.contours.size(); ++c) {
        for (std::size_t i = 0; i < outline.contours[c].size(); ++i) {
            // Indexes start at 1, so the contour-end table's entry 0 keeps the cleared value 0.
            ++at;
            (*polygon.vertices)[at] = Geometry::Point2<double>(outline.contours[c][i].x, outline.contours[c][i].y);
            if (std::fabs(outline.sweeps[c][i]) > 1e-5)
                (*polygon.arcs)[++arc] = Geometry::PolyArcRec{at, at + 1, outline.sweeps[c][i]};
        }
        (*polygon.contourEnds)[c + 1] = at;
    }
    Geometry::GetPolygon2DDataBoundBox(polygon, &polygon.boundBox);
    polygon.status |= Geometry::Polygon2DDataStatus_BoundBoxValid;
    return true;
}

bool MakeKMBOutlinePolygon(const KMBOutline& outline, const std::vector<std::size_t>& contours, Geometry::Polygon2DData& polygon)
{
    KMBOutline part;
    // Contours are taken in the listed order, and a repeated index is copied twice.
    for (std::size_t c : contours) {
        part.contours.push_back(outline.contours[c]);
        part.sweeps.push_back(outline.sweeps[c]);
    }
    return MakeKMBOutlinePolygon(part, polygon);
}
