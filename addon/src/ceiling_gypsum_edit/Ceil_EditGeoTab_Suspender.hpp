// The rod page of the ceiling editor: a rod on each selected hanger, and the
// model of selected rods rewritten.
#pragma once

#include "DGModule.hpp"
#include "ceiling_gypsum_edit/PageLayers.hpp"
#include "shell/DialogObservers.hpp"

struct RodValues;  // ceiling_gypsum_edit/EditorPartFields.hpp, which binds the page's controls

class Ceil_EditGeoTab_Suspender : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32588;
    enum Items : short {
        ModelPopUp = 1,
        LayerPopUp = 2,
        CustomNameEdit = 4,
        CustomDiameterEdit = 6,
        AreaNameEdit = 8,
        UpperLengthEdit = 10,
        LowerLengthEdit = 12,
        UpdateButton = 13,
        PlaceButton = 14
    };

    Ceil_EditGeoTab_Suspender(const DG::TabControl& tabControl, short tabIndex);
    ~Ceil_EditGeoTab_Suspender() override;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PlaceRods();
    void UpdateRods();
    // The rod the page describes: the bound controls' values, and the
    // model's text, radius (metres) and rod type.
    RodValues Rod() const;

    DG::PopUp modelPopUp;
    DG::PopUp layerPopUp;
    DG::TextEdit customNameEdit;
    DG::MMPointEdit customDiameterEdit;
    DG::TextEdit areaNameEdit;
    DG::MMPointEdit upperLengthEdit;
    DG::MMPointEdit lowerLengthEdit;
    DG::Button updateButton;
    DG::Button placeButton;
    PageLayers layers;
};
