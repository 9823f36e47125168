// The library parts whose linked objects are refitted to their source. The
// modules that own such parts sit above the shell: each hands its refits to
// this table at the add-on's start-up (SetLinkedObjectRefit). Until then the
// table is empty and every linked object moves with its source.
#include "shell/LinkedObjectRefits.hpp"

#include <utility>
#include <vector>

#include "shell/LibPartRecords.hpp"

namespace {

std::vector<std::pair<GS::UniString, LinkedObjectRefit>>& RefittedParts()
{
    static std::vector<std::pair<GS::UniString, LinkedObjectRefit>> parts;
    return parts;
}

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
    for (const auto& [name, refit] : RefittedParts()) {
        if (partName == name)
            return refit;
    }
    return nullptr;
}

void SetLinkedObjectRefit(const GS::UniString& partName, LinkedObjectRefit refit)
{
    if (partName.IsEmpty())
        return;
    for (auto& [name, registered] : RefittedParts()) {
        if (name == partName) {
            registered = refit;
            return;
        }
    }
    RefittedParts().emplace_back(partName, refit);
}
