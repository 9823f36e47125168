// The ceiling-system palette, opened from the hub's item 3. Its frame: the tab
// control that will hold its pages and the collapse box.
#pragma once

#include "shell/HubItems.hpp"
#include "shell/TabbedModulePalette.hpp"

class CeilingModelPanelMain : public TabbedModulePalette<CeilingModelPanelMain> {
public:
    static constexpr short ResourceId = 32419;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB339";
    static constexpr bool SetsWidth = false;

    ~CeilingModelPanelMain() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { Collapse(false); }
    void OnHideEnd() { Expand(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd() { EnableItems(); }

private:
    friend class PaletteConvention<CeilingModelPanelMain>;
    CeilingModelPanelMain();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
};
