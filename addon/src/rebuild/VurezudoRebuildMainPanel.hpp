// The drawing-rebuild palette, opened from the hub's item 1. Its frame: the tab
// control that will hold its pages and the collapse box.
#pragma once

#include "shell/HubItems.hpp"
#include "shell/TabbedModulePalette.hpp"

class VurezudoRebuildMainPanel : public TabbedModulePalette<VurezudoRebuildMainPanel> {
public:
    static constexpr short ResourceId = 32401;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB2E9";
    static constexpr bool SetsWidth = false;

    ~VurezudoRebuildMainPanel() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { Collapse(false); }
    void OnHideEnd() { Expand(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd() { EnableItems(); }

private:
    friend class PaletteConvention<VurezudoRebuildMainPanel>;
    VurezudoRebuildMainPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
};
