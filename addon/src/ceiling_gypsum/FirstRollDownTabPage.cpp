/*
 * Builds the face page of the palette and keeps its controls consistent while the user edits. The
 * constructor binds the four attribute pickers and fills every edit and switch from
 * Bone::PaletteDefaults(), then sets up a one-row list that shows the chosen face material's name.
 * The event handlers handle four kinds of change. The face switch enables or disables the rest of
 * the page, the LED switches enable their own controls, the trough pop-up swaps the two pictures,
 * and the material picker refreshes the shown name. GatherInto, defined with the settings
 * gathering, reads the controls back.
 */
#include "ceiling_gypsum/FirstRollDownTabPage.hpp"

#include "ceiling_gypsum/AttributePickers.hpp"
#include "ceiling_gypsum/SlabBottomElevation.hpp"

namespace {

constexpr short MaterialNameRowHeight = 20;

}  // namespace

FirstRollDownTabPage::FirstRollDownTabPage(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      faceSwitch(*this, FaceSwitch),
      materialPicker(*this, MaterialPicker),
      materialNameList(*this, MaterialNameList),
      boardLayerPicker(*this, BoardLayerPicker),
      finishDistanceEdit(*this, FinishDistanceEdit),
      topElevationEdit(*this, TopElevationEdit),
      slabElevationButton(*this, SlabElevationButton),
      boardThicknessEdit(*this, BoardThicknessEdit),
      areaNameEdit(*this, AreaNameEdit),
      troughTypePopUp(*this, TroughTypePopUp),
      dropHeightEdit(*this, DropHeightEdit),
      troughDepthEdit(*this, TroughDepthEdit),
      ledStripLengthEdit(*this, LedStripLengthEdit),
      ledStripLayerPicker(*this, LedStripLayerPicker),
      troughPicture1(*this, TroughPicture1),
      troughPicture2(*this, TroughPicture2),
      ledLineLayerPicker(*this, LedLineLayerPicker),
      ledLineSwitch(*this, LedLineSwitch),
      ledStripSwitch(*this, LedStripSwitch)
{
    // Registers the page as observer of its items so the overridden event handlers below are
    // called; the destructor detaches it again.
    AttachToAllItems(*this);
    // The first picture is shown at start, which is what PopUpChanged shows when the first pop-up
    // entry is selected.
    troughPicture1.Show();
    troughPicture2.Hide();

    const Bone defaults = Bone::PaletteDefaults();
    BindAttributePicker(boardLayerPicker, ResourceId, APIUserControlType_Layer, defaults.boardLayer);
    BindAttributePicker(materialPicker, ResourceId, APIUserControlType_BuildingMaterial, defaults.faceMaterial);
    BindAttributePicker(ledStripLayerPicker, ResourceId, APIUserControlType_Layer, defaults.ledStripLayer);
    BindAttributePicker(ledLineLayerPicker, ResourceId, APIUserControlType_Layer, defaults.ledLineLayer);

    areaNameEdit.SetText(defaults.areaName);
    finishDistanceEdit.SetValue(defaults.finishDistance);
    boardThicknessEdit.SetValue(defaults.boardThickness);
    dropHeightEdit.SetValue(defaults.dropHeight);
    troughDepthEdit.SetValue(defaults.troughDepth);
    ledStripLengthEdit.SetValue(defaults.ledStripLength);
    faceSwitch.SetState(defaults.faceOn);
    ledLineSwitch.SetState(defaults.ledLineOn);
    ledStripSwitch.SetState(defaults.ledStripOn);

    // Must come after the material picker is bound, because ShowMaterialName reads the picker's
    // value.
    SetUpMaterialNameList();
}

FirstRollDownTabPage::~FirstRollDownTabPage() { DetachFromAllItems(*this); }

// One row under a header as wide as the list, showing the face material's name.
void FirstRollDownTabPage::SetUpMaterialNameList()
{
    const short width = materialNameList.GetItemWidth();
    materialNameList.SetTabFieldCount(2);
    // The header is unsynchronised, so header item 1 and tab field 1 are each set to the full list
    // width here.
    materialNameList.SetHeaderSynchron(false);
    materialNameList.SetHeaderItemCount(2);
    materialNameList.SetHeaderItemSize(1, width);
    materialNameList.SetTabFieldProperties(1, 0, width, DG::ListBox::Left, DG::ListBox::EndTruncate);
    materialNameList.SetItemHeight(MaterialNameRowHeight);
    // The single row that ShowMaterialName writes into, as row 1, field 1.
    materialNameList.AppendItem();
    ShowMaterialName();
}

// Called at setup and after every material picker change, so the row always names the picker's
// current material.
void FirstRollDownTabPage::ShowMaterialName() { materialNameList.SetTabItemText(1, 1, MaterialName(materialPicker.GetValue())); }

// Every control of the page but the face switch itself.
void FirstRollDownTabPage::SetFaceItemsStatus(bool enabled)
{
    // Enabling turns every listed control on, whatever the LED switches hold; CheckItemChanged
    // then checks the strip switch so its enabled length and layer controls match.
    DG::Item* items[] = {&materialPicker,      &boardLayerPicker,   &materialNameList,   &finishDistanceEdit,
                         &slabElevationButton, &topElevationEdit,   &boardThicknessEdit, &areaNameEdit,
                         &troughTypePopUp,     &dropHeightEdit,     &troughDepthEdit,    &ledStripLengthEdit,
                         &ledStripLayerPicker, &ledLineLayerPicker, &ledLineSwitch,      &ledStripSwitch};
    for (DG::Item* item : items)
        item->SetStatus(enabled);
}

void FirstRollDownTabPage::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    // Any other button is ignored.
    if (ev.GetItemId() == SlabElevationButton)
        GetSlabBottomElevation();
}

void FirstRollDownTabPage::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    switch (ev.GetItemId()) {
        case FaceSwitch:
            SetFaceItemsStatus(faceSwitch.IsChecked());
            // Turning the face on also checks the LED strip switch; turning it off leaves the
            // switch as it was.
            if (faceSwitch.IsChecked())
                ledStripSwitch.Check();
            break;
        // Each LED switch enables only its own controls; for the face switch, see
        // SetFaceItemsStatus.
        case LedLineSwitch: ledLineLayerPicker.SetStatus(ledLineSwitch.IsChecked()); break;
        case LedStripSwitch:
            ledStripLengthEdit.SetStatus(ledStripSwitch.IsChecked());
            ledStripLayerPicker.SetStatus(ledStripSwitch.IsChecked());
            break;
        default: break;
    }
}

void FirstRollDownTabPage::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() != TroughTypePopUp)
        return;
    // The first entry shows the first picture; any other entry shows the second.
    const bool firstType = troughTypePopUp.GetSelectedItem() == 1;
    troughPicture1.SetVisibility(firstType);
    troughPicture2.SetVisibility(!firstType);
}

void FirstRollDownTabPage::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    // Other user controls, the layer pickers, need no refresh here.
    if (ev.GetItemId() == MaterialPicker)
        ShowMaterialName();
}
