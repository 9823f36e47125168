// The dimension settings dialog ("标注设置"): a copy of the settings, its
// layers, switches, distances and, through the layer dialog, its layer lists.
#pragma once

#include "annotation/Auto_Marking.hpp"
#include "annotation/LayerSettingsDialog.hpp"

class DimensionSettingPanel : public LayerSettingsDialog {
public:
    static constexpr short ResourceId = 32531;
    enum Items : short {
        FirstLayerPicker = 10,  // to 16, the seven layers in field order
        InsideFullCheck = 18,
        WithOpeningsCheck = 20,
        FirstListButton = 21,  // to 27, the seven lists in field order
        DimLengthOneEdit = 29,
        DimLengthTwoEdit = 31,
        ObjectFullCheck = 33,
        ElevFullCheck = 35,
        EleLengthOneEdit = 37,
        EleLengthTwoEdit = 39,
    };
    static constexpr short LayerCount = 7;

    explicit DimensionSettingPanel(Auto_Marking settings);
    ~DimensionSettingPanel() override;

    // The edited settings; each field is the edited or the given value.
    const Auto_Marking& GetResult() const { return result; }

private:
    void ReadControls() override;
    const char* ListTitle(short k) const override;
    GS::Array<short>& LayerList(short k) override;

    DG::UserControl layerPickers[LayerCount];
    DG::CheckBox insideFull, objectFull, elevFull, withOpenings;
    DG::Button listButtons[LayerCount];
    DG::RealEdit dimLengthOne, dimLengthTwo, eleLengthOne, eleLengthTwo;
    Auto_Marking result;
};
