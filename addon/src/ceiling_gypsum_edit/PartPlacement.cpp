/*
 * Creates new ceiling objects from a prepared draft and rewrites the length of one already placed.
 * Each placer builds a Draft, places it through PlaceFromDraft with a callback that writes values
 * into the draft's parameter list, and returns the placement's changed flag. The layer is the
 * page's choice when its pop-up names a known layer. Otherwise it is the draft's own layer, except
 * for per-segment keels, which fall back to layer 1. SetElementLength works on an existing
 * element's memo instead of a draft.
 */
#include "ceiling_gypsum_edit/PartPlacement.hpp"

#include <cmath>

#include "ceiling_gypsum/PlaceCeilObject.hpp"
#include "ceiling_gypsum_edit/EditorPartFields.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/PolygonMeasures.hpp"
#include "shell/HeldMemo.hpp"
#include "geometry/Pi.hpp"

namespace {

// The draft of one part, released when it goes out of scope.
struct Draft {
    CeilObjectDraft object;
    // The constructor prepares the object and the destructor releases it, so every return after a
    // Draft is built still releases it.
    explicit Draft(Int32 partIndex) { PrepareCeilObject(partIndex, object); }
    ~Draft() { ReleaseCeilObject(object); }
    // Used as the layer fallback when the page's pop-up text is not in the layer table.
    Int32 DefaultLayer() const { return object.element.header.layer; }
};

}  // namespace

bool PlaceKeelAlongPath(const LayerChoice& layer, FlatContour path, const API_Coord3D& point, KEELELEMENTINDEXANDVALUES record)
{
    // Binds the path parameter names in the part's list; when none of them is found, the function
    // returns before any draft is prepared.
    const PartParamLayout part(record.libPartIndex, {pathparam::Count, pathparam::Points, pathparam::Direction});
    if (!part.AnyBound())
        return false;
    Draft draft(record.libPartIndex);
    // The path is flattened once, and the same values give both the vertex count and the points
    // written below.
    const std::vector<double> values = path.Std();
    // The measure is computed before placing and written into the keel record's measure parameter
    // inside the callback.
    const double length = ContourAreaOrLength(path, 2);
    const CeilPlacement placed = PlaceFromDraft(draft.object, point, 0.0, false, layer.IndexOr(draft.DefaultLayer()),
                                                [&](API_AddParType** params, Int32 count) {
                                                    const PartParams at(params, count, part);
                                                    // The vertex count is the value count divided by the
                                                    // per-vertex size, in integer division before the
                                                    // conversion, so a trailing partial vertex is not
                                                    // counted.
                                                    at.SetReal(pathparam::Count, double(values.size() / FlatVertexSize));
                                                    at.SetPath(pathparam::Points, values);
                                                    at.SetReal(pathparam::Direction, 1.0);
                                                    // A second view of the same parameter list uses the
                                                    // record's own layout, so the keel record and the
                                                    // measure are written after the path values.
                                                    const PartParams keel(params, count, record.layout);
                                                    WriteKeelRecord(keel, record);
                                                    keel.SetReal(pathparam::Measure, length);
                                                });
    return placed.changed;
}

bool PlaceKeelsPerSegment(const LayerChoice& layer, GS::Array<API_Coord> points, double level, KEELELEMENTINDEXANDVALUES record,
                          double width)
{
    struct Piece {
        API_Coord3D position;
        double angle, length;
    };
    std::vector<Piece> pieces;
    // Points are taken in pairs (0,1), (2,3) and so on; an odd last point has no partner and is
    // ignored.
    for (USize k = 0; k + 1 < points.GetSize(); k += 2) {
        const API_Coord start = points[k], end = points[k + 1];
        const double direction = DirectionAngle2Pi(start, end);
        const double length = PointToPointDistance(start, end);
        // Segments no longer than the width plus 0.001 are skipped, and so is a NaN length, since
        // the test is negated. For example, width 0.1 and a 2.0 segment give a piece of length 1.9
        // whose start moves 0.05 along the segment.
        if (!(length > width + 0.001))
            continue;
        pieces.push_back(Piece{{start.x + std::cos(direction) * width * 0.5, start.y + std::sin(direction) * width * 0.5, level},
                               direction - Pi / 2.0,
                               length - width});
    }
    // The draft is prepared after the pieces are measured. When it has no parameter list, nothing
    // is placed even if pieces exist.
    Draft draft(record.libPartIndex);
    if (draft.object.memo->params == nullptr)
        return false;
    const Int32 layerIndex = layer.IndexOr(1);
    bool any = false;
    for (const Piece& piece : pieces) {
        // `record` is this call's own copy, so setting each piece's length does not reach the
        // caller. Every piece is placed from the same draft.
        record.lengthValue = piece.length;
        const CeilPlacement placed =
            PlaceFromDraft(draft.object, piece.position, piece.angle, true, layerIndex,
                           [&](API_AddParType** params, Int32 count) { WriteKeelRecord(params, count, record); });
        // True as soon as any one placement reports a change.
        any = any || placed.changed;
    }
    return any;
}

bool PlacePartAtPoint(const LayerChoice& layer, const API_Coord3D& point, double angle, bool mirror,
                      KEELELEMENTINDEXANDVALUES record)
{
    Draft draft(record.libPartIndex);
    return PlaceFromDraft(draft.object, point, angle, mirror, layer.IndexOr(draft.DefaultLayer()),
                          [&](API_AddParType** params, Int32 count) { WriteKeelRecord(params, count, record); })
        .changed;
}

bool PlaceRod(const LayerChoice& layer, const API_Coord3D& point, Int32 partIndex, const NamedNumbers& numbers,
              const NamedTexts& texts)
{
    // The library part index is given directly, and the values are written by parameter name with
    // no layout.
    Draft draft(partIndex);
    return PlaceFromDraft(
               draft.object, point, 0.0, false, layer.IndexOr(draft.DefaultLayer()),
               [&](API_AddParType** params, Int32 count) { WriteNamedValues(PartParams(params, count), numbers, texts); })
        .changed;
}

bool SetElementLength(const API_Element& element, KEELELEMENTINDEXANDVALUES record)
{
    // Reads the placed object's current parameters; when they cannot be read, nothing is changed.
    HeldMemo memo(element.header.guid, APIMemoMask_AddPars);
    if (memo.Error() != NoError)
        return false;
    PartParams(memo->params, record.layout).SetReal(KeelParamNames[KeelParam_Length], record.lengthValue);
    API_Element changed = element;
    // Only position and angle are flagged in the mask, so of the element's fields only those two
    // are applied, along with the edited parameter list.
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, pos);
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, angle);
    return ACAPI_Element_Change(&changed, &mask, memo.Get(), APIMemoMask_AddPars, true) == NoError;
}
