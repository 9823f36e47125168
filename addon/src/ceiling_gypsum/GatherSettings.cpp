// Gathering the BoardCeiling palette's two pages into the generator's
// settings: switches, lengths as the edits hold them (millimetres), attribute
// indices with the names the pickers show, and the model texts of the
// pop-ups without their trailing blank.
#include "ceiling_gypsum/AttributePickers.hpp"
#include "ceiling_gypsum/BoardCeiling.hpp"

namespace {

// Removes the last blank of a text, wherever it stands.
void DeleteLastBlank(GS::UniString& text)
{
    // Example: "A B " becomes "A B", and "A B" becomes "AB". A text without a blank, or an empty
    // one, stays as it is.
    const USize blank = text.FindLast(GS::UniString(" "));
    if (blank != GS::UniString::MaxIndex)
        text.Delete(blank, 1);
}

// The pop-up entries of the resources mostly end in a blank, which the
// profile tables' model texts do not have.
void DeleteLastBlanks(Bone& settings)
{
    // Nine texts are listed, including troughType, which the board code compares with 类型1 and 类型2
    // after this step.
    for (GS::UniString* text :
         {&settings.troughType, &settings.minorKeelModel, &settings.mainKeelModel, &settings.crossKeelModel,
          &settings.connectorModel, &settings.rodModel, &settings.clipModel, &settings.sideKeelModel, &settings.trimKeelModel})
        DeleteLastBlank(*text);
}

// Gives the picker's attribute index together with the name it displays.
void ReadPicker(const UC::UC257& picker, Int32& index, GS::UniString& name)
{
    index = picker.GetValue();
    name = AttributePickerName(picker);
}

// Gives the selected entry's index as DG numbers it, with its text, trailing blank included.
void ReadPopUp(const DG::PopUp& popUp, Int32& index, GS::UniString& text)
{
    index = popUp.GetSelectedItem();
    text = popUp.GetSelectedText();
}

// A part row holds a model pop-up, a layer picker and an on switch; each output comes from one of
// them.
void ReadRow(const ThirdRollDownTabPage::PartRow& row, Int32& modelIndex, GS::UniString& model, Int32& layer,
             GS::UniString& layerName, bool& on)
{
    ReadPopUp(row.model, modelIndex, model);
    ReadPicker(row.layer, layer, layerName);
    on = row.on.IsChecked();
}

}  // namespace

// Writes only the face page's fields; every other field of `s` keeps the value it had.
void FirstRollDownTabPage::GatherInto(Bone& s) const
{
    s.faceOn = faceSwitch.IsChecked();
    ReadPicker(materialPicker, s.faceMaterial, s.faceMaterialName);
    ReadPicker(boardLayerPicker, s.boardLayer, s.boardLayerName);
    s.topElevation = topElevationEdit.GetValue();
    s.finishDistance = finishDistanceEdit.GetValue();
    s.boardThickness = boardThicknessEdit.GetValue();
    s.areaName = areaNameEdit.GetText();
    ReadPopUp(troughTypePopUp, s.troughTypeIndex, s.troughType);
    s.dropHeight = dropHeightEdit.GetValue();
    s.troughDepth = troughDepthEdit.GetValue();
    s.ledStripLength = ledStripLengthEdit.GetValue();
    s.ledLineOn = ledLineSwitch.IsChecked();
    s.ledStripOn = ledStripSwitch.IsChecked();
    ReadPicker(ledStripLayerPicker, s.ledStripLayer, s.ledStripLayerName);
    ReadPicker(ledLineLayerPicker, s.ledLineLayer, s.ledLineLayerName);
}

// Writes only the keel page's fields; each part row adds a model index, model text, layer index,
// layer name and switch.
void ThirdRollDownTabPage::GatherInto(Bone& s) const
{
    s.keelBaseOn = keelBaseSwitch.IsChecked();
    ReadRow(mainKeel, s.mainKeelModelIndex, s.mainKeelModel, s.mainKeelLayer, s.mainKeelLayerName, s.mainKeelOn);
    ReadRow(connector, s.connectorModelIndex, s.connectorModel, s.connectorLayer, s.connectorLayerName, s.connectorOn);
    s.mainKeelSpacing = mainKeelSpacingEdit.GetValue();
    s.mainKeelEdgeDistance = mainKeelDistanceEdit.GetValue();
    ReadRow(minorKeel, s.minorKeelModelIndex, s.minorKeelModel, s.minorKeelLayer, s.minorKeelLayerName, s.minorKeelOn);
    s.minorKeelSpacing = minorKeelSpacingEdit.GetValue();
    s.minorKeelEdgeDistance = minorKeelDistanceEdit.GetValue();
    ReadRow(crossKeel, s.crossKeelModelIndex, s.crossKeelModel, s.crossKeelLayer, s.crossKeelLayerName, s.crossKeelOn);
    s.crossKeelSpacing = crossKeelSpacingEdit.GetValue();
    s.crossKeelEdgeDistance = crossKeelDistanceEdit.GetValue();
    ReadRow(rod, s.rodModelIndex, s.rodModel, s.rodLayer, s.rodLayerName, s.rodOn);
    ReadRow(clip, s.clipModelIndex, s.clipModel, s.clipLayer, s.clipLayerName, s.clipOn);
    s.hangerSpacing = hangerSpacingEdit.GetValue();
    s.hangerEndDistance = hangerEndDistanceEdit.GetValue();
    ReadRow(sideKeel, s.sideKeelModelIndex, s.sideKeelModel, s.sideKeelLayer, s.sideKeelLayerName, s.sideKeelOn);
    ReadRow(trimKeel, s.trimKeelModelIndex, s.trimKeelModel, s.trimKeelLayer, s.trimKeelLayerName, s.trimKeelOn);
    s.boardInset = boardInsetEdit.GetValue();
}

// Fills the member `settings`, so fields neither page writes keep their earlier values.
Bone BoardCeiling::GatherSettings()
{
    facePage.GatherInto(settings);
    keelPage.GatherInto(settings);
    // Must follow both gatherings, because gathering rewrites the pop-up texts with their blanks.
    DeleteLastBlanks(settings);
    return settings;
}
