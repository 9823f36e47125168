// The wall-system palette, opened from the hub's item 2: the wall paving,
// wall panel, fabric and wood veneer pages on a tab control, and the collapse
// box. Building it installs the add-on's selection handler.
#pragma once

#include <memory>

#include "shell/HubItems.hpp"
#include "shell/TabbedModulePalette.hpp"

class HeaderTabPageSC;
class HeaderTabPageHQB;
class HeaderTabPageMB;
class HeaderTabPageMSM;

class WallModelPanel : public TabbedModulePalette<WallModelPanel> {
public:
    static constexpr short ResourceId = 32416;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB325";
    static constexpr bool SetsWidth = true;
    enum Items : short { TabControl = 1, CollapseBox = 2 };
    enum Tabs : short { PavingTab = 1, PanelTab = 2, FabricTab = 3, VeneerTab = 4 };

    ~WallModelPanel() override;

    // The host's palette messages 2 and 3.
    void OnHideBegin() { Collapse(false); }
    void OnHideEnd() { Expand(); }

    // The client height of a tab: 670 for the paving page, 560 for the others;
    // nothing for another number.
    void SetHeightForTab(short tab);
    // The expanded size: 545 wide, the selected tab's height.
    DG::Rect ExpandedSize() const;

    DG::NormalTab& Tabs() { return tabControl; }
    HeaderTabPageSC& PavingPage() { return *pavingPage; }
    HeaderTabPageHQB& PanelPage() { return *panelPage; }
    HeaderTabPageMB& FabricPage() { return *fabricPage; }
    HeaderTabPageMSM& VeneerPage() { return *veneerPage; }

private:
    friend class PaletteConvention<WallModelPanel>;
    WallModelPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void NormalTabChanged(const DG::TabControlChangeEvent& ev) override;

    std::unique_ptr<HeaderTabPageSC> pavingPage;
    std::unique_ptr<HeaderTabPageHQB> panelPage;
    std::unique_ptr<HeaderTabPageMB> fabricPage;
    std::unique_ptr<HeaderTabPageMSM> veneerPage;
};
