// Element quantities: the area and perimeter of slabs, zones and fills from
// their polygons, arcs counted and holes subtracted.
#include <cmath>

#include "HostInternals.hpp"
#include "geometry/ContourRing.hpp"

namespace {

struct PolygonMeasures {
    double area = 0.0;
    double perimeter = 0.0;
};

// Each sub-contour as a ring; the first is the outline, the rest its holes.
PolygonMeasures MeasurePolygon(const headless::StoredElement& element, double minOpening)
{
    PolygonMeasures measures;
    const std::vector<API_Coord>& coords = element.coords;
    const std::vector<Int32>& pends = element.pends;
    for (std::size_t s = 1; s < pends.size(); ++s) {
        const Int32 first = pends[s - 1] + 1;
        const Int32 last = pends[s];
        if (first < 1 || last >= Int32(coords.size()) || last < first)
            continue;
        Geometry::Ring::ContourRing ring;
        ring.firstVertex = USize(first);
        for (Int32 i = first; i <= last; ++i) {
            ring.vertices.push_back(Geometry::Ring::Vec{coords[std::size_t(i)].x, coords[std::size_t(i)].y});
            double sweep = 0.0;
            for (const API_PolyArc& arc : element.parcs) {
                if (arc.begIndex == i)
                    sweep = arc.arcAngle;
            }
            ring.sweeps.push_back(sweep);
            ring.arcRecords.push_back(0);
        }
        ring.repeatsFirst = coords[std::size_t(first)] == coords[std::size_t(last)];
        const double area = std::fabs(Geometry::Ring::SignedArea(ring));
        for (std::size_t k = 0; k + 1 < ring.vertices.size(); ++k) {
            const Geometry::Ring::Vec a = ring.vertices[k];
            const Geometry::Ring::Vec b = ring.vertices[k + 1];
            const double chord = Geometry::Ring::Length(b - a);
            const double sweep = ring.sweeps[k];
            measures.perimeter += std::fabs(sweep) > Geometry::Ring::StraightSweep
                                      ? std::fabs(sweep) * chord / (2.0 * std::fabs(std::sin(sweep / 2.0)))
                                      : chord;
        }
        if (s == 1)
            measures.area += area;
        else if (area >= minOpening)
            measures.area -= area;
    }
    return measures;
}

}  // namespace

GSErrCode ACAPI_Element_GetQuantities(API_Guid elemGuid, const API_QuantityPar* params, API_Quantities* quantities,
                                      const API_QuantitiesMask*)
{
    headless::Host* host = headless::CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, quantities); err != NoError)
        return err;
    if (quantities->elements == nullptr)
        return APIERR_BADPARS;
    const headless::StoredElement* element = host->GetModel().Find(elemGuid);
    if (element == nullptr)
        return APIERR_BADID;
    const PolygonMeasures m = MeasurePolygon(*element, params != nullptr ? params->minOpeningSize : 0.0);
    API_ElementQuantity& q = *quantities->elements;
    BNZeroMemory(q);
    switch (element->element.header.typeID) {
        case API_SlabID:
            q.slab.topSurface = m.area;
            q.slab.bottomSurface = m.area;
            q.slab.perimeter = m.perimeter;
            q.slab.volume = m.area * element->element.slab.thickness;
            return NoError;
        case API_ZoneID:
            q.zone.area = m.area;
            q.zone.perimeter = m.perimeter;
            return NoError;
        case API_HatchID:
            q.hatch.surface = m.area;
            q.hatch.perimeter = m.perimeter;
            return NoError;
        default:
            return APIERR_BADID;
    }
}
