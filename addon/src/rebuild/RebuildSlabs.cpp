/*
 * Builds an edge graph from the selected walls and beams whose layers are in the slab tab's lists.
 * It then asks FindSlabRegions for the regions they enclose and creates one slab per region, with
 * the slab tool's defaults and the region's points as its single outline.
 */
#include "rebuild/RebuildSlabs.hpp"

#include "rebuild/DrawingElements.hpp"
#include "rebuild/SlabRegions.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

void CreateSlabFromRegion(const Poly& region)
{
    API_Element slab;
    HeldMemo memo;
    // The slab is zeroed and typed before GetDefaults fills it from the slab tool's defaults; if
    // that call fails, no slab is made.
    BNZeroMemory(slab);
    slab.header.typeID = API_SlabID;
    if (const GSErrCode err = ACAPI_Element_GetDefaults(&slab, nullptr); err != NoError) {
        BeepApiError("ACAPI_Element_GetDefaults (slab)", err);
        return;
    }
    const Int32 n = Int32(region.points.GetSize());
    slab.slab.poly.nCoords = n;
    slab.slab.poly.nSubPolys = 1;
    slab.slab.poly.nArcs = 0;
    // The coordinate handle gets n+1 entries because points go to indices 1..n and index 0 stays
    // unused. pends[1] = n closes the one subpolygon; a 4-point region gives coords[1..4] and
    // pends[1] = 4.
    memo->coords = reinterpret_cast<API_Coord**>(BMAllocateHandle((n + 1) * Int32(sizeof(API_Coord)), ALLOCATE_CLEAR, 0));
    memo->pends = reinterpret_cast<Int32**>(BMAllocateHandle(2 * Int32(sizeof(Int32)), ALLOCATE_CLEAR, 0));
    // If either allocation fails, the function returns without a slab or a beep.
    if (memo->coords == nullptr || memo->pends == nullptr)
        return;
    for (Int32 i = 0; i < n; ++i)
        (*memo->coords)[i + 1] = region.points[USize(i)];
    (*memo->pends)[1] = n;
    if (const GSErrCode err = ACAPI_Element_Create(&slab, memo.Get()); err != NoError)
        BeepApiError("ACAPI_Element_Create (slab)", err);
}

void RebuildSlabs(const RebuildSettings& settings)
{
    GS::Array<API_Guid> selection;
    // With nothing selected (APIERR_NOSEL) it returns quietly; other errors beep.
    if (const GSErrCode err = GetSelectedElements(selection); err != NoError) {
        if (err != APIERR_NOSEL)
            BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    EdgeGraph graph(2);
    // number counts every selected wall and beam, whether or not its layer is listed. It is handed
    // to AddEdge with each edge and to FindSlabRegions as the total.
    Int32 number = 0;
    for (const API_Guid& guid : selection) {
        API_Element e;
        if (!ReadElement(guid, e))
            continue;
        const short layer = e.header.layer;
        if (e.header.typeID == API_WallID) {
            if (IsLayerInList(layer, settings.wallRC_Line) || IsLayerInList(layer, settings.wallBrick_Line))
                graph.AddEdge(guid, e.wall.begC, e.wall.endC, number);
            ++number;
        } else if (e.header.typeID == API_BeamID) {
            if (IsLayerInList(layer, settings.beamRC_Line))
                graph.AddEdge(guid, e.beam.begC, e.beam.endC, number);
            ++number;
        }
    }
    for (const Poly& region : FindSlabRegions(graph, number))
        CreateSlabFromRegion(region);
}
