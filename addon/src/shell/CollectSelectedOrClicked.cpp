// The elements to work on: the selection, or one clicked element.
#include "shell/InputServices.hpp"

#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

constexpr Int32 CollectClickOption = 1;

}  // namespace

// Appends to `elements`, which may already hold entries; the result is true whenever the array is
// non-empty afterwards, not only when something was added.
bool CollectSelectedOrClicked(GS::Array<API_Element>& elements, GS::Array<API_ElemTypeID> allowedTypes)
{
    GS::Array<API_Neig> selNeigs;
    const GSErrCode err = GetSelectionNeigs(selNeigs, false);

    if (err == NoError) {
        for (const API_Neig& neig : selNeigs) {
            API_Element element;
            // Elements that cannot be read and types outside allowedTypes are skipped silently.
            if (ReadElement(neig.guid, element) && allowedTypes.Contains(element.header.typeID))
                elements.Push(element);
        }
    } else {
        // Only a selection that cannot be read falls back to a single click; an empty but readable
        // selection adds nothing.
        BeepApiError("ACAPI_Selection_Get", err);
        API_ElemTypeID type = API_ZombieElemID;
        API_Guid guid = APINULLGuid;
        if (ClickElementToCollect("click elements to get infomation", API_ZombieElemID, nullptr, &type, &guid, nullptr, true,
                                  CollectClickOption) &&
            allowedTypes.Contains(type)) {
            API_Element element;
            if (ReadElement(guid, element))
                elements.Push(element);
        }
    }
    return !elements.IsEmpty();
}
