#include "dispatcher/SelectedPart.hpp"

#include "shell/InputServices.hpp"
#include "shell/LibPartRecords.hpp"
#include "shell/ReadElement.hpp"

namespace {

struct NamedKind {
    const char* name;
    SelectedPartKind kind;
};

const NamedKind PartNames[] = {
    {"ZARVO_放样", SelectedPartKind::Sweep},          {"ZARVO_地面石材", SelectedPartKind::StoneFloor},
    {"ZARVO_木地板", SelectedPartKind::WoodFloor},    {"ZARVO_波打线", SelectedPartKind::WaveLine},
    {"ZARVO_墙面铺装", SelectedPartKind::WallPaving}, {"ZARVO_矿棉板吊顶", SelectedPartKind::Ceiling},
    {"ZARVO_护墙板", SelectedPartKind::WallPanel},    {"ZARVO_扪布", SelectedPartKind::Fabric},
    {"ZARVO_木饰面", SelectedPartKind::Veneer},
};

bool IsSectionLike(API_ElemTypeID type)
{
    return type == API_SectElemID || type == API_ElevationID || type == API_InteriorElevationID;
}

}  // namespace

SelectedPartKind PartKindOfName(const GS::UniString& documentName)
{
    for (const NamedKind& entry : PartNames)
        if (documentName == GS::UniString(entry.name))
            return entry.kind;
    return SelectedPartKind::None;
}

bool RecogniseSelectedPart(const API_Neig* neig, SelectedPart& part, GSErrCode& result)
{
    part = SelectedPart{};
    result = NoError;
    if (neig == nullptr || neig->neigID == 0)
        return true;
    const API_ElemTypeID type = ElemTypeFromNeig(neig->neigID);
    API_Guid object = APINULLGuid;
    if (type == API_ObjectID) {
        object = neig->guid;
    } else if (IsSectionLike(type)) {
        API_Element element;
        ReadElement(neig->guid, element, &result);
        // Only a section element has a parent; a marker, or a section
        // element of anything but an object, leaves the palettes as they are.
        if (result != NoError || element.header.typeID != API_SectElemID || element.sectElem.parentType != API_ObjectID)
            return false;
        object = element.sectElem.parentGuid;
    } else {
        return true;
    }

    API_Element element;
    if (!ReadElement(object, element) || element.header.typeID != API_ObjectID)
        return true;
    API_LibPart libPart;
    BNZeroMemory(libPart);
    libPart.index = element.object.libInd;
    const GSErrCode read = ACAPI_LibPart_Get(&libPart);
    const bool located = libPart.location != nullptr;
    delete libPart.location;
    if (read != NoError || !located)
        return true;
    part.kind = PartKindOfName(DocumentName(libPart));
    part.object = object;
    part.libInd = element.object.libInd;
    return true;
}
