// Element user data: a block of bytes the add-on keeps with an element.
#include <cstring>

#include "HostInternals.hpp"

namespace headless {

GSErrCode FillUserData(const StoredElement& element, API_ElementUserData& userData)
{
    // Zeroing first means that on APIERR_NOUSERDATA the caller gets a null handle and zero fields.
    // An empty byte block counts as no user data.
    BNZeroMemory(userData);
    const ElementExtras& extras = element.Extras();
    if (extras.userData.empty())
        return APIERR_NOUSERDATA;
    userData.dataVersion = extras.userDataVersion;
    userData.platformSign = extras.userDataPlatform;
    userData.flags = extras.userDataFlags;
    // The bytes are copied into a new handle, so the caller's handle and the stored block are
    // separate.
    userData.dataHdl = BMAllocateHandle(GSSize(extras.userData.size()));
    if (userData.dataHdl == nullptr)
        return APIERR_MEMFULL;
    std::memcpy(*userData.dataHdl, extras.userData.data(), extras.userData.size());
    return NoError;
}

}  // namespace headless

GSErrCode ACAPI_Element_GetUserData(API_Elem_Head* elemHead, API_ElementUserData* userData, UInt32)
{
    headless::HandedOver handedOver("element user data (ACAPI_Element_GetUserData)");
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    if (elemHead == nullptr || userData == nullptr)
        return APIERR_BADPARS;
    const headless::StoredElement* element = host->GetModel().Find(elemHead->guid);
    if (element == nullptr)
        return APIERR_BADID;
    return headless::FillUserData(*element, *userData);
}

GSErrCode ACAPI_Element_SetUserData(API_Elem_Head* elemHead, const API_ElementUserData* userData)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    if (elemHead == nullptr || userData == nullptr)
        return APIERR_BADPARS;
    headless::StoredElement* element = host->GetModel().Find(elemHead->guid);
    if (element == nullptr)
        return APIERR_BADID;
    // The change check runs before journalling, so a refused change leaves no journal entry.
    // Journalling happens before any edit, so it sees the element's earlier state.
    const GSErrCode err = headless::CheckElementChange(*host, *element);
    if (err != NoError)
        return err;
    headless::JournalElement(*host, elemHead->guid);
    // A handle of size 0 stores an empty block, which reads back later as APIERR_NOUSERDATA.
    const GSSize size = BMGetHandleSize(userData->dataHdl);
    headless::ElementExtras& extras = element->MutableExtras();
    // The bytes are copied into the element's own vector, and the caller's handle is left
    // untouched.
    extras.userData.assign(size > 0 ? *userData->dataHdl : nullptr, size > 0 ? *userData->dataHdl + size : nullptr);
    extras.userDataVersion = userData->dataVersion;
    extras.userDataPlatform = userData->platformSign;
    extras.userDataFlags = userData->flags;
    return NoError;
}
