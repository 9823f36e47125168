/*
 * Axis tab page of a dialog: three layer lists for the middle, side and number layers of an
 * imported drawing, fields for margin, start text, order and prefix, and buttons for the grid
 * commands. The constructor seeds both the controls and the settings object with the same
 * defaults. The change handlers keep settings in step with the controls, and the pick and delete
 * handlers keep each layer array and its list row for row. Each command button runs its tool
 * inside one undoable command, so that tool's changes undo together.
 */
#include "tools/HeaderTabPageAxis.hpp"

#include "shell/EnvironmentServices.hpp"
#include "shell/LayerPicks.hpp"
#include "tools/DrawingGrids.hpp"
#include "tools/GridCommands.hpp"
#include "tools/WallGrids.hpp"

namespace {

// Width of the only column in each layer list.
constexpr short ListColumnWidth = 105;

void SetUpLayerList(DG::SingleSelListBox& list, const char* header)
{
    list.SetTabFieldCount(1);
    list.SetTabFieldProperties(1, 0, ListColumnWidth, DG::ListBox::Left, DG::ListBox::NoTruncate, false);
    list.SetHeaderItemCount(1);
    list.SetHeaderItemText(1, header);
}

}  // namespace

HeaderTabPageAxis::HeaderTabPageAxis(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      middleList(*this, MiddleList),
      sideList(*this, SideList),
      numberList(*this, NumberList),
      marginEdit(*this, MarginEdit),
      startEdit(*this, StartEdit),
      orderPopUp(*this, OrderPopUp),
      prefixEdit(*this, PrefixEdit),
      hideAfterPickBox(*this, HideAfterPickBox)
{
    SetUpLayerList(middleList, "轴网中段:");
    SetUpLayerList(sideList, "轴网两侧:");
    SetUpLayerList(numberList, "轴网编号:");
    // Settings change only through the change handlers, so their starting values are written
    // alongside the controls' values.
    marginEdit.SetValue(1.0);
    settings.margin = 1.0;
    startEdit.SetText("A");
    settings.startText = "A";
    prefixEdit.SetText("P");
    settings.prefix = "P";
    // Item 1 of the order pop-up means ascending, matching PopUpChanged.
    orderPopUp.SelectItem(1);
    settings.ascending = true;
    // Attaches the page as observer of its items so the handlers below receive their events; the
    // destructor detaches it.
    AttachToAllItems(*this);
}

HeaderTabPageAxis::~HeaderTabPageAxis() { DetachFromAllItems(*this); }

// Any id other than the middle or side list falls through to the number layers.
GS::Array<Lineinfo_geted>& HeaderTabPageAxis::LayersOf(short listItem)
{
    if (listItem == MiddleList)
        return settings.middleLayers;
    if (listItem == SideList)
        return settings.sideLayers;
    return settings.numberLayers;
}

DG::SingleSelListBox& HeaderTabPageAxis::ListOf(short listItem)
{
    if (listItem == MiddleList)
        return middleList;
    if (listItem == SideList)
        return sideList;
    return numberList;
}

void HeaderTabPageAxis::PickLayers(short listItem)
{
    DG::SingleSelListBox& list = ListOf(listItem);
    // The callback runs for each layer PickNewLayers adds; after AppendItem, GetItemCount is the
    // 1-based index of the new last row.
    PickNewLayers(LayersOf(listItem), [&](const Lineinfo_geted& layer) {
        list.AppendItem();
        list.SetTabItemText(list.GetItemCount(), 1, layer.layerName);
        // Hiding follows the checkbox state at pick time.
        if (hideAfterPickBox.IsChecked())
            HideLayerByName(layer.layerName);
    });
}

void HeaderTabPageAxis::DeleteLastLayer(short listItem)
{
    GS::Array<Lineinfo_geted>& layers = LayersOf(listItem);
    DG::SingleSelListBox& list = ListOf(listItem);
    // Both must be non-empty; array and list are trimmed together so their rows stay matched.
    if (layers.IsEmpty() || list.GetItemCount() == 0)
        return;
    layers.DeleteLast();
    list.DeleteItem(list.GetItemCount());
}

void HeaderTabPageAxis::RunGridCommand(short item)
{
    // The lambda always returns NoError, so a tool that stops early does not cancel the undoable
    // command.
    ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
        switch (item) {
            case FromDrawingButton: GridsFromDrawing(settings); break;
            case FromWallsButton:
                // The margin is read from the edit again right before use, on top of
                // RealEditChanged.
                settings.margin = marginEdit.GetValue();
                GridsFromWalls(settings);
                break;
            case RenumberButton: RenumberGrids(settings); break;
            case StretchButton: StretchGrids(settings); break;
            case AlignButton: AlignGrids(settings); break;
            case DimensionButton:
                // Cleared on every run so grids from an earlier run are not dimensioned again.
                dimensionList.Clear();
                CollectGridsForDimension(dimensionList);
                DimensionGrids(dimensionList);
                break;
            default: break;
        }
        return NoError;
    });
}

void HeaderTabPageAxis::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    const short item = ev.GetItemId();
    switch (item) {
        case PickMiddleButton: PickLayers(MiddleList); break;
        case PickSideButton: PickLayers(SideList); break;
        case PickNumberButton: PickLayers(NumberList); break;
        case DeleteMiddleButton: DeleteLastLayer(MiddleList); break;
        case DeleteSideButton: DeleteLastLayer(SideList); break;
        case DeleteNumberButton: DeleteLastLayer(NumberList); break;
        case ClearButton:
            settings.middleLayers.Clear();
            settings.sideLayers.Clear();
            settings.numberLayers.Clear();
            for (DG::SingleSelListBox* list : {&middleList, &sideList, &numberList})
                list->DeleteItem(DG_ALL_ITEMS);
            break;
        case HideLayersButton:
            for (const auto* layers : {&settings.middleLayers, &settings.sideLayers, &settings.numberLayers})
                for (const Lineinfo_geted& layer : *layers)
                    HideLayerByName(layer.layerName);
            break;
        case ShowLayersButton:
            for (const auto* layers : {&settings.middleLayers, &settings.sideLayers, &settings.numberLayers})
                for (const Lineinfo_geted& layer : *layers)
                    MakeLayerUsable(layer.layerIndex, false);
            break;
        case FromDrawingButton:
        case FromWallsButton:
        case RenumberButton:
        case StretchButton:
        case AlignButton:
        // All six command buttons share RunGridCommand, which dispatches again on the id.
        case DimensionButton: RunGridCommand(item); break;
        default: break;
    }
}

void HeaderTabPageAxis::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() == OrderPopUp)
        settings.ascending = orderPopUp.GetSelectedItem() == 1;
}

void HeaderTabPageAxis::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    if (ev.GetItemId() == MarginEdit)
        settings.margin = marginEdit.GetValue();
}

void HeaderTabPageAxis::TextEditChanged(const DG::TextEditChangeEvent& ev)
{
    if (ev.GetItemId() == StartEdit)
        settings.startText = startEdit.GetText().ToCStr().Get();
    else if (ev.GetItemId() == PrefixEdit)
        settings.prefix = prefixEdit.GetText().ToCStr().Get();
}
