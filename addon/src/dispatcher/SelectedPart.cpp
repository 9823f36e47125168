/*
 * Recognises which of the add-on's objects a selection change names. It reads the element behind
 * the neig, following a section element to the object it shows. It then looks up the object's
 * library part and matches that part's document name against a fixed table of the modules' part
 * names. The handler stops only when RecogniseSelectedPart returns false. Otherwise it goes on
 * with a SelectedPart that is None or holds the kind, object guid and library index.
 */
#include "dispatcher/SelectedPart.hpp"

#include <array>

#include "ceiling_mineral/KMBCeiling.hpp"
#include "floor/FloorElements.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibPartRecords.hpp"
#include "shell/ReadElement.hpp"
#include "tools/ProfileSweep.hpp"
#include "wall/WallPanelRecords.hpp"
#include "wall/WallPavingRecords.hpp"

namespace {

struct NamedKind {
    const char* name;
    SelectedPartKind kind;
};

// Each part by the name its module gives it.
const std::array<NamedKind, 9>& PartNames()
{
    // Built once on first use; PartKindOfName walks it in this order and the first equal name
    // wins.
    static const std::array<NamedKind, 9> names = {{
        {SweepPartName, SelectedPartKind::Sweep},
        {FloorPart::Stone, SelectedPartKind::StoneFloor},
        {FloorPart::Wood, SelectedPartKind::WoodFloor},
        {FloorPart::WaveLine, SelectedPartKind::WaveLine},
        {WallPavingPartName, SelectedPartKind::WallPaving},
        {KMBCeilingPartName, SelectedPartKind::Ceiling},
        {WallPanelFamily.partName, SelectedPartKind::WallPanel},
        {FabricFamily.partName, SelectedPartKind::Fabric},
        {VeneerFamily.partName, SelectedPartKind::Veneer},
    }};
    return names;
}

bool IsSectionLike(API_ElemTypeID type)
{
    // Section, elevation and interior-elevation types all go through the section-element read
    // below.
    return type == API_SectElemID || type == API_ElevationID || type == API_InteriorElevationID;
}

}  // namespace

SelectedPartKind PartKindOfName(const GS::UniString& documentName)
{
    for (const NamedKind& entry : PartNames())
        if (documentName == GS::UniString(entry.name))
            return entry.kind;
    return SelectedPartKind::None;
}

bool RecogniseSelectedPart(const API_Neig* neig, SelectedPart& part, GSErrCode& result)
{
    // Reset first, so every early return leaves kind None and a null guid.
    part = SelectedPart{};
    result = NoError;
    // No neig, or neig ID 0, is no selection: the handler goes on with None, which disables the
    // tabs' object controls.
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
        // Any other element type is not one of the add-on's objects.
        return true;
    }

    API_Element element;
    // A parent that cannot be read or is not an object gives None.
    if (!ReadElement(object, element) || element.header.typeID != API_ObjectID)
        return true;
    API_LibPart libPart;
    BNZeroMemory(libPart);
    libPart.index = element.object.libInd;
    const GSErrCode read = ACAPI_LibPart_Get(&libPart);
    const bool located = libPart.location != nullptr;
    // The location is allocated by the call and deleted here; only whether it was set is kept.
    delete libPart.location;
    if (read != NoError || !located)
        return true;
    // A name missing from the table gives None, but the guid and index are still recorded.
    part.kind = PartKindOfName(DocumentName(libPart));
    part.object = object;
    part.libInd = element.object.libInd;
    return true;
}
