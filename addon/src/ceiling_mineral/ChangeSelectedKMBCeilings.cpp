#include "ceiling_mineral/KMBCommands.hpp"
#include "ceiling_mineral/KMBCeilingObject.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

// The body of one "change Ceiling" step: the item's value into the object.
GSErrCode WriteKMBSetting(GSErrCode& result, const API_Guid& target, short item, const KMBCeiling& record)
{
    PlacedPart object(target);
    const KMBSettingItem* entry = FindKMBSettingItem(item);
    if (!object.IsRead() || entry == nullptr) return NoError;
    object.Params().SetReal(entry->param, KMBSettingParamValue(*entry, record));
    result = object.WriteBack();
    return NoError;
}

}  // namespace

void ChangeSelectedKMBCeilings(KMBCeiling& record, short item)
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, false);
    if (err != NoError) {
        BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    const Int32 ceilingPart = KMBCeilingPartIndex();
    for (const API_Neig& neig : selection) {
        API_Element element;
        BNZeroMemory(element);
        element.header.guid = neig.guid;
        if (ACAPI_Element_Get(&element) != NoError) continue;
        API_Element target;
        BNZeroMemory(target);
        if (element.header.typeID == API_ObjectID) {
            target.header.guid = element.header.guid;
        } else if (element.header.typeID == API_SectElemID) {
            if (element.sectElem.parentType != API_ObjectID) return;
            target.header.guid = element.sectElem.parentGuid;
        } else {
            continue;
        }
        if (ACAPI_Element_Get(&target) != NoError) continue;
        // Only ceiling objects: other parts may share a parameter name.
        if (ceilingPart < 0 || target.object.libInd != ceilingPart) continue;
        GSErrCode result = NoError;
        ACAPI_CallUndoableCommand("change Ceiling",
                                  [&]() -> GSErrCode { return WriteKMBSetting(result, target.header.guid, item, record); });
    }
}
