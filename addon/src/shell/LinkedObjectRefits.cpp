// The one place that says which library parts are refitted to their source.
//
// The stone and wood floor objects are refitted by FloorPaving::RefitToSource
// and the mineral-wool ceiling object by KMBCeiling::RefitToSource. Those
// modules put their refit into this table when they land; until then the
// entry is null and the objects move with their source like every other
// linked element.
#include "shell/LinkedObjectRefits.hpp"

#include "floor/FloorPaving.hpp"

#include "shell/LibPartRecords.hpp"

namespace {

struct RefittedPart {
    const char16_t* partName;
    LinkedObjectRefit refit;
};

const RefittedPart RefittedParts[] = {
    {u"ZARVO_地面石材", &FloorPaving::RefitToSource},
    {u"ZARVO_木地板", &FloorPaving::RefitToSource},
    {u"ZARVO_矿棉板吊顶", nullptr},  // mineral-wool ceiling: KMBCeiling::RefitToSource
};

GS::UniString PartNameOf(const API_Element& element)
{
    if (element.header.typeID != API_ObjectID)
        return GS::UniString();
    API_LibPart part;
    if (GetLibPartRecord(element.object.libInd, part) != NoError)
        return GS::UniString();
    return DocumentName(part);
}

}  // namespace

LinkedObjectRefit RefitOfLinkedElement(const API_Element& element)
{
    const GS::UniString partName = PartNameOf(element);
    if (partName.IsEmpty())
        return nullptr;
    for (const RefittedPart& entry : RefittedParts) {
        if (partName == GS::UniString(std::u16string(entry.partName)))
            return entry.refit;
    }
    return nullptr;
}
