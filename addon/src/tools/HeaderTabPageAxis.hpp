// The other-tools palette's second page: the grid tools with the layer lists
// of a drawing's grids and the values the grid commands use.
#pragma once

#include "DGModule.hpp"
#include "tools/AxisToolSettings.hpp"

class HeaderTabPageAxis : public DG::TabPage,
                          public DG::PanelObserver,
                          public DG::ButtonItemObserver,
                          public DG::CompoundItemObserver,
                          public DG::TextEditBaseObserver,
                          public DG::PopUpObserver,
                          public DG::RealEditObserver {
public:
    static constexpr short ResourceId = 32410;

    HeaderTabPageAxis(const DG::TabControl& tabControl, short tabIndex);
    ~HeaderTabPageAxis() override;

    const AxisToolSettings& GetSettings() const { return settings; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override;

    AxisToolSettings settings;
};
