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
    if (element->userData.empty())
        return APIERR_NOUSERDATA;
    userData->dataVersion = element->userDataVersion;
    userData->platformSign = element->userDataPlatform;
    userData->flags = element->userDataFlags;
    userData->dataHdl = BMAllocateHandle(GSSize(element->userData.size()));
    if (userData->dataHdl == nullptr)
        return APIERR_MEMFULL;
    std::memcpy(*userData->dataHdl, element->userData.data(), element->userData.size());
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
    element->userData.assign(size > 0 ? *userData->dataHdl : nullptr, size > 0 ? *userData->dataHdl + size : nullptr);
    element->userDataVersion = userData->dataVersion;
    element->userDataPlatform = userData->platformSign;
    element->userDataFlags = userData->flags;
    return NoError;
}
