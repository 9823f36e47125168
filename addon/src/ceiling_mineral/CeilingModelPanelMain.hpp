// The ceiling-system palette, opened from the hub's item 3: the mineral-wool
// page and the gypsum-board page on a tab control, and the collapse box.
// Building it installs the add-on's selection handler.
#pragma once

#include <memory>

#include "shell/HubItems.hpp"
#include "shell/TabbedModulePalette.hpp"

class HeaderTabPageKMB;
class HeaderTabPageSGB;

class CeilingModelPanelMain : public TabbedModulePalette<CeilingModelPanelMain> {
public:
    static constexpr short ResourceId = 32419;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E94FE78DB339";
    static constexpr bool SetsWidth = true;
    enum Items : short { TabControl = 1, CollapseBox = 2 };
    enum Tabs : short { MineralWoolTab = 1, GypsumTab = 2 };

    ~CeilingModelPanelMain() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { SetCollapsed(true, true); }
    void OnHideEnd() { SetCollapsed(false, false); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd() { EnableItems(); }

    // Collapses (the box checked, and disabled when `disableBox`) or expands.
    void SetCollapsed(bool collapse, bool disableBox);
    // The expanded size: 450 wide, 535 high on the mineral-wool page, 80 on the other.
    DG::Rect ExpandedSize() const;

    HeaderTabPageKMB& MineralWoolPage() { return *kmbPage; }
    // Shows the mineral-wool page as a selected ceiling does.
    void SelectMineralWoolTab();

private:
    friend class PaletteConvention<CeilingModelPanelMain>;
    CeilingModelPanelMain();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void NormalTabChanged(const DG::TabControlChangeEvent& ev) override;

    std::unique_ptr<HeaderTabPageKMB> kmbPage;
    std::unique_ptr<HeaderTabPageSGB> sgbPage;
};
