// Side and edge-trim keels: one object each that carries its whole path in
// "pos" and "posnum", placed at the plan origin.
#include "ceiling_gypsum/BoardCeilingJob.hpp"

#include "ceiling_gypsum/CeilingParamNames.hpp"
#include "ceiling_gypsum/PlaceCeilObject.hpp"
#include "geometry/PolygonMeasures.hpp"

namespace {

// The mode passed to ContourAreaOrLength. Its result is stored as pathLength and written into the
// keel's CeilValues.
constexpr Int32 LengthMode = 0;

}  // namespace

bool BoardCeilingJob::PlaceSideKeel(FlatContour path, API_Coord3D origin, KEELELEMENTINDEXANDVALUES record, Bone settings)
{
    // The side and trim wrappers differ only in which layer of the settings they pass on.
    return PlacePathKeel(path, origin, record, settings.sideKeelLayer);
}

bool BoardCeilingJob::PlaceTrimKeel(FlatContour path, API_Coord3D origin, KEELELEMENTINDEXANDVALUES record, Bone settings)
{
    return PlacePathKeel(path, origin, record, settings.trimKeelLayer);
}

bool BoardCeilingJob::PlacePathKeel(const FlatContour& path, const API_Coord3D& origin, const KEELELEMENTINDEXANDVALUES& record,
                                    Int32 layer)
{
    const PartParamLayout part(record.libPartIndex, {pathparam::Count, pathparam::Points, pathparam::Direction});
    // If the library part binds none of the count, points or direction parameters, nothing is
    // placed and the call returns false.
    if (!part.AnyBound())
        return false;
    const double pathLength = ContourAreaOrLength(path, LengthMode);
    // The path is placed at the given origin with rotation 0.0. The lambda fills the object's
    // parameters, and the result is whatever PlaceCeilObject returns.
    return PlaceCeilObject(*this, record.libPartIndex, origin, 0.0, false, layer, [&](API_AddParType** params, Int32 count) {
        const PartParams out(params, count, part);
        // Count holds the number of four-value vertices, written as a real.
        out.SetReal(pathparam::Count, double(FlatVertexCount(path)));
        out.SetPath(pathparam::Points, path.Std());
        out.SetReal(pathparam::Direction, 1.0);
        const PartParams keel(params, count, record.layout);
        WriteKeelRecord(keel, record);
        // This is set after WriteKeelRecord, so CeilValues ends up holding the path length
        // whatever the record writes there.
        keel.SetReal(KeelParamNames[KeelParam_CeilValues], pathLength);
    });
}
