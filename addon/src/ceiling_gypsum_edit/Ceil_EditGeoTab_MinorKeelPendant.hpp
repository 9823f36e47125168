// The clip page of the ceiling editor: a clip of the chosen model at every
// crossing of the selected main and minor keels.
#pragma once

#include "DGModule.hpp"
#include "ceiling_gypsum_edit/PageLayers.hpp"
#include "shell/DialogObservers.hpp"

class Ceil_EditGeoTab_MinorKeelPendant : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32587;
    enum Items : short { ModelPopUp = 2, LayerPopUp = 3, AreaNameEdit = 5, PlaceButton = 6 };

    Ceil_EditGeoTab_MinorKeelPendant(const DG::TabControl& tabControl, short tabIndex);
    ~Ceil_EditGeoTab_MinorKeelPendant() override;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    DG::PopUp modelPopUp;
    DG::PopUp layerPopUp;
    DG::TextEdit areaNameEdit;
    DG::Button placeButton;
    PageLayers layers;
};
