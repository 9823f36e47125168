/*
 * Hides elements by moving them onto one named layer that is kept hidden, and shows them again by
 * moving them back. Each hide press fills a batch with the guid and former layer of every element
 * it moved, and the batches pile up in a history. RestoreHiddenElements opens the hide layer for
 * the moves, shuts it again and returns the records it could not restore; the show commands keep
 * those in the history for a later try. Each button action runs as one undoable command.
 */
#include "tools/HideElements.hpp"

#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/ReadElement.hpp"

const char* const HideLayerName = "ZARVO_隐藏图层(勿删)";
const char* const HideCommandName = "Hide elements / Unhide elements All";

namespace {

// The hide layer read by name into `layer`; false when there is none.
bool ReadHideLayer(API_Attribute& layer)
{
    BNZeroMemory(layer);
    layer.header.typeID = API_LayerID;
    // The name is truncated to fit the header's name buffer, and creation uses the same truncated
    // name, so a later search finds the layer that was made.
    CHTruncate(HideLayerName, layer.header.name, Int32(sizeof(layer.header.name)));
    return ACAPI_Attribute_Search(&layer.header) == NoError && ACAPI_Attribute_Get(&layer) == NoError;
}

// The hide layer, made when the project has none; 0 after the alert when it cannot be made.
API_AttributeIndex FindOrCreateHideLayer()
{
    API_Attribute layer;
    if (ReadHideLayer(layer))
        return layer.header.index;
    // The struct is zeroed again so that nothing from the search attempt goes into the new layer.
    BNZeroMemory(layer);
    layer.header.typeID = API_LayerID;
    CHTruncate(HideLayerName, layer.header.name, Int32(sizeof(layer.header.name)));
    layer.layer.conClassId = 1;
    if (ACAPI_Attribute_Create(&layer, nullptr) != NoError) {
        AlertPrintf("创建隐藏图层失败!");
        return 0;
    }
    return layer.header.index;
}

bool SetLayerFlags(API_Attribute& layer, GSFlags flags)
{
    layer.header.flags = flags;
    return ACAPI_Attribute_Modify(&layer, nullptr) == NoError;
}

// Puts the element on the layer; false when it cannot be read or changed.
bool MoveToLayer(const API_Guid& guid, API_AttributeIndex layerIndex, short* formerLayer = nullptr)
{
    API_Element element;
    if (!ReadElement(guid, element))
        return false;
    if (formerLayer != nullptr)
        *formerLayer = short(element.header.layer);
    element.header.layer = layerIndex;
    API_Element mask;
    // The mask limits the change to the header's layer field; no other part of the read element is
    // written.
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_Elem_Head, layer);
    return ACAPI_Element_Change(&element, &mask, nullptr, 0, true) == NoError;
}

bool ElementExists(const API_Guid& guid)
{
    API_Elem_Head head;
    BNZeroMemory(head);
    head.guid = guid;
    return ACAPI_Element_GetHeader(&head) == NoError;
}

}  // namespace

void HideSelectedElements(HideBatch& batch)
{
    const API_AttributeIndex hideLayer = FindOrCreateHideLayer();
    if (hideLayer == 0)
        return;
    API_Attribute layer;
    // The layer is read again for its current flags, and the hidden flag is added to them; every
    // other flag stays as it was.
    if (!ReadHideLayer(layer) || !SetLayerFlags(layer, layer.header.flags | APILay_Hidden)) {
        AlertPrintf("隐藏图层失败!");
        return;
    }
    GS::Array<API_Neig> selection;
    if (GetSelectionNeigs(selection, true) != NoError || selection.IsEmpty()) {
        AlertPrintf("请选择你要隐藏的对象!");
        return;
    }
    batch.EnsureCapacity(batch.GetSize() + selection.GetSize());
    for (const API_Neig& neig : selection) {
        API_Elem_Head head;
        BNZeroMemory(head);
        head.guid = neig.guid;
        // Elements already on the hide layer are skipped, so a second press never records the hide
        // layer as a former layer.
        if (ACAPI_Element_GetHeader(&head) != NoError || head.layer == hideLayer)
            continue;
        short former = 0;
        // Only elements that were actually moved are recorded; a failed read or change leaves the
        // element out of the batch.
        if (MoveToLayer(neig.guid, hideLayer, &former))
            batch.Push(o_type{neig.guid, former});
    }
}

HideBatch RestoreHiddenElements(const HideBatch& batch)
{
    API_Attribute layer;
    // With no hide layer, an empty batch comes back, so the caller keeps none of these records.
    if (!ReadHideLayer(layer))
        return HideBatch();
    const GSFlags before = layer.header.flags;
    const GSFlags blocking = APILay_Hidden | APILay_Locked;
    // The hidden and locked flags are cleared first so that elements can be moved off the layer.
    // If that fails, the whole batch comes back as leftovers, so no record is lost.
    if ((before & blocking) != 0 && !SetLayerFlags(layer, before & ~blocking)) {
        AlertPrintf("显示图层失败!");
        return batch;
    }
    HideBatch left;
    for (const o_type& record : batch) {
        // After a failed move, the record is kept only while the element still exists.
        if (!MoveToLayer(record.guid, record.layer) && ElementExists(record.guid))
            left.Push(record);
    }
    // The flags read before are written back with hidden added, so a lock that was on returns.
    // Example: before = Locked gives Locked | Hidden afterwards.
    if (!SetLayerFlags(layer, before | APILay_Hidden))
        AlertPrintf("显示图层失败!");
    return left;
}

void RunUnhideCommand(const HideBatch& batch)
{
    ACAPI_CallUndoableCommand(HideCommandName, [&]() -> GSErrCode {
        if (batch.IsEmpty())
            AlertPrintf("没有隐藏对象!");
        else
            RestoreHiddenElements(batch);
        return NoError;
    });
}

void HideSelectionIntoHistory(HideHistory& history)
{
    ACAPI_CallUndoableCommand(HideCommandName, [&]() -> GSErrCode {
        HideBatch batch;
        HideSelectedElements(batch);
        history.Push(batch);
        return NoError;
    });
}

void ShowAllHidden(HideHistory& history)
{
    ACAPI_CallUndoableCommand(HideCommandName, [&]() -> GSErrCode {
        if (history.IsEmpty()) {
            AlertPrintf("没有隐藏元素了！");
            return NoError;
        }
        // The history is rebuilt from the leftovers, oldest first, and fully restored batches drop
        // out. Example: with three batches where only the second leaves one record, the history
        // becomes one batch holding that record.
        HideHistory left;
        for (const HideBatch& batch : history) {
            HideBatch notRestored = RestoreHiddenElements(batch);
            if (!notRestored.IsEmpty())
                left.Push(notRestored);
        }
        history = left;
        return NoError;
    });
}

void ShowLastHidden(HideHistory& history)
{
    ACAPI_CallUndoableCommand(HideCommandName, [&]() -> GSErrCode {
        if (history.IsEmpty()) {
            AlertPrintf("没有隐藏元素了！");
            return NoError;
        }
        // The leftovers of the last batch are pushed back, so they are again the last batch for
        // the next show-last press.
        HideBatch notRestored = RestoreHiddenElements(history.GetLast());
        history.DeleteLast();
        if (!notRestored.IsEmpty())
            history.Push(notRestored);
        return NoError;
    });
}
