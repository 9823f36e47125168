// Element user data: a block of bytes the add-on keeps with an element.
#include <cstring>

#include "HostInternals.hpp"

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
    BNZeroMemory(*userData);
    if (element->Extras().userData.empty())
        return APIERR_NOUSERDATA;
    userData->dataVersion = element->Extras().userDataVersion;
    userData->platformSign = element->Extras().userDataPlatform;
    userData->flags = element->Extras().userDataFlags;
    userData->dataHdl = BMAllocateHandle(GSSize(element->Extras().userData.size()));
    if (userData->dataHdl == nullptr)
        return APIERR_MEMFULL;
    std::memcpy(*userData->dataHdl, element->Extras().userData.data(), element->Extras().userData.size());
    return NoError;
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
    const GSErrCode err = headless::CheckElementChange(*host, *element);
    if (err != NoError)
        return err;
    headless::JournalElement(*host, elemHead->guid);
    const GSSize size = BMGetHandleSize(userData->dataHdl);
    headless::ElementExtras& extras = element->MutableExtras();
    extras.userData.assign(size > 0 ? *userData->dataHdl : nullptr, size > 0 ? *userData->dataHdl + size : nullptr);
    extras.userDataVersion = userData->dataVersion;
    extras.userDataPlatform = userData->platformSign;
    extras.userDataFlags = userData->flags;
    return NoError;
}
