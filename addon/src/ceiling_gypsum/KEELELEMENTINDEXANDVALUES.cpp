/*
 * Binds a keel record to a library part, by name or by index, and writes the record's values into
 * a parameter list of that part at the positions the binding found. Binding by name first resolves
 * the library index. If no part of that name is loaded, it returns false before touching the
 * record. Binding by index stores the index first and then asks the layout for the name positions.
 */
#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

#include "shell/LibraryParts.hpp"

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
    return record.layout.Bind(libPartIndex);
}

void WriteKeelRecord(API_AddParType** params, Int32 count, const KEELELEMENTINDEXANDVALUES& record)
{
    WriteKeelRecord(PartParams(params, count, record.layout), record);
}

void WriteKeelRecord(const PartParams& out, const KEELELEMENTINDEXANDVALUES& record)
{
    // Eleven values are written here. The KeelParam_CeilValues name and the record's extraValue
    // are never written by this function.
    const auto name = [](KeelParam param) { return KeelParamNames[param]; };
    out.SetText(name(KeelParam_Type), record.typeValue);
    out.SetText(name(KeelParam_ProjectName), record.projectNameValue);
    out.SetReal(name(KeelParam_TypePic), record.typePicValue);
    out.SetReal(name(KeelParam_A), record.aValue);
    out.SetReal(name(KeelParam_AS), record.aSValue);
    out.SetReal(name(KeelParam_B), record.bValue);
    out.SetReal(name(KeelParam_BS), record.bSValue);
    out.SetReal(name(KeelParam_C), record.cValue);
    out.SetReal(name(KeelParam_CS), record.cSValue);
    out.SetReal(name(KeelParam_Th), record.thValue);
    out.SetReal(name(KeelParam_Length), record.lengthValue);
}
