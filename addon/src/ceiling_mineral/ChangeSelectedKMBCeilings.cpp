/*
 * Writes one setting from the mineral-wool tab's record into the selected ceiling objects. For
 * each selected element, a section element is followed to its parent object and any other
 * non-object kind is passed over. The object is kept only when its library part index equals the
 * ceiling part's. Each kept object then gets the setting in its own undoable command, where
 * WriteKMBSetting looks up the item's field and stores the derived value under the field's
 * parameter name.
 */
#include "ceiling_mineral/KMBCeilingFields.hpp"
#include "ceiling_mineral/KMBCommands.hpp"
#include "ceiling_mineral/KMBCeilingObject.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

// The body of one "change Ceiling" step: the item's value into the object.
GSErrCode WriteKMBSetting(GSErrCode& result, const API_Guid& target, short item, const KMBCeiling& record)
{
    // An object that cannot be read, or an item with no setting field, is left unchanged, and the
    // step still returns NoError.
    PlacedPart object(target);
    const KMBSettingField* field = FindKMBSettingField(item);
    if (!object.IsRead() || field == nullptr)
        return NoError;
    object.Params().SetReal(field->name, KMBSettingParamValue(*field, record));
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
    // The index is looked up once, before the loop; a negative index makes the check below skip
    // every object.
    const Int32 ceilingPart = KMBCeilingPartIndex();
    for (const API_Neig& neig : selection) {
        API_Element element;
        if (!ReadElement(neig.guid, element))
            continue;
        API_Guid target = element.header.guid;
        if (element.header.typeID == API_SectElemID) {
            if (element.sectElem.parentType != API_ObjectID)
                return;
            target = element.sectElem.parentGuid;
        } else if (element.header.typeID != API_ObjectID) {
            continue;
        }
        API_Element object;
        if (!ReadElement(target, object))
            continue;
        // Only ceiling objects: other parts may share a parameter name.
        if (ceilingPart < 0 || object.object.libInd != ceilingPart)
            continue;
        GSErrCode result = NoError;
        // Each object gets its own undo step, and record is read there by reference.
        ACAPI_CallUndoableCommand("change Ceiling", [&]() -> GSErrCode { return WriteKMBSetting(result, target, item, record); });
    }
}
