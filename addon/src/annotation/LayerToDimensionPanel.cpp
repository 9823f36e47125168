/*
 * Edits a list of layer indices in a two-column list box, showing a row number and a layer name,
 * with one layer picker that is placed on the selected row's layer cell. The layers array is the
 * model: every button and picker change updates it first, then list rows are added or removed to
 * match, and Relabel rewrites every row's text from it. EditLayerListInDialog copies the caller's
 * list in and copies it back only when Invoke reports OK.
 */
#include "annotation/LayerToDimensionPanel.hpp"

#include "ACAPinc.h"
#include "shell/AttributeControls.hpp"
#include "shell/CharCodes.hpp"
#include "shell/EnvironmentServices.hpp"

namespace {

// Tab field numbers start at 1: field 1 shows the row number and field 2 the layer name.
constexpr short NumberField = 1;
constexpr short LayerField = 2;

}  // namespace

LayerToDimensionPanel::LayerToDimensionPanel()
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      saveButton(*this, SaveButton),
      cancelButton(*this, CancelButton),
      hiddenEdit(*this, HiddenEdit),
      layerPicker(*this, LayerPicker),
      list(*this, LayerList),
      addButton(*this, AddButton),
      deleteButton(*this, DeleteButton),
      lockCheck(*this, LockCheck)
{
    Attach(*this);
    CHSetDefaultCharCode(AddOnCharCode);
    // Hidden here; it is placed on a row's layer cell with SetOnTabItem when a row is chosen or a
    // row is added.
    layerPicker.Hide();
    hiddenEdit.Hide();
    lockCheck.Hide();
    BindAttributeControl(ResourceId, LayerPicker, APIUserControlType_Layer);
    AttachToAllItems(*this);
}

LayerToDimensionPanel::~LayerToDimensionPanel()
{
    DetachFromAllItems(*this);
    Detach(*this);
    CHSetDefaultCharCode(HostCharCode);
}

void LayerToDimensionPanel::SetLayers(GS::Array<short> newLayers)
{
    layers = newLayers;
    list.SetTabFieldCount(2);
    list.SetTabFieldProperties(NumberField, 0, 30, DG::ListBox::Center, DG::ListBox::EndTruncate);
    list.SetTabFieldProperties(LayerField, 30, 210, DG::ListBox::Left, DG::ListBox::EndTruncate);
    list.SetHeaderSynchron(false);
    list.SetHeaderItemCount(2);
    list.SetHeaderItemText(NumberField, "序号:");
    list.SetHeaderItemText(LayerField, "图层:");
    list.SetHeaderItemSize(NumberField, 30);
    list.SetHeaderItemSize(LayerField, 210);
    list.SetItemHeight(21);
    // Clears the old rows so that a second SetLayers does not add to them; one empty row is
    // appended per layer and Relabel fills in their text.
    list.DeleteItem(DG_ALL_ITEMS);
    for (USize i = 0; i < layers.GetSize(); ++i)
        list.AppendItem();
    Relabel();
}

void LayerToDimensionPanel::Relabel()
{
    // List rows are 1-based while layers is 0-based, so row r shows layers[r - 1]; every row is
    // renumbered after any insert or delete.
    for (short row = 1; row <= list.GetItemCount(); ++row) {
        list.SetTabItemText(row, NumberField, GS::UniString::Printf("%d", int(row)));
        list.SetTabItemText(row, LayerField, GetAttributeName(layers[USize(row - 1)], API_LayerID));
    }
}

void LayerToDimensionPanel::EditRow(short row)
{
    layerPicker.SetValue(layers[USize(row - 1)]);
    list.SetOnTabItem(LayerField, layerPicker);
}

void LayerToDimensionPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    const short item = ev.GetItemId();
    const short selected = list.GetSelectedItem();
    // A value outside 1 to the item count is treated as no usable row.
    const bool rowSelected = selected >= 1 && selected <= list.GetItemCount();
    if (item == SaveButton) {
        PostCloseRequest(DG::Accept);
    } else if (item == CancelButton) {
        PostCloseRequest(DG::Cancel);
    } else if (item == AddButton) {
        if (rowSelected) {
            // Duplicates the selected row's layer just below it: with row 2 selected and layers
            // {5, 7, 9}, Insert at index 2 gives {5, 7, 7, 9}, and the new list row is 3.
            layers.Insert(USize(selected), layers[USize(selected - 1)]);
            list.InsertItem(short(selected + 1));
        } else {
            // With no row selected, a row holding NewRowLayer is appended and the picker is set to
            // that layer.
            layers.Push(NewRowLayer);
            list.AppendItem();
            layerPicker.SetValue(NewRowLayer);
            list.SetOnTabItem(LayerField, layerPicker);
        }
        Relabel();
    } else if (item == DeleteButton && !layers.IsEmpty()) {
        // With no selection the last row is deleted; the IsEmpty check keeps row from being 0.
        const short row = rowSelected ? selected : list.GetItemCount();
        layers.Delete(USize(row - 1));
        list.DeleteItem(row);
        Relabel();
    }
}

void LayerToDimensionPanel::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent&)
{
    const short selected = list.GetSelectedItem();
    // The picker is moved only onto an existing row of a non-empty list.
    if (selected >= 1 && selected <= list.GetItemCount() && !layers.IsEmpty())
        EditRow(selected);
}

void LayerToDimensionPanel::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    if (ev.GetItemId() != LayerPicker)
        return;
    const short selected = list.GetSelectedItem();
    if (selected < 1 || selected > list.GetItemCount())
        return;
    // Writes the picked layer into the selected row's entry, then Relabel shows the new name.
    layers[USize(selected - 1)] = short(layerPicker.GetValue());
    Relabel();
}

void EditLayerListInDialog(const char* title, GS::Array<short>& layers)
{
    LayerToDimensionPanel dialog;
    dialog.SetTitle(title);
    dialog.SetLayers(layers);
    // The dialog edits its own copy, so on cancel the caller's list keeps its old contents.
    if (dialog.Invoke())
        layers = dialog.GetLayers();
}
