// The other-tools palette's second page: the grid tools with the layer lists
// of a drawing's grids and the values the grid commands use.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"
#include "tools/AxisToolSettings.hpp"
#include "tools/GridDimensions.hpp"

class HeaderTabPageAxis : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32410;
    enum Items : short {
        PickMiddleButton = 2,
        DeleteMiddleButton = 3,
        MiddleList = 4,
        PickSideButton = 5,
        DeleteSideButton = 6,
        SideList = 7,
        PickNumberButton = 8,
        DeleteNumberButton = 9,
        NumberList = 10,
        FromDrawingButton = 11,
        FromWallsButton = 12,
        RenumberButton = 13,
        StretchButton = 14,
        AlignButton = 15,
        DimensionButton = 16,
        MarginEdit = 17,
        StartEdit = 19,
        OrderPopUp = 21,
        PrefixEdit = 22,
        ClearButton = 24,
        HideLayersButton = 25,
        HideAfterPickBox = 26,
        ShowLayersButton = 27,
    };

    HeaderTabPageAxis(const DG::TabControl& tabControl, short tabIndex);
    ~HeaderTabPageAxis() override;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override;

    // The list of a layer list box and its rows.
    GS::Array<Lineinfo_geted>& LayersOf(short listItem);
    DG::SingleSelListBox& ListOf(short listItem);
    // The layers of the selected (or one clicked) drawing element that the
    // list does not hold yet, each with its row; hidden at once when box 26 is on.
    void PickLayers(short listItem);
    void DeleteLastLayer(short listItem);
    void RunGridCommand(short item);

    DG::SingleSelListBox middleList;
    DG::SingleSelListBox sideList;
    DG::SingleSelListBox numberList;
    DG::LengthEdit marginEdit;
    DG::TextEdit startEdit;
    DG::PopUp orderPopUp;
    DG::TextEdit prefixEdit;
    DG::CheckBox hideAfterPickBox;

    AxisToolSettings settings;
    GS::Array<DimInfo> dimensionList;
};
