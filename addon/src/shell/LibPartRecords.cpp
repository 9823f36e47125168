/*
 * Finds a loaded library part by document name or by index into a zeroed record; both lookups end
 * in Finished, which copies out the host's location when asked and deletes it.
 */
#include "shell/LibPartRecords.hpp"

#include <cstring>

#include "shell/FieldText.hpp"

namespace {

constexpr USize DocumentNameUnits = USize(sizeof(API_LibPart::docu_UName) / sizeof(UniChar));

// The record never keeps the location the host returns.
GSErrCode Finished(GSErrCode err, API_LibPart& part, IO::Location* location)
{
    if (location != nullptr && part.location != nullptr)
        *location = *part.location;
    delete part.location;
    part.location = nullptr;
    return err;
}

}  // namespace

GSErrCode SearchLibPart(const GS::UniString& name, API_LibTypeID type, API_LibPart& part, IO::Location* location)
{
    BNZeroMemory(part);
    // No loaded part has a name longer than the field.
    if (name.IsEmpty() || name.GetLength() >= DocumentNameUnits)
        return APIERR_BADNAME;
    part.typeID = type;
    // The check above keeps the name and its terminator within the field's units.
    GSUnicodeCopy(part.docu_UName, name.ToUStr(), DocumentNameUnits);
    return Finished(ACAPI_LibPart_Search(&part, false, false), part, location);
}

GSErrCode GetLibPartRecord(Int32 index, API_LibPart& part, IO::Location* location)
{
    BNZeroMemory(part);
    part.index = index;
    return Finished(ACAPI_LibPart_Get(&part), part, location);
}

GS::UniString DocumentName(const API_LibPart& part) { return FieldText(part.docu_UName); }

std::string ParentUnId(const API_LibPart& part)
{
    // strnlen stops at the field's end, so an unterminated ID gives its full field.
    return std::string(part.parentUnID, strnlen(part.parentUnID, sizeof(part.parentUnID)));
}
