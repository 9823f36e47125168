// The label settings dialog ("标签设置"): a copy of the label settings, its
// five label layers, its two lengths and, through the layer dialog, its five
// layer lists.
#pragma once

#include "annotation/LabelSettings.hpp"
#include "annotation/LayerSettingsDialog.hpp"

class LabelSettingPanel : public LayerSettingsDialog {
public:
    static constexpr short ResourceId = 32532;
    enum Items : short {
        FirstLayerPicker = 8,  // to 12, the five layers in field order
        BaseLengthEdit = 14,
        LeaderLengthEdit = 16,
        FirstListButton = 17,  // to 21, the five lists in field order
    };
    static constexpr short LayerCount = 5;

    explicit LabelSettingPanel(const LabelSettings& settings);
    ~LabelSettingPanel() override;

    // The edited settings; each field is the edited or the given value.
    const LabelSettings& GetResult() const { return result; }

private:
    void ReadControls() override;
    const char* ListTitle(short k) const override;
    GS::Array<short>& LayerList(short k) override;

    DG::UserControl layerPickers[LayerCount];
    DG::RealEdit baseLength, leaderLength;
    DG::Button listButtons[LayerCount];
    LabelSettings result;
};
