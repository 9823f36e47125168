// The hanger page of the ceiling editor: hangers laid along the selected main
// keels by an end distance and a spacing, with the chosen hanger model.
#pragma once

#include "DGModule.hpp"
#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"
#include "ceiling_gypsum_edit/PageLayers.hpp"
#include "shell/DialogObservers.hpp"

class Ceil_EditGeoTab_MainKeelSuspension : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32584;
    enum Items : short {
        ModelPopUp = 2,
        LayerPopUp = 3,
        AreaNameEdit = 5,
        EndDistanceEdit = 7,
        SpacingEdit = 9,
        PlaceButton = 10
    };

    Ceil_EditGeoTab_MainKeelSuspension(const DG::TabControl& tabControl, short tabIndex);
    ~Ceil_EditGeoTab_MainKeelSuspension() override;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    GSErrCode PlaceHangersAlongMainKeels(const GS::Array<API_Element>& keels, const KEELELEMENTINDEXANDVALUES& keelRecord,
                                         Int32 hangerPart);

    DG::PopUp modelPopUp;
    DG::PopUp layerPopUp;
    DG::TextEdit areaNameEdit;
    DG::MMPointEdit endDistanceEdit;
    DG::MMPointEdit spacingEdit;
    DG::Button placeButton;
    PageLayers layers;
};
