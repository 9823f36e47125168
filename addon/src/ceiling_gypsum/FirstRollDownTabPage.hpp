// The face layer page "天花面层" of the BoardCeiling palette: the gypsum face
// with its material, layer, elevations and board thickness, the area name,
// and the light troughs with their concealed LED strips and layout lines.
#pragma once

#include "DGModule.hpp"
#include "UCModule.hpp"
#include "ceiling_gypsum/Bone.hpp"
#include "shell/DialogObservers.hpp"

class FirstRollDownTabPage : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32610;
    enum Items : short {
        MaterialPicker = 2,
        BoardLayerPicker = 3,
        FaceSwitch = 4,
        FinishDistanceEdit = 6,
        SlabElevationButton = 7,
        TopElevationEdit = 10,
        BoardThicknessEdit = 12,
        AreaNameEdit = 14,
        MaterialNameList = 17,
        TroughTypePopUp = 19,
        DropHeightEdit = 21,
        TroughDepthEdit = 23,
        LedStripLengthEdit = 25,
        LedStripLayerPicker = 26,
        TroughPicture1 = 27,
        TroughPicture2 = 28,
        LedLineLayerPicker = 30,
        LedLineSwitch = 31,
        LedStripSwitch = 34,
    };

    // The page on tab `tabIndex` of the palette's tab control, with the palette's defaults.
    FirstRollDownTabPage(const DG::TabControl& tabControl, short tabIndex);
    ~FirstRollDownTabPage() override;

    // Writes the page's values into the settings, as its controls hold them.
    void GatherInto(Bone& settings) const;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;

    void SetUpMaterialNameList();
    void ShowMaterialName();
    void SetFaceItemsStatus(bool enabled);

    DG::CheckBox faceSwitch;
    UC::UC257 materialPicker;
    DG::SingleSelListBox materialNameList;
    UC::UC257 boardLayerPicker;
    DG::RealEdit finishDistanceEdit;
    DG::RealEdit topElevationEdit;
    DG::Button slabElevationButton;
    DG::RealEdit boardThicknessEdit;
    DG::TextEdit areaNameEdit;
    DG::PopUp troughTypePopUp;
    DG::RealEdit dropHeightEdit;
    DG::RealEdit troughDepthEdit;
    DG::RealEdit ledStripLengthEdit;
    UC::UC257 ledStripLayerPicker;
    DG::IconItem troughPicture1;
    DG::IconItem troughPicture2;
    UC::UC257 ledLineLayerPicker;
    DG::CheckBox ledLineSwitch;
    DG::CheckBox ledStripSwitch;
};
