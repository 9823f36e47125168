/*
 * Hosts the mineral wool and gypsum header pages on one tab control, in a palette 450 wide whose
 * height follows the selected tab: 535 for mineral wool, 80 otherwise. Construction attaches the
 * tab control and installs the selection dispatcher, and destruction detaches it. Closing unchecks
 * the hub's ceiling item and hides the palette.
 */
#include "ceiling_mineral/CeilingModelPanelMain.hpp"

#include "ceiling_mineral/HeaderTabPageKMB.hpp"
#include "ceiling_mineral/HeaderTabPageSGB.hpp"
#include "shell/SelectionDispatch.hpp"

namespace {

constexpr short PaletteWidth = 450;
constexpr short MineralWoolHeight = 535;
constexpr short GypsumHeight = 80;

}  // namespace

CeilingModelPanelMain::CeilingModelPanelMain()
    : TabbedModulePalette<CeilingModelPanelMain>(ResourceId, PaletteCharCode::Unchanged),
      kmbPage(std::make_unique<HeaderTabPageKMB>(tabControl)),
      sgbPage(std::make_unique<HeaderTabPageSGB>(tabControl))
{
    SetTitle("ZARVO-吊顶系统");
    tabControl.Attach(*this);
    InstallSelectionDispatcher();
}

CeilingModelPanelMain::~CeilingModelPanelMain() { tabControl.Detach(*this); }

DG::Rect CeilingModelPanelMain::ExpandedSize() const
{
    DG::Rect size = TabbedModulePalette<CeilingModelPanelMain>::ExpandedSize();
    size.width = PaletteWidth;
    // Recomputed on each call, so the expanded size always matches the tab currently shown.
    size.height = tabControl.GetSelectedItem() == MineralWoolTab ? MineralWoolHeight : GypsumHeight;
    return size;
}

void CeilingModelPanelMain::SetCollapsed(bool collapse, bool disableBox)
{
    // The collapse call receives the negation of disableBox.
    if (collapse)
        Collapse(!disableBox);
    else
        Expand();
}

void CeilingModelPanelMain::SelectMineralWoolTab()
{
    tabControl.SelectItem(MineralWoolTab);
    tabControl.Enable();
    // A collapsed palette keeps its height and takes the mineral wool height only when next
    // expanded.
    if (!IsCollapsed())
        SetClientHeight(MineralWoolHeight, DG::TopLeft, false);
}

void CeilingModelPanelMain::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    UncheckHubItem(HubItemCeiling);
    Hide();
}

void CeilingModelPanelMain::NormalTabChanged(const DG::TabControlChangeEvent& ev)
{
    // Changes from any other tab control leave the height alone.
    if (ev.GetItemId() != TabControl)
        return;
    SetClientHeight(tabControl.GetSelectedItem() == MineralWoolTab ? MineralWoolHeight : GypsumHeight, DG::TopLeft, false);
}
