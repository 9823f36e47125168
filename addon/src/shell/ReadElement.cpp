/*
 * Reads one element by its GUID into a zeroed record and hands back the host's error on request.
 */
#include "shell/ReadElement.hpp"

bool ReadElement(const API_Guid& guid, API_Element& element, GSErrCode* error)
{
    BNZeroMemory(element);
    element.header.guid = guid;
    const GSErrCode err = ACAPI_Element_Get(&element);
    if (error != nullptr)
        *error = err;
    return err == NoError;
}
