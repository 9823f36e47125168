// The floor-system palette, opened from the hub's item 4: the stone and tile,
// wood-floor and wave-line tabs, and the collapse box.
#pragma once

#include <memory>

#include "floor/HeaderTabPageFloorMDB.hpp"
#include "floor/HeaderTabPageFloorSC.hpp"
#include "floor/HeaderTabPageFloorWaveLine.hpp"
#include "shell/HubItems.hpp"
#include "shell/TabbedModulePalette.hpp"

class FloorModelPanel : public TabbedModulePalette<FloorModelPanel> {
public:
    static constexpr short ResourceId = 32409;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB775";
    static constexpr bool SetsWidth = true;
    enum Tabs : short { StoneTab = 1, WoodTab = 2, WaveLineTab = 3 };
    static constexpr short PaletteWidth = 410;

    ~FloorModelPanel() override;

    // The host's palette messages 2 and 3.
    void OnHideBegin() { Collapse(false); }
    void OnHideEnd() { Expand(); }

    // The expanded size: the selected tab's height.
    DG::Rect ExpandedSize() const;
    static short HeightOfTab(short tab);

    // What the selection handler reaches.
    DG::NormalTab& TabControl() { return tabControl; }
    HeaderTabPageFloorSC& StonePage() { return *stonePage; }
    HeaderTabPageFloorMDB& WoodPage() { return *woodPage; }
    HeaderTabPageFloorWaveLine& WaveLinePage() { return *waveLinePage; }
    // Selects the tab and, unless the palette is collapsed, takes its height.
    void ShowTab(short tab);

private:
    friend class PaletteConvention<FloorModelPanel>;
    FloorModelPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void NormalTabChanged(const DG::TabControlChangeEvent& ev) override;

    std::unique_ptr<HeaderTabPageFloorSC> stonePage;
    std::unique_ptr<HeaderTabPageFloorMDB> woodPage;
    std::unique_ptr<HeaderTabPageFloorWaveLine> waveLinePage;
};
