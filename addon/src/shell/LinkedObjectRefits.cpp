// The one place that says which library parts are refitted to their source.
//
// The stone and wood floor objects are refitted by FloorPaving::RefitToSource
// and the mineral-wool ceiling object by KMBCeiling::RefitToSource. The
// modules sit above the shell, so the add-on's start-up hands their refits to
// this table (SetLinkedObjectRefit); until then an entry is null and its
// objects move with their source like every other linked element.
#include "shell/LinkedObjectRefits.hpp"

#include "shell/LibPartRecords.hpp"

namespace {

struct RefittedPart {
    const char16_t* partName;
    LinkedObjectRefit refit;
};

RefittedPart RefittedParts[] = {
    {u"ZARVO_地面石材", nullptr},    // floor paving: FloorPaving::RefitToSource
    {u"ZARVO_木地板", nullptr},      // floor paving: FloorPaving::RefitToSource
    {u"ZARVO_矿棉板吊顶", nullptr},  // mineral-wool ceiling: KMBCeiling::RefitToSource (RefitKMBCeilingToSource)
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

void SetLinkedObjectRefit(const GS::UniString& partName, LinkedObjectRefit refit)
{
    for (RefittedPart& entry : RefittedParts) {
        if (partName == GS::UniString(std::u16string(entry.partName)))
            entry.refit = refit;
    }
}
