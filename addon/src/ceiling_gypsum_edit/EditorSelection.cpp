/*
 * Reads the current selection and checks whether its elements are objects of one library part.
 * Also turns a page's stored GUID text into an API GUID.
 */
#include "ceiling_gypsum_edit/EditorSelection.hpp"
#include "shell/ReadElement.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

// The GUID that stands for "nothing picked".
const char* const NothingPickedGuid = "E9C06C46-F7E2-4023-8435-9242864B1041";

}  // namespace

GSErrCode GetEditableSelection(GS::Array<API_Neig>& neigs) { return GetSelectionNeigs(neigs, true, true); }

bool IsObjectOfPart(const API_Element& element, Int32 libPartIndex)
{
    return libPartIndex >= 0 && element.header.typeID == API_ObjectID && element.object.libInd == libPartIndex;
}

bool ObjectsOfPart(const GS::Array<API_Neig>& selection, Int32 libPartIndex, GS::Array<API_Element>& objects)
{
    // Stops at the first mismatch; elements already pushed stay in objects.
    for (const API_Neig& neig : selection) {
        API_Element element;
        if (!ReadElement(neig.guid, element) || !IsObjectOfPart(element, libPartIndex))
            return false;
        objects.Push(element);
    }
    return true;
}

API_Guid PickedGuidFromText(const GS::UniString& text)
{
    const GS::Guid guid(text);
    // The placeholder GUID gives the null GUID, the same as text that names no GUID.
    if (guid == GS::Guid(NothingPickedGuid))
        return API_Guid{};
    return GSGuid2APIGuid(guid);
}
