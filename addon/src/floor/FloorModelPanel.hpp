// The floor-system palette, opened from the hub's item 4. Its frame: the tab
// control that will hold its pages and the collapse box.
#pragma once

#include "shell/HubItems.hpp"
#include "shell/TabbedModulePalette.hpp"

class FloorModelPanel : public TabbedModulePalette<FloorModelPanel> {
public:
    static constexpr short ResourceId = 32409;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB775";
    static constexpr bool SetsWidth = true;

    ~FloorModelPanel() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { Collapse(false); }
    void OnHideEnd() { Expand(); }

private:
    friend class PaletteConvention<FloorModelPanel>;
    FloorModelPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
};
