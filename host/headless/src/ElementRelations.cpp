// ACAPI_Element_GetRelations: a wall's plan outline after its joins.
#include <cstring>

#include "HostInternals.hpp"
#include "WallOutlines.hpp"

using namespace headless;

GSErrCode ACAPI_Element_GetRelations(const API_Guid& guid, API_ElemTypeID otherType, void* relData,
                                     API_ElemVariationID /*otherVariation*/)
{
    Host* host = CurrentHost();
    if (GSErrCode err = EntryError(host, relData))
        return err;
    const StoredElement* element = host->GetModel().Find(guid);
    if (element == nullptr)
        return APIERR_BADID;
    // Only wall-to-wall relations are answered.
    if (element->element.header.typeID != API_WallID || otherType != API_WallID)
        return APIERR_BADPARS;
    API_WallRelation& relation = *static_cast<API_WallRelation*>(relData);
    // Zeroing first means a wall with no outline returns NoError with null coords and nCoords 0.
    std::memset(&relation, 0, sizeof(relation));
    const std::vector<API_Coord> outline = WallOutline(host->GetModel(), *element);
    if (outline.empty())
        return NoError;
    // Coordinates are 1-based: slot 0 is unused, the outline fills 1..size, and slot n repeats the
    // first point to close the ring. For a 4-corner outline, n = 5 and six cleared slots are
    // allocated.
    const std::size_t n = outline.size() + 1;
    relation.coords = reinterpret_cast<API_Coord**>(BMAllocateHandle(GSSize((n + 1) * sizeof(API_Coord)), ALLOCATE_CLEAR));
    if (relation.coords == nullptr)
        return APIERR_MEMFULL;
    for (std::size_t i = 0; i < outline.size(); ++i)
        (*relation.coords)[i + 1] = outline[i];
    (*relation.coords)[n] = outline[0];
    relation.nCoords = Int32(n);
    return NoError;
}
