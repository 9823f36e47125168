/*
 * Finds the version part by name, loads its parameter list, maps the parameter's name to its index
 * and takes the text of the record carrying that index; any failure yields empty text.
 */
#include "shell/LibraryVersionCheck.hpp"

#include "shell/HeldAddPars.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ParamValues.hpp"

GS::UniString ReadLibraryVersion()
{
    const Int32 libInd = GetLibPartIndexByName("ZARVOversioncheck");
    // Index 0 counts as not found, like -1.
    if (libInd <= 0)
        return GS::UniString();

    double a = 0.0, b = 0.0;
    Int32 count = 10;
    HeldAddPars params;
    if (ACAPI_LibPart_GetParams(libInd, &a, &b, &count, params.Fill()) != NoError)
        return GS::UniString();

    GS::UniString version;
    const short index = GetParamIndexByName("ZARVOversion", params.Get(), count);
    const Int32 records = ParamListCount(params.Get(), count);
    for (Int32 i = 0; index >= 0 && i < records; ++i)
        if (params[i].index == index) {
            version = GetParamText(params[i]);
            break;
        }
    return version;
}
