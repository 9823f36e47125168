// The wall-system palette, opened from the hub's item 2. Its frame: the tab
// control that will hold its pages and the collapse box.
#pragma once

#include "shell/HubItems.hpp"
#include "shell/TabbedModulePalette.hpp"

class WallModelPanel : public TabbedModulePalette<WallModelPanel> {
public:
    static constexpr short ResourceId = 32416;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB325";
    static constexpr bool SetsWidth = true;

    ~WallModelPanel() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { Collapse(false); }
    void OnHideEnd() { Expand(); }

private:
    friend class PaletteConvention<WallModelPanel>;
    WallModelPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
};
