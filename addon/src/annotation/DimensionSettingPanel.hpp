// The dimension settings dialog ("标注设置"): a copy of the settings, its
// layers, switches, distances and, through the layer dialog, its layer lists.
#pragma once

#include "DGModule.hpp"
#include "annotation/Auto_Marking.hpp"

class DimensionSettingPanel : public DG::ModalDialog,
                              public DG::PanelObserver,
                              public DG::ButtonItemObserver,
                              public DG::CheckItemObserver,
                              public DG::UserControlObserver,
                              public DG::CompoundItemObserver {
public:
    static constexpr short ResourceId = 32531;
    enum Items : short {
        SaveButton = 1,
        CancelButton = 2,
        FirstLayerPicker = 10,     // to 16, the seven layers in field order
        InsideFullCheck = 18,
        WithOpeningsCheck = 20,
        FirstListButton = 21,      // to 27, the seven lists in field order
        DimLengthOneEdit = 29,
        DimLengthTwoEdit = 31,
        ObjectFullCheck = 33,
        ElevFullCheck = 35,
        EleLengthOneEdit = 37,
        EleLengthTwoEdit = 39,
    };

    explicit DimensionSettingPanel(Auto_Marking settings);
    ~DimensionSettingPanel() override;

    // The edited settings; each field is the edited or the given value.
    const Auto_Marking& GetResult() const { return result; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;
    void ReadControls();
    void EditLayerList(short button);

    DG::Button saveButton, cancelButton;
    DG::UserControl layerPickers[7];
    DG::CheckBox insideFull, objectFull, elevFull, withOpenings;
    DG::Button listButtons[7];
    DG::RealEdit dimLengthOne, dimLengthTwo, eleLengthOne, eleLengthTwo;
    Auto_Marking result;
    bool saved = false;
    bool cancelled = false;
};
