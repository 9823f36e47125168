/*
 * Builds and sizes the wall-system palette. The constructor creates the four tab pages on the tab
 * control, attaches the palette to the tab control's events, disables the paving page's items and
 * installs the selection dispatcher. A tab change and ExpandedSize both take the height from the
 * selected tab. Closing the palette undoes the constructor's char-code switch and unchecks the hub
 * item.
 */
#include "wall/WallModelPanel.hpp"

#include "shell/CharCodes.hpp"
#include "shell/SelectionDispatch.hpp"
#include "wall/HeaderTabPageFacing.hpp"
#include "wall/HeaderTabPageHQB.hpp"
#include "wall/HeaderTabPageSC.hpp"

namespace {

constexpr short PaletteWidth = 545;
constexpr short PavingHeight = 670;
constexpr short PanelHeight = 560;

// Only PavingTab (1) gives 670; tab 3, for example, gives 560.
short HeightOfTab(short tab) { return tab == WallModelPanel::PavingTab ? PavingHeight : PanelHeight; }

}  // namespace

WallModelPanel::WallModelPanel() : TabbedModulePalette<WallModelPanel>(ResourceId)
{
    CHSetDefaultCharCode(AddOnCharCode);
    pavingPage = std::make_unique<HeaderTabPageSC>(tabControl);
    panelPage = std::make_unique<HeaderTabPageHQB>(tabControl);
    fabricPage = std::make_unique<HeaderTabPageMB>(tabControl);
    veneerPage = std::make_unique<HeaderTabPageMSM>(tabControl);
    tabControl.Attach(*this);
    pavingPage->EnableItems(false);
    InstallSelectionDispatcher();
}

// Detaching matches the constructor's Attach, so the tab control stops sending events to a
// destroyed palette.
WallModelPanel::~WallModelPanel() { tabControl.Detach(*this); }

DG::Rect WallModelPanel::ExpandedSize() const
{
    DG::Rect size = TabbedModulePalette<WallModelPanel>::ExpandedSize();
    size.width = PaletteWidth;
    size.height = HeightOfTab(tabControl.GetSelectedItem());
    return size;
}

void WallModelPanel::SetHeightForTab(short tab)
{
    // A number outside 1..4, such as 0 or 5, leaves the height as it is.
    if (tab < PavingTab || tab > VeneerTab)
        return;
    SetClientHeight(HeightOfTab(tab), DG::TopLeft, false);
}

void WallModelPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(HostCharCode);
    UncheckHubItem(HubItemWall);
    Hide();
}

void WallModelPanel::NormalTabChanged(const DG::TabControlChangeEvent& ev)
{
    // Events from any item other than the tab control leave the size alone.
    if (ev.GetItemId() != TabControl)
        return;
    SetClientHeight(HeightOfTab(tabControl.GetSelectedItem()), DG::TopLeft, false);
}
