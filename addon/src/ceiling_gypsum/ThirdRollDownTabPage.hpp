// The keel base page "龙骨基层" of the BoardCeiling palette: for each kind of
// keel part a row of model pop-up, layer pop-up and row switch, with the
// spacings and edge distances of the keel rows, the hangers and the boards'
// inward offset.
#pragma once

#include <array>

#include "DGModule.hpp"
#include "UCModule.hpp"
#include "ceiling_gypsum/Bone.hpp"
#include "shell/DialogObservers.hpp"

class ThirdRollDownTabPage : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32630;
    enum Items : short {
        KeelBaseSwitch = 2,
        MainKeelPopUp = 5,
        MainKeelLayerPicker = 6,
        MainKeelSwitch = 7,
        ConnectorPopUp = 9,
        ConnectorLayerPicker = 10,
        ConnectorSwitch = 60,
        MainKeelSpacingEdit = 12,
        MainKeelDistanceEdit = 14,
        MinorKeelPopUp = 18,
        MinorKeelLayerPicker = 19,
        MinorKeelSwitch = 20,
        MinorKeelSpacingEdit = 23,
        MinorKeelDistanceEdit = 25,
        CrossKeelPopUp = 28,
        CrossKeelLayerPicker = 29,
        CrossKeelSwitch = 30,
        CrossKeelSpacingEdit = 32,
        CrossKeelDistanceEdit = 34,
        RodPopUp = 38,
        RodLayerPicker = 39,
        RodSwitch = 40,
        ClipPopUp = 42,
        ClipLayerPicker = 61,
        ClipSwitch = 62,
        HangerSpacingEdit = 44,
        HangerEndDistanceEdit = 46,
        SideKeelPopUp = 50,
        SideKeelLayerPicker = 51,
        SideKeelSwitch = 52,
        TrimKeelPopUp = 54,
        TrimKeelLayerPicker = 55,
        TrimKeelSwitch = 56,
        BoardInsetEdit = 58,
    };

    // One kind of keel part: its model, the layer it goes on, and whether its row is made.
    struct PartRow {
        PartRow(const DG::Panel& page, short modelItem, short layerItem, short switchItem);
        DG::PopUp model;
        UC::UC257 layer;
        DG::CheckBox on;
    };

    // The page on tab `tabIndex` of the palette's tab control, with the palette's defaults.
    ThirdRollDownTabPage(const DG::TabControl& tabControl, short tabIndex);
    ~ThirdRollDownTabPage() override;

    // Writes the page's values into the settings, as its controls hold them.
    void GatherInto(Bone& settings) const;

private:
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;

    std::array<PartRow*, 8> PartRows();
    std::array<DG::RealEdit*, 9> LengthEdits();

    DG::CheckBox keelBaseSwitch;
    PartRow mainKeel;
    PartRow connector;
    DG::RealEdit mainKeelSpacingEdit;
    DG::RealEdit mainKeelDistanceEdit;
    PartRow minorKeel;
    DG::RealEdit minorKeelSpacingEdit;
    DG::RealEdit minorKeelDistanceEdit;
    PartRow crossKeel;
    DG::RealEdit crossKeelSpacingEdit;
    DG::RealEdit crossKeelDistanceEdit;
    PartRow rod;
    PartRow clip;
    DG::RealEdit hangerSpacingEdit;
    DG::RealEdit hangerEndDistanceEdit;
    PartRow sideKeel;
    PartRow trimKeel;
    DG::RealEdit boardInsetEdit;
};
