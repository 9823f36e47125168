/*
 * Builds the floor palette from three tab pages created into one tab control, all disabled at
 * first, and installs the selection dispatcher. Each tab has its own client height, which
 * HeightOfTab supplies to ExpandedSize, tab changes and ShowTab. Closing the palette unchecks the
 * hub item and hides the palette rather than destroying it.
 */
#include "floor/FloorModelPanel.hpp"

#include "shell/SelectionDispatch.hpp"

FloorModelPanel::FloorModelPanel() : TabbedModulePalette<FloorModelPanel>(ResourceId)
{
    SetTitle(GS::UniString("ZARVO-地面系统 "));
    stonePage = std::make_unique<HeaderTabPageFloorSC>(tabControl, StoneTab);
    woodPage = std::make_unique<HeaderTabPageFloorMDB>(tabControl, WoodTab);
    waveLinePage = std::make_unique<HeaderTabPageFloorWaveLine>(tabControl, WaveLineTab);
    tabControl.Attach(*this);
    stonePage->EnableItems(false);
    woodPage->EnableItems(false);
    waveLinePage->EnableItems(false);
    InstallSelectionDispatcher();
}

FloorModelPanel::~FloorModelPanel() { tabControl.Detach(*this); }

// Each tab's height fits its own page; an unknown tab gets the stone tab's height.
short FloorModelPanel::HeightOfTab(short tab)
{
    switch (tab) {
        case WoodTab: return 455;
        case WaveLineTab: return 180;
        default: return 530;
    }
}

DG::Rect FloorModelPanel::ExpandedSize() const
{
    DG::Rect size = TabbedModulePalette<FloorModelPanel>::ExpandedSize();
    size.width = PaletteWidth;
    size.height = HeightOfTab(tabControl.GetSelectedItem());
    return size;
}

void FloorModelPanel::ShowTab(short tab)
{
    tabControl.SelectItem(tab);
    // A collapsed palette keeps its collapsed height; the new tab's height applies when it is
    // expanded again.
    if (!IsCollapsed())
        SetClientHeight(HeightOfTab(tab), DG::TopLeft, false);
}

void FloorModelPanel::NormalTabChanged(const DG::TabControlChangeEvent&)
{
    SetClientHeight(HeightOfTab(tabControl.GetSelectedItem()), DG::TopLeft, false);
}

// The close request is answered by hiding the palette and unchecking its hub item, so it can be
// shown again later.
void FloorModelPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(99);
    UncheckHubItem(HubItemFloor);
    Hide();
}
