// The life of a Polygon2DData: empty, copied, released.
#include <cstring>

#include "GeometryPolygon2DData.hpp"
#include "../HostInternals.hpp"

namespace Geometry {

namespace {

template <typename T>
void KillTable(T**& table)
{
    // The handle is released and the pointer set to null, so a second free or a later copy sees no
    // table.
    GSHandle handle = reinterpret_cast<GSHandle>(table);
    BMKillHandle(&handle);
    table = nullptr;
}

// A copy of the table's first entries, or null when there is nothing to copy.
template <typename T>
GSErrCode CopyTable(T** source, USize entries, T**& target)
{
    headless::HandedOver handedOver("a polygon's table (Geometry::Polygon2DData)");
    target = nullptr;
    // A null source or a zero count gives a null target and NoError.
    if (source == nullptr || entries == 0)
        return NoError;
    const GSSize bytes = GSSize(entries) * GSSize(sizeof(T));
    // A source handle smaller than the requested entries gives ErrParam.
    if (BMGetHandleSize(reinterpret_cast<GSConstHandle>(source)) < bytes)
        return ErrParam;
    GSHandle copy = BMAllocateHandle(bytes, ALLOCATE_CLEAR);
    if (copy == nullptr)
        return ErrMemoryFull;
    std::memcpy(*copy, *source, std::size_t(bytes));
    target = reinterpret_cast<T**>(copy);
    return NoError;
}

}  // namespace

void InitPolygon2DData(Polygon2DData* polygon)
{
    if (polygon != nullptr)
        std::memset(static_cast<void*>(polygon), 0, sizeof(Polygon2DData));
}

void FreePolygon2DData(Polygon2DData* polygon)
{
    if (polygon == nullptr)
        return;
    KillTable(polygon->vertices);
    KillTable(polygon->arcs);
    KillTable(polygon->contourEnds);
    // After freeing, the whole struct is zeroed so that the counts match the now null tables.
    InitPolygon2DData(polygon);
}

GSErrCode CopyPolygon2DData(Polygon2DData* target, const Polygon2DData& source)
{
    if (target == nullptr)
        return ErrParam;
    // Copying onto itself returns early; otherwise freeing the target would free the source's
    // tables.
    if (target == &source)
        return NoError;
    Polygon2DData copy = source;
    // Scalar fields are copied while the table pointers start null, so the cleanup after a failure
    // frees only new tables.
    copy.vertices = nullptr;
    copy.arcs = nullptr;
    copy.contourEnds = nullptr;
    // Each table is copied as its count plus one entry, matching the index-from-1 layout.
    GSErrCode err = CopyTable(source.vertices, source.nVertices > 0 ? source.nVertices + 1 : 0, copy.vertices);
    if (err == NoError)
        err = CopyTable(source.arcs, source.nArcs > 0 ? source.nArcs + 1 : 0, copy.arcs);
    if (err == NoError)
        err = CopyTable(source.contourEnds, source.nContours > 0 ? source.nContours + 1 : 0, copy.contourEnds);
    // On failure the partial copy is freed and the target is left untouched.
    if (err != NoError) {
        FreePolygon2DData(&copy);
        return err;
    }
    // The target's old tables are released only after every copy has succeeded.
    FreePolygon2DData(target);
    *target = copy;
    return NoError;
}

}  // namespace Geometry
