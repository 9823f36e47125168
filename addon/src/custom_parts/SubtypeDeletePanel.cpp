/*
 * Runs the custom-panel management dialog. SetSubtypeNames fills the list and the parallel `names`
 * array. Delete takes the selected row out of both and queues its name in `removedNames`. Save
 * asks for confirmation, deletes the queued parts and rewrites the dispatcher from the subtypes
 * left. Cancel and Save both clear the queue before closing. Row r always shows number r and
 * `names[r-1]`.
 */
#include "custom_parts/SubtypeDeletePanel.hpp"

#include "ACAPinc.h"
#include "shell/CharCodes.hpp"
#include "custom_parts/CustomLibraryParts.hpp"

SubtypeDeletePanel::SubtypeDeletePanel()
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      saveButton(*this, SaveButton),
      cancelButton(*this, CancelButton),
      nameList(*this, NameList),
      deleteButton(*this, DeleteButton)
{
    AttachToAllItems(*this);
    // The add-on's character code is set for the dialog's lifetime, and the destructor puts the
    // host's back.
    CHSetDefaultCharCode(AddOnCharCode);
}

SubtypeDeletePanel::~SubtypeDeletePanel()
{
    CHSetDefaultCharCode(HostCharCode);
    DetachFromAllItems(*this);
}

void SubtypeDeletePanel::SetSubtypeNames(GS::Array<GS::UniString> shown)
{
    // Removals queued earlier are dropped, so a refilled list starts with nothing to delete.
    removedNames.Clear();
    names = shown;
    nameList.SetTabFieldCount(2);
    nameList.SetHeaderSynchron(false);
    nameList.SetHeaderItemCount(1);
    nameList.SetHeaderItemText(1, GS::UniString("自定义面板名称:"));
    nameList.SetHeaderItemSize(1, 155);
    // Field 1, from 0 to 15, holds the row number; field 2, from 15 to 130, holds the name.
    nameList.SetTabFieldProperties(1, 0, 15, DG::ListBox::DefaultJust, DG::ListBox::NoTruncate, false, true);
    nameList.SetTabFieldProperties(2, 15, 130, DG::ListBox::DefaultJust, DG::ListBox::NoTruncate, false, true);
    // Old rows are cleared first so the list holds exactly one row per entry of `names`.
    nameList.DeleteItem(DG_ALL_ITEMS);
    for (USize i = 0; i < names.GetSize(); ++i) {
        nameList.AppendItem();
        SetRow(short(i + 1));
    }
}

void SubtypeDeletePanel::SetRow(short row)
{
    nameList.SetTabItemText(row, 1, GS::UniString::Printf("%d", int(row)));
    nameList.SetTabItemText(row, 2, names[USize(row - 1)]);
}

void SubtypeDeletePanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case DeleteButton: DeleteSelectedRow(); break;
        case SaveButton: Save(); break;
        case CancelButton:
            // Dropping the queue means cancelling deletes nothing, even after rows were removed.
            removedNames.Clear();
            PostCloseRequest(DG::Cancel);
            break;
        default: break;
    }
}

// The row leaves the list only; the library is changed on Save.
void SubtypeDeletePanel::DeleteSelectedRow()
{
    const short row = nameList.GetSelectedItem();
    // A row of 0 or less means nothing is selected. The upper bounds keep `names[row-1]` in range.
    if (row < 1 || row > nameList.GetItemCount() || USize(row) > names.GetSize())
        return;
    nameList.DeleteItem(row);
    // The name is queued before it leaves `names`, because `row - 1` indexes it only until the
    // Delete below.
    removedNames.Push(names[USize(row - 1)]);
    names.Delete(USize(row - 1));
    changed = true;
    // Following rows move up and are renumbered. Deleting row 2 of 4 leaves rows 2 and 3 showing
    // the former third and fourth names, numbered 2 and 3.
    for (short r = row; r <= nameList.GetItemCount(); ++r)
        SetRow(r);
}

// The dispatcher is rewritten only when panels were deleted, from the parts
// that are its subtypes now: the names shown come from an object's
// parameters and may list only some of them, or none.
void SubtypeDeletePanel::Save()
{
    // DGAlert returns 1 for its first button, the confirming one.
    const short confirmed = 1;
    if (changed && DGAlert(DG_ERROR, GS::UniString("确认删除自定义构件？"), GS::UniString(),
                           GS::UniString("点击确定将执行您在界面上删除自定义构件的操作\n点击取消将不执行删除操作"),
                           GS::UniString("确定"), GS::UniString("取消"), GS::UniString()) == confirmed) {
        // Results are not checked. DeleteLibPartByName itself refuses any name that is not a
        // custom panel of this dispatcher in the embedded library.
        for (const GS::UniString& name : removedNames)
            DeleteLibPartByName(name, dispatcherName);
        GS::UniString parentUnId;
        if (GetLibPartUnIdByName(dispatcherName, parentUnId)) {
            GS::Array<GS::UniString> subtypes, remaining;
            CollectSubtypeNames(parentUnId, subtypes);
            for (const GS::UniString& name : subtypes) {
                // Removed names are filtered out by name, so they leave the scripts whatever their
                // deletion returned.
                if (!removedNames.Contains(name))
                    remaining.Push(name);
            }
            WriteSubtypeDispatcher(dispatcherName, remaining);
        }
    }
    // Cleared whether or not the user confirmed, so a declined confirmation deletes nothing.
    removedNames.Clear();
    PostCloseRequest(DG::Accept);
}
