// Side and edge-trim keels: one object each that carries its whole path in
// "pos" and "posnum", placed at the plan origin.
#include "ceiling_gypsum/BoardCeilingJob.hpp"

#include "ceiling_gypsum/CeilParamWriting.hpp"
#include "ceiling_gypsum/PlaceCeilObject.hpp"
#include "geometry/PolygonMeasures.hpp"
#include "shell/LibraryParts.hpp"

namespace {

constexpr Int32 LengthMode = 0;

}  // namespace

bool BoardCeilingJob::PlaceSideKeel(FlatContour path, API_Coord3D origin, KEELELEMENTINDEXANDVALUES record, Bone settings)
{
    return PlacePathKeel(path, origin, record, settings.sideKeelLayer);
}

bool BoardCeilingJob::PlaceTrimKeel(FlatContour path, API_Coord3D origin, KEELELEMENTINDEXANDVALUES record, Bone settings)
{
    return PlacePathKeel(path, origin, record, settings.trimKeelLayer);
}

bool BoardCeilingJob::PlacePathKeel(const FlatContour& path, const API_Coord3D& origin, const KEELELEMENTINDEXANDVALUES& record,
                                    Int32 layer)
{
    GS::HashTable<GS::UniString, Int32> names = UnboundParamNames({"posnum", "pos", "direction"});
    if (!CollectLibPartParamNames(names, record.libPartIndex))
        return false;
    const double pathLength = ContourAreaOrLength(path, LengthMode);
    return PlaceCeilObject(*this, record.libPartIndex, origin, 0.0, false, layer, [&](API_AddParType** params, Int32 count) {
        const CeilParams out{params, count};
        out.Real(BoundPosition(names, "posnum"), double(FlatVertexCount(path)));
        out.Path(BoundPosition(names, "pos"), ContourValues(path));
        out.Real(BoundPosition(names, "direction"), 1.0);
        out.KeelRecord(record);
        out.Real(record.paramIndex[KeelParam_CeilValues], pathLength);
    });
}
