// The items of the ceiling palette's mineral-wool page (resource 32420).
#pragma once

namespace KMBItem {

enum : short {
    GenerateButton = 2,
    UpdateButton = 3,
    StartPointButton = 4,
    ExplodeButton = 5,
    CarryingPopUp = 7,  // carrying keels present
    CarryingShapePopUp = 8,
    CarryingProfilePopUp = 9,  // filled from the shape
    CarryingSpacingEdit = 11,
    CarryingSwitch = 12,
    SideKeelPopUp = 14,
    SideKeelSwitch = 15,
    MainKeelPopUp = 17,
    MainKeelSwitch = 18,
    MinorKeelPopUp = 20,
    MinorKeelSwitch = 21,
    PanelTypePopUp = 23,
    PanelYEdit = 25,
    PanelXEdit = 27,
    PanelThicknessEdit = 29,
    PanelAdjustEdit = 31,
    PanelSwitch = 32,
    DirectionPopUp = 34,
    HotspotSwitch = 35,
    InstallSpaceEdit = 37,
    PanelEdgePopUp = 38,
    HangerSpacingEdit = 40,
    ArcPrecisionEdit = 42,
    CustomPanelButton = 43,
    PanelManagementButton = 44,
    SyncButton = 45,
};

}  // namespace KMBItem
