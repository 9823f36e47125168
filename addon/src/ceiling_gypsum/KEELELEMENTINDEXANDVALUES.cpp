#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

#include "shell/LibraryParts.hpp"

namespace {

// The order in which the names are tried against each parameter.
constexpr KeelParam BindingOrder[KeelParamCount] = {
    KeelParam_A,  KeelParam_AS,     KeelParam_B,    KeelParam_BS,      KeelParam_C,           KeelParam_CS,
    KeelParam_Th, KeelParam_Length, KeelParam_Type, KeelParam_TypePic, KeelParam_ProjectName, KeelParam_CeilValues,
};

}  // namespace

GS::HashTable<GS::UniString, Int32> UnboundParamNames(const std::vector<const char*>& names)
{
    GS::HashTable<GS::UniString, Int32> table;
    for (const char* name : names)
        table.Add(GS::UniString(name), -1);
    return table;
}

bool BindKeelParams(GS::UniString partName, KEELELEMENTINDEXANDVALUES& record)
{
    const Int32 libPartIndex = GetLibPartIndexByName(partName);
    if (libPartIndex < 0)
        return false;
    return BindKeelParams(libPartIndex, record);
}

bool BindKeelParams(Int32 libPartIndex, KEELELEMENTINDEXANDVALUES& record)
{
    record.libPartIndex = libPartIndex;

    GS::HashTable<GS::UniString, Int32> names;
    for (KeelParam param : BindingOrder)
        if (record.paramIndex[param] < 0)
            names.Add(record.paramName[param], -1);
    if (names.IsEmpty() || !CollectLibPartParamNames(names, libPartIndex))
        return false;
    for (KeelParam param : BindingOrder) {
        const Int32* position = names.GetPtr(record.paramName[param]);
        if (position != nullptr && *position >= 0)
            record.paramIndex[param] = *position;
    }
    return true;
}
