// Finding library parts and parameters by name.
#include "shell/LibraryParts.hpp"

#include <string>
#include <vector>

#include "shell/HeldAddPars.hpp"
#include "shell/LibPartRecords.hpp"
#include "shell/ParamValues.hpp"

namespace {

// One case mode for both lookups, so they match names alike.
constexpr Int32 NameCompareCaseMode = 1;

}  // namespace

short GetParamIndexByName(const char* name, API_AddParType** params, Int32 count)
{
    // The loop is bounded by ParamListCount; the parameter's own index field is returned, not its
    // position, and the first match wins.
    const Int32 records = ParamListCount(params, count);
    for (Int32 i = 0; i < records; ++i) {
        const API_AddParType& param = (*params)[i];
        if (CHCompareTexts(name, ParamNameText(param).c_str(), NameCompareCaseMode, CHGetDefaultCharCode()) == 0)
            return param.index;
    }
    return -1;
}

Int32 GetLibPartIndexByName(GS::UniString name)
{
    API_LibPart libPart;
    // Type 0 lets a part of any type match.
    if (SearchLibPart(name, API_LibTypeID(0), libPart) != NoError)
        return -1;
    return libPart.index;
}

bool CollectLibPartParamNames(GS::HashTable<GS::UniString, Int32>& names, Int32 libInd)
{
    // Required outputs of the call; their values are not used.
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    HeldAddPars params;
    if (ACAPI_LibPart_GetParams(libInd, &a, &b, &count, params.Fill()) != NoError)
        return false;

    // Each key is narrowed once and points at its table value; found keeps a name from being moved
    // by a later parameter of the same name, and break lets one parameter set at most one name.
    struct Wanted {
        std::string narrowName;
        Int32* position;
        bool found;
    };
    std::vector<Wanted> wanted;
    for (auto& pair : names)
        wanted.push_back(Wanted{pair.key.ToCStr().Get(), &pair.value, false});

    bool anyFound = false;
    const Int32 records = ParamListCount(params.Get(), count);
    for (Int32 position = 0; position < records; ++position) {
        const ParamNameText paramName(params[position]);
        for (Wanted& entry : wanted) {
            if (!entry.found && CHCompareASCII(entry.narrowName.c_str(), paramName.c_str(), NameCompareCaseMode) == 0) {
                *entry.position = position;
                entry.found = true;
                anyFound = true;
                break;
            }
        }
    }
    return anyFound;
}
