// Element quantities: the area and perimeter of slabs, zones and fills from
// their polygons, arcs counted and holes subtracted.
#include <cmath>

#include "ElementPolygons.hpp"
#include "HostInternals.hpp"

namespace {

// Net area is the outline minus its counted holes. Perimeter adds the edges of every contour,
// holes included.
struct PolygonMeasures {
    double area = 0.0;
    double perimeter = 0.0;
};

// The first contour is the outline, the rest its holes.
PolygonMeasures MeasurePolygon(const headless::StoredElement& element, double minOpening)
{
    PolygonMeasures measures;
    const std::vector<Geometry::Ring::ContourRing> rings = headless::ContourRingsOf(element);
    for (std::size_t s = 0; s < rings.size(); ++s) {
        const Geometry::Ring::ContourRing& ring = rings[s];
        const double area = std::fabs(Geometry::Ring::SignedArea(ring));
        // Edges run from vertex k to k + 1 with no wrap-around. The closing edge comes from the
        // last vertex repeating the first.
        for (std::size_t k = 0; k + 1 < ring.vertices.size(); ++k) {
            const Geometry::Ring::Vec a = ring.vertices[k];
            const Geometry::Ring::Vec b = ring.vertices[k + 1];
            const double chord = Geometry::Ring::Length(b - a);
            // An edge takes its sweep from its start vertex.
            const double sweep = ring.sweeps[k];
            // For sweep θ and chord c, the radius is c / (2·|sin(θ/2)|) and the arc length is |θ|
            // times that radius. For example, θ = π with chord 2 gives radius 1 and length π.
            // Sweeps no larger than StraightSweep are measured as chords.
            measures.perimeter += std::fabs(sweep) > Geometry::Ring::StraightSweep
                                      ? std::fabs(sweep) * chord / (2.0 * std::fabs(std::sin(sweep / 2.0)))
                                      : chord;
        }
        // Areas are absolute values, so winding direction does not matter. A hole smaller than
        // minOpening stays in the area.
        if (s == 0)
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
    // With no params, minOpening is 0, so every hole is subtracted. The polygon is measured before
    // the type is checked, and other types still end in APIERR_BADID.
    const PolygonMeasures m = MeasurePolygon(*element, params != nullptr ? params->minOpeningSize : 0.0);
    API_ElementQuantity& q = *quantities->elements;
    // The whole quantity record is zeroed, so any field not set below reads 0.
    BNZeroMemory(q);
    switch (element->element.header.typeID) {
        case API_SlabID:
            q.slab.topSurface = m.area;
            q.slab.bottomSurface = m.area;
            q.slab.perimeter = m.perimeter;
            // Volume is the net area times the slab thickness, for example 20 × 0.25 = 5.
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
        default: return APIERR_BADID;
    }
}
