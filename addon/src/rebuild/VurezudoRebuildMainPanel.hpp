// The drawing-rebuild palette, opened from the hub's item 1: the tab control
// with the wall, beam, column and slab pages, and the collapse box.
#pragma once

#include <memory>

#include "shell/HubItems.hpp"
#include "shell/TabbedModulePalette.hpp"

class RebuildTabPage;

class VurezudoRebuildMainPanel : public TabbedModulePalette<VurezudoRebuildMainPanel> {
public:
    static constexpr short ResourceId = 32401;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB2E9";
    static constexpr bool SetsWidth = false;
    enum Tabs : short { WallTab = 1, BeamTab = 2, ColumnTab = 3, SlabTab = 4 };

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

    std::unique_ptr<RebuildTabPage> wallPage;
    std::unique_ptr<RebuildTabPage> beamPage;
    std::unique_ptr<RebuildTabPage> columnPage;
    std::unique_ptr<RebuildTabPage> slabPage;
};
