// The other-tools palette, opened from the hub's item 6. Its frame: the tab
// control that will hold its pages and the collapse box.
#pragma once

#include "shell/HubItems.hpp"
#include "shell/TabbedModulePalette.hpp"

class OtherModelPanel : public TabbedModulePalette<OtherModelPanel> {
public:
    static constexpr short ResourceId = 32412;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB315";
    static constexpr bool SetsWidth = false;

    ~OtherModelPanel() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { Collapse(false); }
    void OnHideEnd() { Expand(); }

private:
    friend class PaletteConvention<OtherModelPanel>;
    OtherModelPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
};
