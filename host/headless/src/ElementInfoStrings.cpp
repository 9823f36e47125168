// Element IDs: the text the user sees in an element's settings.
#include "HostInternals.hpp"

namespace headless {

GSErrCode GetElementInfoString(Host& host, const API_Guid* guid, GS::UniString* text)
{
    // A null pointer in either argument is refused before any look-up.
    if (guid == nullptr || text == nullptr)
        return APIERR_BADPARS;
    const StoredElement* element = host.GetModel().Find(*guid);
    if (element == nullptr)
        return APIERR_BADID;
    *text = element->Extras().elementID;
    return NoError;
}

GSErrCode ChangeElementInfoString(Host& host, const API_Guid* guid, const GS::UniString* text)
{
    if (guid == nullptr || text == nullptr)
        return APIERR_BADPARS;
    StoredElement* element = host.GetModel().Find(*guid);
    if (element == nullptr)
        return APIERR_BADID;
    // A refusal returns before journalling, so a refused change leaves no undo record.
    if (const GSErrCode err = CheckElementChange(host, *element); err != NoError)
        return err;
    // The element is journalled before its ID changes, so the undo step holds the old text.
    JournalElement(host, *guid);
    element->MutableExtras().elementID = *text;
    return NoError;
}

}  // namespace headless
